/*
 * Writes the same rows twice over: as padded text for a reader and as CSV for a program. Both keep
 * the order the rows came in and take the figures from the row's stats as they are, only
 * formatting them. A median without a value becomes a dash in the table and an empty field in the
 * CSV. In each function the header and the row arguments must keep the same column order.
 */
#include "app/simulate/BalanceReport.h"

#include <algorithm>

#include <fmt/format.h>

namespace app {

namespace {

std::string Percent(double share) { return fmt::format("{:.1f}%", share * 100); }

// The format arrives as a parameter, so fmt checks it only at run time; one that does not suit a
// double throws.
std::string OrDash(const std::optional<double>& value, const char* format) {
    return value ? fmt::format(fmt::runtime(format), *value) : std::string("-");
}

// Quotes inside a quoted field are doubled: a,"b" becomes "a,""b""".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string CsvNumber(const std::optional<double>& value, int decimals) {
    return value ? fmt::format("{:.{}f}", *value, decimals) : std::string();
}

}  // namespace

std::string ReportTable(const std::vector<ReportRow>& rows) {
    // The starting widths are the lengths of the headings "setup" and "bot", so the header stays
    // aligned when the names are shorter or there are no rows.
    size_t setupWidth = 5, botWidth = 3;
    for (const ReportRow& row : rows) {
        setupWidth = std::max(setupWidth, row.setup.size());
        botWidth = std::max(botWidth, row.bot.size());
    }
    std::string text = fmt::format("{:<{}}  {:<{}}  {:>5}  {:>7}  {:>6}  {:>15}  {:>8}  {:>5}  {:>11}\n", "setup",
                                   setupWidth, "bot", botWidth, "level", "battles", "won", "95% interval", "length",
                                   "coins", "loss reach");
    for (const ReportRow& row : rows) {
        const LevelStats& s = row.stats;
        // The interval column is 15 wide because its longest text, "100.0% - 100.0%", has 15
        // characters.
        text += fmt::format("{:<{}}  {:<{}}  {:>5}  {:>7}  {:>6}  {:>15}  {:>8}  {:>5}  {:>11}\n", row.setup,
                            setupWidth, row.bot, botWidth, row.level, s.battles, Percent(s.winRate.rate),
                            Percent(s.winRate.low) + " - " + Percent(s.winRate.high), OrDash(s.medianSeconds, "{:.1f} s"),
                            OrDash(s.medianCoins, "{:.0f}"),
                            s.medianLossCompletion ? Percent(*s.medianLossCompletion) : std::string("-"));
    }
    return text;
}

std::string ReportCsv(const std::vector<ReportRow>& rows) {
    std::string text =
        "setup,bot,level,battles,wins,win_rate,win_rate_low,win_rate_high,median_seconds,median_coins,"
        "median_loss_completion\r\n";
    for (const ReportRow& row : rows) {
        const LevelStats& s = row.stats;
        text += fmt::format("{},{},{},{},{},{:.4f},{:.4f},{:.4f},{},{},{}\r\n", CsvField(row.setup), CsvField(row.bot),
                            row.level, s.battles, s.wins, s.winRate.rate, s.winRate.low, s.winRate.high,
                            CsvNumber(s.medianSeconds, 2), CsvNumber(s.medianCoins, 1),
                            CsvNumber(s.medianLossCompletion, 4));
    }
    return text;
}

}  // namespace app
