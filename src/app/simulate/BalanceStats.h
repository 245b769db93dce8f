#pragma once
// BalanceStats: what the simulator makes of the battles of one level: the share won with its 95%
// interval, and the middle battle's length, coins and, among the losses, how far the enemy's waves
// had come.
#include <optional>
#include <vector>

namespace app {

/// How one simulated battle ended.
struct BattleOutcome {
    bool won = false;
    /// Seconds of game time from the battle's start to its end.
    double seconds = 0;
    /// Coins the battle collected.
    int coins = 0;
    /// The share of the level's waves set out when it ended (0 to 1).
    double completion = 0;
};

/// A share with its 95% interval.
struct Proportion {
    double rate = 0;
    double low = 0;
    double high = 0;
};

/// The Wilson score interval at 95% of `successes` out of `trials`; all 0 when there are none.
/// Unlike the plain normal interval it stays within 0 to 1 and says something at 0 or all.
Proportion WilsonInterval(int successes, int trials);

/// The middle value (the mean of the two middle ones for an even count); none for no values.
std::optional<double> Median(std::vector<double> values);

struct LevelStats {
    int battles = 0;
    int wins = 0;
    Proportion winRate;
    std::optional<double> medianSeconds;
    std::optional<double> medianCoins;
    /// Over the lost battles only; none when every battle was won.
    std::optional<double> medianLossCompletion;

    static LevelStats Of(const std::vector<BattleOutcome>& battles);
};

}  // namespace app
