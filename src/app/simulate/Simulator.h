#pragma once
// Simulator: the balance simulator behind --simulate. It plays every chosen level many times with
// each chosen player setup and bot, one headless battle per seed, and reports per level how often
// the player wins and how the battles go (BalanceReport.h).
//
// Every battle runs in a process of its own (ChildProcesses.h) over content loaded once, with save
// data in memory set up as that player's: past both tutorials, the level chosen, the setup's dice
// and deck. Nothing is read from or written to a profile. A battle is a pure function of its
// level, setup, bot and seed, and the results are gathered in a fixed order, so the same options
// give the same numbers however many battles run at once.
//
// The "campaign" setup is what the campaign bot (Campaign.h), playing from a fresh save with the
// run's first seed, owns when it first reaches each level: it is found by one campaign run before
// the battles start.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/simulate/BalanceReport.h"
#include "app/simulate/SimulationOptions.h"

namespace scenes {
struct SceneAssets;
}

namespace app {

struct Options;

/// Options that the content refuses (an unknown card, a level past the catalogue, a campaign that
/// does not get that far), or a battle that could not be played.
class SimulationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Simulator {
public:
    /// The campaign gets this many battles per level to reach the last level asked for.
    static constexpr int kCampaignBattlesPerLevel = 10;
    /// The most battles one run plays: each one's result is kept until the table is made.
    static constexpr long long kMaxBattles = 10'000'000;

    /// Throws SimulationError when the options do not fit the content.
    Simulator(std::shared_ptr<const scenes::SceneAssets> assets, SimulationOptions options, std::uint32_t firstSeed);

    /// The battles to play.
    int BattleCount() const;
    /// Whether a setup is the campaign's, which a campaign run finds before the battles.
    bool PlaysTheCampaign() const;
    /// Plays them; `progress(done, total)` after each battle. One row per setup, bot and level, in
    /// the order of the options. Throws SimulationError when a battle fails.
    std::vector<ReportRow> Run(const std::function<void(int, int)>& progress = {}) const;

private:
    /// Each setup's setup per level (index level - firstLevel).
    std::vector<std::vector<PlayerSetup>> ResolveSetups() const;
    std::vector<PlayerSetup> CampaignSetups() const;

    std::shared_ptr<const scenes::SceneAssets> _assets;
    SimulationOptions _options;
    std::uint32_t _firstSeed;
};

/// The --simulate run: prints the table, writes the CSV and the chart, returns the exit code (0
/// done, 2 options the content refuses, a failed battle or a file that cannot be written).
int RunSimulation(const Options& options, const std::filesystem::path& executable, std::ostream& out,
                  std::ostream& err);

}  // namespace app
