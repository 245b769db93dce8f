/*
 * Draws the win rates of a finished simulation as a line chart and saves it as a PNG.
 * DrawWinRateChart builds a list of polygons and texts in pixel coordinates with y growing
 * upwards, and WriteWinRateChart renders that list offscreen into the file. Rows are first grouped
 * into series of one setup and bot, and two small mappings turn a level and a win rate into a
 * position. Later items are meant to cover earlier ones, so the order runs from grid and axes to
 * intervals, lines and dots.
 */
#include "app/simulate/WinRateChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/render/OffscreenBackend.h"

namespace app {

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vector2;

constexpr int kWidth = 960;
constexpr int kHeight = 600;
// The plot's margins in pixels: room for the axis labels, and on the right for the legend.
constexpr float kLeft = 80, kRight = 300, kBottom = 70, kTop = 60;
// Series side by side at one level are set apart by this much, so that equal ones stay visible.
constexpr float kDodge = 5;
// Legend names longer than this are cut.
constexpr size_t kLegendLetters = 32;

constexpr Color kInk{0.15f, 0.15f, 0.18f, 1};
constexpr Color kGrid{0.85f, 0.86f, 0.88f, 1};
constexpr Color kHalf{0.65f, 0.66f, 0.70f, 1};
constexpr std::array<Color, 6> kSeriesColors{{
    {0.12f, 0.47f, 0.71f, 1},
    {0.85f, 0.37f, 0.01f, 1},
    {0.17f, 0.63f, 0.17f, 1},
    {0.84f, 0.15f, 0.16f, 1},
    {0.58f, 0.40f, 0.74f, 1},
    {0.55f, 0.34f, 0.29f, 1},
}};

/// A straight stroke of `width` pixels from a to b.
void Line(DrawList& list, Vector2 a, Vector2 b, float width, Color color) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Two equal points have no direction, and dividing by the length would give no number. An
    // interval whose ends coincide therefore draws nothing.
    if (length <= 0) return;
    // Half the width at right angles to the stroke. From (0, 0) to (10, 0) with width 2 it is (0,
    // 1), and the corners run (0, 1), (10, 1), (10, -1), (0, -1): around the outline, as a convex
    // polygon needs.
    const Vector2 n{-dy / length * width / 2, dx / length * width / 2};
    const std::array<Vector2, 4> quad{a + n, b + n, b - n, a - n};
    list.AddConvexPolygon("chart", quad, color);
}

void Dot(DrawList& list, Vector2 at, float radius, Color color) {
    // Twelve corners, 30 degrees apart, look round at the few pixels a dot measures.
    std::array<Vector2, 12> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(points.size());
        points[i] = {at.x + radius * std::cos(angle), at.y + radius * std::sin(angle)};
    }
    list.AddConvexPolygon("chart", points, color);
}

void Label(DrawList& list, const std::string& text, Vector2 at, engine::Alignment alignment, float size = 16,
           Color color = kInk) {
    engine::TextRun run;
    run.text = text;
    run.pixelSize = size;
    // A box without width or height: `at` is the point that the alignment refers to.
    run.box = {at.x, at.y, 0, 0};
    run.alignment = alignment;
    run.color = color;
    list.AddText("chart", std::move(run));
}

// The rows are borrowed from the caller's vector, which must outlive the series and stay unchanged
// meanwhile.
struct Series {
    std::string name;
    std::vector<const ReportRow*> rows;
};

// Series keep the order in which they first appear, which also settles their colours and legend
// places. Rows with the same setup and bot join one series even when they are not neighbours.
std::vector<Series> SeriesOf(const std::vector<ReportRow>& rows) {
    std::vector<Series> series;
    for (const ReportRow& row : rows) {
        const std::string name = row.setup + " (" + row.bot + ")";
        auto it = std::find_if(series.begin(), series.end(), [&](const Series& s) { return s.name == name; });
        if (it == series.end()) it = series.insert(series.end(), Series{name, {}});
        it->rows.push_back(&row);
    }
    return series;
}

}  // namespace

DrawList DrawWinRateChart(const std::vector<ReportRow>& rows, int width, int height) {
    DrawList list;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float plotWidth = std::max(w - kLeft - kRight, 1.0f), plotHeight = std::max(h - kBottom - kTop, 1.0f);
    // Levels start at 1, so 0 can stand for no row seen yet. Without rows both stay 0.
    int first = 0, last = 0;
    for (const ReportRow& row : rows) {
        first = first == 0 ? row.level : std::min(first, row.level);
        last = std::max(last, row.level);
    }
    const float span = static_cast<float>(std::max(last - first, 1));
    // A single level sits in the middle of the plot. At 960 pixels the plot is 580 wide, so level
    // 4 of 1 to 10 lies at 80 + 580 * 3 / 9, about 273.
    auto x = [&](int level) {
        return last == first ? kLeft + plotWidth / 2 : kLeft + plotWidth * static_cast<float>(level - first) / span;
    };
    // A share of 0 is on the bottom axis and 1 at the top: at 600 pixels high, 0.5 lies at 70 +
    // 470 / 2 = 305.
    auto y = [&](double share) { return kBottom + plotHeight * static_cast<float>(share); };

    Label(list, "Win rate per level", {kLeft + plotWidth / 2, h - kTop / 2}, engine::Alignment::MiddleCenter, 22);
    for (int percent = 0; percent <= 100; percent += 25) {
        const float at = y(percent / 100.0);
        Line(list, {kLeft, at}, {kLeft + plotWidth, at}, percent == 50 ? 2.0f : 1.0f, percent == 50 ? kHalf : kGrid);
        Label(list, fmt::format("{}%", percent), {kLeft - 10, at}, engine::Alignment::MiddleRight);
    }
    // The test of `first` keeps an empty report from getting a tick for level 0.
    for (int level = first; level <= last && first > 0; ++level) {
        Line(list, {x(level), kBottom}, {x(level), kBottom - 6}, 1.5f, kInk);
        Label(list, std::to_string(level), {x(level), kBottom - 18}, engine::Alignment::MiddleCenter);
    }
    Line(list, {kLeft, kBottom}, {kLeft + plotWidth, kBottom}, 1.5f, kInk);
    Line(list, {kLeft, kBottom}, {kLeft, kBottom + plotHeight}, 1.5f, kInk);
    Label(list, "level", {kLeft + plotWidth / 2, kBottom - 45}, engine::Alignment::MiddleCenter);

    const std::vector<Series> series = SeriesOf(rows);
    for (size_t i = 0; i < series.size(); ++i) {
        // Spreads the series evenly around the level's true place: two are moved by -2.5 and 2.5
        // pixels, three by -5, 0 and 5.
        const float dodge = kDodge * (static_cast<float>(i) - static_cast<float>(series.size() - 1) / 2);
        auto sx = [&](int level) { return x(level) + dodge; };
        // The colours start over after the sixth series.
        const Color color = kSeriesColors[i % kSeriesColors.size()];
        Color faint = color;
        faint.a = 0.45f;
        const auto& points = series[i].rows;
        for (size_t p = 0; p < points.size(); ++p) {
            const ReportRow& row = *points[p];
            const float px = sx(row.level);
            Line(list, {px, y(row.stats.winRate.low)}, {px, y(row.stats.winRate.high)}, 5.0f, faint);
            // Joins the point to the one before it in the series, so rows have to come in
            // ascending level order, as Simulator::Run delivers them.
            if (p > 0)
                Line(list, {sx(points[p - 1]->level), y(points[p - 1]->stats.winRate.rate)}, {px, y(row.stats.winRate.rate)},
                     2.5f, color);
        }
        // A second pass, so that no line or interval of this series is drawn over its dots.
        for (const ReportRow* row : points) Dot(list, {sx(row->level), y(row->stats.winRate.rate)}, 4.5f, color);
        std::string name = series[i].name;
        // The dots count towards the limit: 29 letters and "..." make 32.
        if (name.size() > kLegendLetters) name = name.substr(0, kLegendLetters - 3) + "...";
        const float legendY = h - kTop - 10 - 26 * static_cast<float>(i);
        Line(list, {w - kRight + 20, legendY}, {w - kRight + 50, legendY}, 3.0f, color);
        Label(list, name, {w - kRight + 58, legendY}, engine::Alignment::MiddleLeft, 15);
    }
    Label(list, "bars: 95% interval", {w - kRight + 20, kBottom}, engine::Alignment::MiddleLeft, 13, kHalf);
    return list;
}

void WriteWinRateChart(const std::vector<ReportRow>& rows, const std::filesystem::path& file) {
    engine::OffscreenBackend backend({kWidth, kHeight});
    backend.BeginFrame({1, 1, 1, 1});
    backend.Draw(DrawWinRateChart(rows, kWidth, kHeight));
    // The pixels are read after drawing and before the frame ends; the image is then a copy that
    // can be saved without the backend's frame.
    const engine::PixelImage image = backend.ReadPixels();
    backend.EndFrame();
    engine::SavePng(image, file);
}

}  // namespace app
