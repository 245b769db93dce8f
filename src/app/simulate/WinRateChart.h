#pragma once
// WinRateChart: the win rate per level of every setup and bot as a line chart, with each level's
// 95% interval as a bar, drawn by the engine's offscreen renderer into a PNG.
#include <filesystem>
#include <vector>

#include "app/simulate/BalanceReport.h"
#include "engine/render/DrawList.h"

namespace app {

/// The chart as a draw list over a picture of `width` x `height` pixels: one line per setup and
/// bot (in the order they first appear in `rows`), levels across, 0 to 100% up.
engine::DrawList DrawWinRateChart(const std::vector<ReportRow>& rows, int width, int height);

/// Draws the chart and writes it to `file`; throws engine::RenderError when it cannot.
void WriteWinRateChart(const std::vector<ReportRow>& rows, const std::filesystem::path& file);

}  // namespace app
