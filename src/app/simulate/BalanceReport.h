#pragma once
// BalanceReport: the simulator's results, one row per setup, bot and level, as the table it
// prints, as CSV and as a chart of the win rates (WinRateChart.h).
#include <string>
#include <vector>

#include "app/simulate/BalanceStats.h"

namespace app {

struct ReportRow {
    std::string setup;
    std::string bot;
    int level = 0;
    LevelStats stats;
};

/// The table for a terminal: aligned columns, rates in percent, a header line first.
std::string ReportTable(const std::vector<ReportRow>& rows);

/// The same as CSV (RFC 4180: a header line, fields with a comma or a quote quoted): rates as
/// shares from 0 to 1, seconds and coins as numbers, an empty field where there is no value.
std::string ReportCsv(const std::vector<ReportRow>& rows);

}  // namespace app
