/*
 * Plays a grid of setups, bots, levels and seeds and condenses it into one report row per setup,
 * bot and level. The constructor fills in defaults and checks the options against the content; the
 * other methods count on that. Run first resolves the setups, playing the campaign if one is
 * needed, then numbers the battles and hands them to child processes. A child sends its outcome
 * back as JSON text, which this process parses and groups by battle number. RunSimulation wraps
 * this for the command line: it checks output folders, loads content, runs, prints the table and
 * writes the files.
 */
#include "app/simulate/Simulator.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Campaign.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/simulate/ChildProcesses.h"
#include "app/simulate/WinRateChart.h"
#include "content/Json.h"
#include "engine/render/RenderBackend.h"
#include "game/economy/UpgradesDataList.h"
#include "game/flow/MainSceneManager.h"
#include "game/flow/SaveUtils.h"
#include "game/units/UnitsManager.h"
#include "scenes/SceneAssets.h"

namespace app {

namespace {

using nlohmann::json;

int LevelCount(const scenes::SceneAssets& assets) {
    return static_cast<int>(assets.content->levels->listLevels.size());
}

/// Save data of a player past both tutorials, about to play `level` with `setup`.
void ArrangeSave(GameSession& session, const PlayerSetup& setup, int level) {
    auto& prefs = session.engine().prefs();
    prefs.Set(game::SaveKeys::FirstTimePlaying, 1);
    prefs.Set(game::SaveKeys::NbTimesInMenu, 2);
    // Levels count from 1 in the options and from 0 in the save data: level 3 is stored as 2.
    prefs.Set(game::SaveKeys::CurrentLevel, level - 1);
    prefs.Set(game::SaveKeys::LevelToPlay, level - 1);
    setup.Write(session.engine());
}

SessionConfig SeededConfig(std::uint32_t seed) {
    SessionConfig config;
    config.seed = seed;     // no profile folder: the save data stays in memory
    config.record = false;  // a simulated battle is never watched again
    return config;
}

/// One battle, in a child process; its outcome as JSON.
std::string PlayBattle(const std::shared_ptr<const scenes::SceneAssets>& assets, const PlayerSetup& setup, int level,
                       BotSkill bot, std::uint32_t seed) {
    GameSession session(assets, SeededConfig(seed));
    // The save data has to be in place before the bot starts, as it decides which level is played
    // and with what dice and deck.
    ArrangeSave(session, setup, level);
    std::ostringstream lines;  // the bot's own lines are not the simulator's
    const Autoplay::Outcome outcome = Autoplay(session, bot).Play(lines);
    // Read while the session is still alive; it ends when this function returns. Where the scene's
    // objects are not there, coins and completion are reported as 0 instead.
    const auto* root = dynamic_cast<game::MainSceneManager*>(game::SceneContextManager::TryInstance());
    auto* units = game::UnitsManager::TryInstance();
    // The keys are a contract with ReadOutcome, which runs in the parent process: rename them in
    // both places. Any result other than a victory counts as not won.
    return json{{"won", outcome.result == Autoplay::Result::Victory},
                {"seconds", outcome.seconds},
                {"coins", root ? root->coinsCollectedInGame : 0},
                {"completion", units && units->waveSettings ? units->waveSettings->GetBattleCompletionRate() : 0.0f}}
        .dump();
}

// Runs in the parent on a child's text. Broken JSON, a missing key and a value of the wrong type
// all arrive as json::exception and leave as SimulationError, which RunSimulation reports.
BattleOutcome ReadOutcome(const std::string& text) {
    try {
        const json j = json::parse(text);
        return {j.at("won").get<bool>(), j.at("seconds").get<double>(), j.at("coins").get<int>(),
                j.at("completion").get<double>()};
    } catch (const json::exception& e) {
        throw SimulationError(fmt::format("a battle's process sent back what cannot be read ({})", e.what()));
    }
}

/// The campaign from a fresh save, in a child process: the setup of every battle, as JSON.
std::string PlayCampaign(const std::shared_ptr<const scenes::SceneAssets>& assets, std::uint32_t seed, int untilLevel,
                         int battles) {
    GameSession session(assets, SeededConfig(seed));
    std::ostringstream lines;
    json played = json::array();
    // One entry per battle in the order played, so a level that took several tries appears several
    // times. CampaignSetups reads these same keys and depends on that order.
    for (const Campaign::Battle& battle : Campaign(session).Play(battles, lines, untilLevel))
        played.push_back({{"level", battle.level},
                          {"dice", battle.owned.dice},
                          {"deck", battle.owned.deck},
                          {"rolls", battle.owned.rolls}});
    return played.dump();
}

std::string Names(const std::vector<content::CardDef>& cards) {
    std::string names;
    for (const auto& card : cards) names += (names.empty() ? "" : ", ") + card.name;
    return names;
}

}  // namespace

Simulator::Simulator(std::shared_ptr<const scenes::SceneAssets> assets, SimulationOptions options,
                     std::uint32_t firstSeed)
    : _assets(std::move(assets)), _options(std::move(options)), _firstSeed(firstSeed) {
    const int levels = LevelCount(*_assets);
    // Resolved before anything else, because the range check, the battle count and the campaign
    // all need the real last level.
    if (_options.lastLevel == 0) _options.lastLevel = levels;
    if (_options.lastLevel > levels || _options.firstLevel > _options.lastLevel)
        throw SimulationError(fmt::format("--levels {}: the level catalogue has levels 1 to {}",
                                          _options.firstLevel == _options.lastLevel
                                              ? std::to_string(_options.lastLevel)
                                              : fmt::format("{}-{}", _options.firstLevel, _options.lastLevel),
                                          levels));
    if (_options.setups.empty()) {
        // The returned reasons can be ignored: both names are ones ParseSetup accepts.
        for (const char* name : {"new", "campaign"}) ParseSetup(name, _options.setups.emplace_back());
    }
    if (_options.bots.empty()) _options.bots.push_back(BotSkill::Autoplay);
    if (_options.jobs <= 0) _options.jobs = ChildProcesses::Cores();
    // Multiplied as long long so that oversized options are caught by the limit and do not
    // overflow first. Two setups, one bot, ten levels and 200 seeds make 4000 battles.
    const long long battles = static_cast<long long>(_options.setups.size() * _options.bots.size()) *
                              (_options.lastLevel - _options.firstLevel + 1) * _options.seeds;
    if (battles > kMaxBattles)
        throw SimulationError(fmt::format("these options ask for {} battles; one run plays at most {}", battles,
                                          kMaxBattles));

    const auto& cards = _assets->content->cards->cards;
    for (SetupChoice& choice : _options.setups) {
        if (choice.campaign) continue;
        // Filled in before the names are checked, so from here on a setup that is not the
        // campaign's has at least one card.
        if (choice.setup.deck.empty()) choice.setup.deck.push_back(cards.front().name);
        for (const std::string& card : choice.setup.deck) {
            const bool known = std::any_of(cards.begin(), cards.end(), [&](const auto& c) { return c.name == card; });
            if (!known)
                throw SimulationError(fmt::format("--setup \"{}\": there is no card \"{}\" (the catalogue has {})",
                                                  choice.name, card, Names(cards)));
        }
    }
}

bool Simulator::PlaysTheCampaign() const {
    return std::any_of(_options.setups.begin(), _options.setups.end(), [](const SetupChoice& s) { return s.campaign; });
}

int Simulator::BattleCount() const {
    // Plain int is enough here, as the constructor has refused anything above kMaxBattles.
    const int levels = _options.lastLevel - _options.firstLevel + 1;
    return static_cast<int>(_options.setups.size() * _options.bots.size()) * levels * _options.seeds;
}

std::vector<PlayerSetup> Simulator::CampaignSetups() const {
    const int until = _options.lastLevel;
    // Counted from the last level and not from the size of the range, since the campaign starts
    // from a fresh save whatever the first level asked for is. Levels 8 to 10 allow 100 battles.
    const int battles = kCampaignBattlesPerLevel * until;
    std::string text;
    try {
        // A single piece, but still in a child process: the campaign's engine and its process-wide
        // state end with that child and do not reach the battles forked later.
        text = ChildProcesses(1).Run(1, [&](int) { return PlayCampaign(_assets, _firstSeed, until, battles); }).front();
    } catch (const ChildFailed& e) {
        throw SimulationError(fmt::format("the campaign for the campaign setup failed: {}", e.what()));
    }
    std::map<int, PlayerSetup> firstOfLevel;
    try {
        for (const json& battle : json::parse(text)) {
            PlayerSetup owned{battle.at("dice").get<std::vector<int>>(),
                              battle.at("deck").get<std::vector<std::string>>(), battle.at("rolls").get<int>()};
            // emplace keeps the entry already there, so a level's first battle decides its setup.
            // If the campaign plays levels 1, 2, 2, 3, the second try at level 2 is ignored, along
            // with anything bought between the tries.
            firstOfLevel.emplace(battle.at("level").get<int>(), std::move(owned));
        }
    } catch (const json::exception& e) {
        throw SimulationError(fmt::format("the campaign's process sent back what cannot be read ({})", e.what()));
    }
    std::vector<PlayerSetup> setups;
    // One setup per level in ascending order, which makes the index level - firstLevel. A gap
    // would shift the later ones to the wrong level, so a level never reached is an error.
    for (int level = _options.firstLevel; level <= _options.lastLevel; ++level) {
        auto it = firstOfLevel.find(level);
        if (it == firstOfLevel.end())
            throw SimulationError(fmt::format("the campaign bot did not reach level {} in {} battles, so the campaign "
                                              "setup has nothing to play it with",
                                              level, battles));
        setups.push_back(it->second);
    }
    return setups;
}

std::vector<std::vector<PlayerSetup>> Simulator::ResolveSetups() const {
    const size_t levels = static_cast<size_t>(_options.lastLevel - _options.firstLevel + 1);
    std::vector<std::vector<PlayerSetup>> resolved;
    std::vector<PlayerSetup> campaign;
    for (const SetupChoice& choice : _options.setups) {
        if (!choice.campaign) {
            // The same setup for every level, so that Run can index fixed and campaign setups
            // alike.
            resolved.emplace_back(levels, choice.setup);
            continue;
        }
        // Played at most once, even if the campaign is named twice among the setups. Empty means
        // not played yet: a finished campaign run gives at least one level.
        if (campaign.empty()) campaign = CampaignSetups();
        resolved.push_back(campaign);
    }
    return resolved;
}

std::vector<ReportRow> Simulator::Run(const std::function<void(int, int)>& progress) const {
    // Resolved before the battles are forked, so the children find the setups in the memory they
    // start with.
    const std::vector<std::vector<PlayerSetup>> setups = ResolveSetups();
    const int levels = _options.lastLevel - _options.firstLevel + 1;
    const int seeds = _options.seeds;
    const int bots = static_cast<int>(_options.bots.size());
    const int total = BattleCount();
    // Battle i: setup, bot, level and seed from the slowest-changing to the fastest.
    struct Battle {
        int setup, bot, level, seed;
    };
    // Undoes the numbering by division and remainder. With 2 bots, 10 levels and 200 seeds, battle
    // 6450 is setup 6450 / 4000 = 1, bot 32 / 10 = 3 % 2 = 1, level 32 % 10 = 2 and seed 50. These
    // are indices from 0, to which the first level and first seed are added. The grouping into
    // rows below depends on seeds changing fastest.
    auto battleOf = [&](int i) {
        return Battle{i / (seeds * levels * bots), i / (seeds * levels) % bots, i / seeds % levels, i % seeds};
    };
    std::vector<std::string> texts;
    try {
        texts = ChildProcesses(_options.jobs)
                    .Run(
                        total,
                        [&](int i) {
                            // Runs in the child. The seed depends on the seed index alone, so all
                            // setups, bots and levels face the same run of seeds and their rows
                            // compare like with like.
                            const Battle b = battleOf(i);
                            return PlayBattle(_assets, setups[static_cast<size_t>(b.setup)][static_cast<size_t>(b.level)],
                                              _options.firstLevel + b.level, _options.bots[static_cast<size_t>(b.bot)],
                                              _firstSeed + static_cast<std::uint32_t>(b.seed));
                        },
                        [&](int done) {
                            if (progress) progress(done, total);
                        });
    } catch (const ChildFailed& e) {
        // The failed piece's number is the battle's number, so the message can name the exact
        // battle to play again.
        const Battle b = battleOf(e.piece);
        throw SimulationError(fmt::format("the battle of level {} with setup \"{}\", bot {} and seed {} failed: {}",
                                          _options.firstLevel + b.level, _options.setups[static_cast<size_t>(b.setup)].name,
                                          ToString(_options.bots[static_cast<size_t>(b.bot)]),
                                          _firstSeed + static_cast<std::uint32_t>(b.seed), e.what()));
    }

    std::vector<ReportRow> rows;
    // Seeds change fastest, so each block of `seeds` texts in a row belongs to one setup, bot and
    // level. With 200 seeds, texts 0 to 199 make the first row and 200 to 399 the second.
    for (int first = 0; first < total; first += seeds) {
        const Battle b = battleOf(first);
        std::vector<BattleOutcome> outcomes;
        for (int k = 0; k < seeds; ++k) outcomes.push_back(ReadOutcome(texts[static_cast<size_t>(first + k)]));
        rows.push_back({_options.setups[static_cast<size_t>(b.setup)].name, ToString(_options.bots[static_cast<size_t>(b.bot)]),
                        _options.firstLevel + b.level, LevelStats::Of(outcomes)});
    }
    return rows;
}

namespace {

/// A bar on standard error that redraws itself; only on a terminal, where it is seen.
class ProgressBar {
public:
    // The test asks about the process's standard error, whatever stream is passed, so `err` is
    // expected to be that stream.
    explicit ProgressBar(std::ostream& err) : _err(err), _shown(isatty(STDERR_FILENO) == 1) {}
    /// A line in place of the bar, until the bar is drawn again.
    void Note(const std::string& text) { Draw(text); }
    void Show(int done, int total) {
        if (total <= 0) return;
        constexpr int kWidth = 40;
        // Rounded down, so the bar is full only when all battles are done: 50 of 200 gives 10
        // marks and 30 dots. At the limit of ten million battles the product is 400 million, which
        // fits an int.
        const int filled = done * kWidth / total;
        Draw(fmt::format("[{}{}] {}/{} battles", std::string(static_cast<size_t>(filled), '#'),
                         std::string(static_cast<size_t>(kWidth - filled), '.'), done, total));
        // Blanks the finished bar, so that the report does not start behind it.
        if (done == total) Draw("");
    }

private:
    void Draw(const std::string& line) {
        if (!_shown) return;
        // Blanks over what is left of a longer line before.
        const size_t blanks = _length > line.size() ? _length - line.size() : 0;
        // The line is written twice: first with blanks that wipe the rest of a longer one, then
        // again so that the cursor stops right after the text. Going from 60 characters to 45
        // takes 15 blanks.
        _err << "\r" << line << std::string(blanks, ' ') << "\r" << line << std::flush;
        _length = line.size();
    }

    std::ostream& _err;
    bool _shown;
    size_t _length = 0;
};

/// A file can only be written into a folder that is there: asked before the battles, so a typing
/// error in a path costs no simulation.
bool FolderIsThere(const std::filesystem::path& file, const char* what, std::ostream& err) {
    // A bare file name has no parent and means the current folder, which needs no check. The error
    // code keeps is_directory from throwing; a folder that cannot be examined counts as not there.
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    err << fmt::format("dicesiege: cannot write the {} to {}: there is no folder {}\n", what, file.string(),
                       folder.string());
    return false;
}

bool WriteText(const std::filesystem::path& file, const std::string& text, std::ostream& err) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (stream) stream << text;
    // Closed by hand because buffered text may reach the disk only now. A failure then still shows
    // in the stream's state, whereas the destructor would swallow it.
    if (stream) stream.close();
    if (!stream) {
        err << fmt::format("dicesiege: cannot write the CSV to {}\n", file.string());
        return false;
    }
    return true;
}

}  // namespace

int RunSimulation(const Options& options, const std::filesystem::path& executable, std::ostream& out,
                  std::ostream& err) {
    SimulationOptions sim = options.simulation;
    // Each of the two files goes beside the other when only one is named.
    if (sim.chart && !sim.csv) sim.csv = std::filesystem::path(*sim.chart).replace_extension(".csv");
    if (sim.csv && !sim.chart) sim.chart = std::filesystem::path(*sim.csv).replace_extension(".png");
    if (sim.csv && (!FolderIsThere(*sim.csv, "CSV", err) || !FolderIsThere(*sim.chart, "chart", err))) return 2;
    std::vector<ReportRow> rows;
    try {
        auto assets = scenes::MakeSceneAssets(std::make_shared<const content::GameContent>(
            content::LoadGameContent(options.content ? *options.content : DefaultContentFolder(executable))));
        // The simulator gets its own copy of the options and fills in defaults there; `sim` keeps
        // the paths and the seed count for use below. Bad options throw here, before the bar is
        // drawn or a battle played.
        const Simulator simulator(std::move(assets), sim, options.seed);
        ProgressBar bar(err);
        if (simulator.PlaysTheCampaign()) bar.Note("the campaign bot plays from a fresh save for the campaign setup...");
        rows = simulator.Run([&bar](int done, int total) { bar.Show(done, total); });
        // Both ends are included: first seed 7 with 200 seeds prints 7 to 206.
        out << fmt::format("{} battles, seeds {} to {}\n", simulator.BattleCount(), options.seed,
                           options.seed + static_cast<std::uint32_t>(sim.seeds - 1));
    } catch (const content::ContentError& e) {
        err << "dicesiege: bad content: " << e.what() << "\n";
        return 2;
    } catch (const SimulationError& e) {
        err << "dicesiege: " << e.what() << "\n";
        return 2;
    }
    // Printed before the files are written, so a failed write does not cost the results of a long
    // run.
    out << ReportTable(rows)
        << "won: battles won, with the 95% interval; length and coins: medians of all battles; loss reach: median "
           "share of the waves set out when a battle was lost\n";
    if (sim.csv && !WriteText(*sim.csv, ReportCsv(rows), err)) return 2;
    if (sim.chart) {
        // The chart comes after the CSV, so if drawing or saving it fails, the CSV is already on
        // disk.
        try {
            WriteWinRateChart(rows, *sim.chart);
        } catch (const engine::RenderError& e) {
            err << "dicesiege: " << e.what() << "\n";
            return 2;
        }
    }
    if (sim.csv) out << fmt::format("wrote {} and {}\n", sim.csv->string(), sim.chart->string());
    return 0;
}

}  // namespace app
