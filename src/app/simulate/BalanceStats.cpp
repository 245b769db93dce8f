/*
 * Boils a list of battle outcomes down to one LevelStats: a single pass counts wins and gathers
 * values, then the interval and medians are worked out from them. An empty list gives zero rates
 * and no medians.
 */
#include "app/simulate/BalanceStats.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
// The normal quantile of a two-sided 95% interval.
constexpr double kZ95 = 1.959963984540054;
}  // namespace

Proportion WilsonInterval(int successes, int trials) {
    if (trials <= 0) return {};
    const double n = trials;
    const double p = successes / n;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1 + z2 / n;
    const double centre = (p + z2 / (2 * n)) / denominator;
    // For 0 wins in 10, centre and half are both about 0.139, giving 0 to about 0.277; the clamps
    // below keep rounding from leaving 0 to 1.
    const double half = kZ95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / denominator;
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Sorts its own copy, so the caller's order survives unless the vector is moved in.
std::optional<double> Median(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

LevelStats LevelStats::Of(const std::vector<BattleOutcome>& battles) {
    LevelStats stats;
    std::vector<double> seconds, coins, lossCompletion;
    for (const BattleOutcome& b : battles) {
        ++stats.battles;
        if (b.won) ++stats.wins;
        else lossCompletion.push_back(b.completion);
        seconds.push_back(b.seconds);
        coins.push_back(b.coins);
    }
    stats.winRate = WilsonInterval(stats.wins, stats.battles);
    stats.medianSeconds = Median(std::move(seconds));
    stats.medianCoins = Median(std::move(coins));
    stats.medianLossCompletion = Median(std::move(lossCompletion));
    return stats;
}

}  // namespace app
