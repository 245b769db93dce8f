// The balance simulator: its options, its statistics, its processes and whole small runs whose
// numbers must repeat whatever the number of processes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/simulate/BalanceStats.h"
#include "app/simulate/ChildProcesses.h"
#include "app/simulate/Simulator.h"
#include "content/GameContent.h"
#include "engine/render/RenderBackend.h"
#include "scenes/SceneAssets.h"
#include "support/TempFiles.h"

namespace {

using app::ParseCommandLine;

// Checks the simulator from its smallest parts up to whole runs. The command line tests cover how
// options become a simulation request, the statistics and child process tests call those helpers
// directly, and the last tests run or construct the simulator with the game's content. SmallRun
// goes through the real parser and supplies the options for the full runs, whose CSV output is
// read back by CsvRows and CsvFields. Those runs start the built game binary as well, so it has to
// exist alongside the content folder.
struct Args {
    std::vector<std::string> args;
    const char* error;  // "" for a good command line
};

class SimulateCommandLine : public ::testing::TestWithParam<Args> {};

TEST_P(SimulateCommandLine, AcceptsOrExplains) {
    const auto result = ParseCommandLine(GetParam().args);
    // The simulate flag is checked only for accepted rows; some refused ones, such as `--headless
    // --seeds 20`, never ask for a simulation.
    if (!*GetParam().error) {
        EXPECT_TRUE(result.error.empty()) << result.error;
        EXPECT_TRUE(result.options.simulate);
    } else {
        EXPECT_NE(result.error.find(GetParam().error), std::string::npos) << result.error;
    }
}

// A setup is a name or five face counts, optionally followed by a slash and a deck. A 0 means a
// locked die: the first die cannot be locked, and no unlocked die may follow a locked one, so
// `6,0,4,0,0` is refused at die 3. Each `--setup` takes a single value, which is why `new extra`
// leaves `extra` as an unknown argument. The last two rows check that simulation options are
// refused without `--simulate`.
INSTANTIATE_TEST_SUITE_P(
    Table, SimulateCommandLine,
    ::testing::Values(
        Args{{"--simulate", "--levels", "1-10", "--seeds", "200", "--setup", "new", "--setup", "campaign", "--bot",
              "autoplay", "--bot", "casual", "--jobs", "4", "--csv", "a.csv", "--chart", "a.png"},
             ""},
        Args{{"--simulate", "--setup", "6,4,0,0,0/Warriors,Archers", "--setup", "20,20,4,0,0"}, ""},
        Args{{"--simulate", "--levels", "3"}, ""},
        Args{{"--simulate", "--levels", "5-2"}, "from the lower level to the higher"},
        Args{{"--simulate", "--levels", "0-3"}, "--levels needs a level or a range"},
        Args{{"--simulate", "--levels", "1-"}, "--levels needs"},
        Args{{"--simulate", "--seeds", "0"}, "--seeds needs a number of seeds"},
        Args{{"--simulate", "--setup", "6,4,0,0"}, "need 5 face counts"},
        Args{{"--simulate", "--setup", "6,5,0,0,0"}, "die 2 of \"6,5,0,0,0\": \"5\" is no face count"},
        Args{{"--simulate", "--setup", "0,4,0,0,0"}, "die 1 of \"0,4,0,0,0\" cannot be locked"},
        Args{{"--simulate", "--setup", "6,0,4,0,0"}, "die 3 of \"6,0,4,0,0\" is unlocked after a locked die"},
        Args{{"--simulate", "--setup", "6,0,0,0,0/Warriors,,Archers"}, "one of them empty"},
        Args{{"--simulate", "--setup", "new", "extra"}, "unknown argument \"extra\""},
        Args{{"--simulate", "--bot", "expert"}, "--bot needs \"autoplay\" or \"casual\", not \"expert\""},
        Args{{"--simulate", "--autoplay"}, "--simulate cannot be used with --autoplay"},
        Args{{"--simulate", "--script", "s"}, "--simulate cannot be used with --script"},
        Args{{"--headless", "--seeds", "20"}, "--seeds goes with --simulate"},
        Args{{"--setup", "new"}, "--setup goes with --simulate"}));

TEST(SimulateCommandLineTest, SetupsReadAsDiceAndDeck) {
    const auto result = ParseCommandLine({"--simulate", "--setup", "new", "--setup", "6,4,0,0,0/Warriors,Archers"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    const auto& setups = result.options.simulation.setups;
    // Repeated `--setup` options add up in the order given, and the indexing below needs both.
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[0].setup.dice, (std::vector<int>{6, 0, 0, 0, 0}));
    EXPECT_TRUE(setups[0].setup.deck.empty()) << "a new player's deck is filled in from the catalogue";
    EXPECT_EQ(setups[1].setup.dice, (std::vector<int>{6, 4, 0, 0, 0}));
    EXPECT_EQ(setups[1].setup.deck, (std::vector<std::string>{"Warriors", "Archers"}));
}

TEST(BalanceStatsTest, WilsonIntervalAndMedians) {
    // Reference values of the Wilson score interval at 95%.
    const app::Proportion none = app::WilsonInterval(0, 10);
    // With no wins the lower bound is exactly 0, and the upper one is z²/(n + z²) = 3.84/13.84 =
    // 0.2775 with z = 1.96. Ten wins of ten mirror this: 1 - 0.2775 = 0.7225.
    EXPECT_DOUBLE_EQ(none.low, 0.0);
    EXPECT_NEAR(none.high, 0.2775, 1e-4);
    const app::Proportion all = app::WilsonInterval(10, 10);
    EXPECT_NEAR(all.low, 0.7225, 1e-4);
    EXPECT_DOUBLE_EQ(all.high, 1.0);
    const app::Proportion half = app::WilsonInterval(50, 100);
    EXPECT_NEAR(half.low, 0.4038, 1e-4);
    EXPECT_NEAR(half.high, 0.5962, 1e-4);
    // No battles at all must give a plain 0, not the NaN of a division by zero.
    EXPECT_DOUBLE_EQ(app::WilsonInterval(0, 0).high, 0.0);

    EXPECT_EQ(app::Median({3, 1, 2}), 2.0);
    // An even count takes the mean of the two middle values after sorting: 2 and 3 give 2.5. The
    // input is unsorted on purpose.
    EXPECT_EQ(app::Median({4, 1, 3, 2}), 2.5);
    EXPECT_FALSE(app::Median({}).has_value());

    // The completion of losses is the middle of the losses alone.
    const app::LevelStats stats = app::LevelStats::Of(
        {{true, 30, 50, 1.0}, {false, 60, 10, 0.25}, {false, 90, 20, 0.75}, {false, 20, 5, 0.5}});
    EXPECT_EQ(stats.wins, 1);
    EXPECT_EQ(stats.battles, 4);
    // The losses are 0.25, 0.75 and 0.5, with 0.5 in the middle. Counting the win's 1.0 as well
    // would give 0.625.
    EXPECT_EQ(stats.medianLossCompletion, 0.5);
    // Time and coins cover wins and losses alike: 20, 30, 60, 90 seconds give 45, and 5, 10, 20,
    // 50 coins give 15.
    EXPECT_EQ(stats.medianSeconds, 45.0);
    EXPECT_EQ(stats.medianCoins, 15.0);
}

TEST(ChildProcessesTest, ResultsComeBackInPieceOrderAndFailuresAreNamed) {
    // Later pieces end first; the results still come back by piece.
    const auto texts = app::ChildProcesses(4).Run(6, [](int i) {
        // Piece 0 sleeps 120 ms and piece 5 only 20 ms, so collecting results in order of arrival
        // would mix them up.
        usleep(static_cast<useconds_t>((6 - i) * 20000));
        // Piece 0 returns an empty text, which must still come back as a result. From piece 2 on,
        // 6000 bytes exceed the 4096 that Linux writes to a pipe in one go, so the reader has to
        // join parts. Each piece has its own letter, which would expose a mix of two pieces.
        return std::string(static_cast<size_t>(i) * 3000, static_cast<char>('a' + i));  // some beyond a pipe's atom
    });
    ASSERT_EQ(texts.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(texts[static_cast<size_t>(i)], std::string(static_cast<size_t>(i) * 3000, static_cast<char>('a' + i)));

    struct Case {
        std::function<std::string(int)> work;
        const char* what;
    };
    // Two ways to fail: an exception, whose text must cross over to the parent, and a signal that
    // cannot be caught, so the child dies without a word and the parent must learn of it from the
    // exit status. Raising SIGKILL is possible only because the work runs in a child; in this
    // process it would end the test itself.
    const std::vector<Case> failures{
        {[](int i) -> std::string { if (i == 2) throw std::runtime_error("no road"); return "ok"; }, "no road"},
        {[](int i) -> std::string { if (i == 2) std::raise(SIGKILL); return "ok"; }, "stopped by signal 9"},
    };
    for (const Case& failure : failures) {
        try {
            app::ChildProcesses(2).Run(5, failure.work);
            ADD_FAILURE() << "a failed piece must be reported";
        } catch (const app::ChildFailed& e) {
            // Only piece 2 of the five fails, so the number must be the piece's own and not that
            // of a process slot.
            EXPECT_EQ(e.piece, 2);
            EXPECT_NE(std::string(e.what()).find(failure.what), std::string::npos) << e.what();
        }
    }
}

/// The fields of one CSV line (quoted fields may hold commas and doubled quotes).
std::vector<std::string> CsvFields(const std::string& line) {
    // Starts with one empty field, so an empty line yields one field and a line with n separating
    // commas yields n + 1.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Must come before the plain quote case, which would otherwise treat a doubled quote as an
        // end and a new start and lose the character. For `"a""b"` the first quote opens, the pair
        // in the middle adds one quote and skips its second half, and the last one closes, giving
        // `a"b`.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += line[++i];
        else if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_FALSE(quoted) << line;
    return fields;
}

// Splits at line breaks before looking at quotes, so it suits only text whose quoted fields
// contain no line break.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Lines may end in CR LF, and getline removes only the LF. A CR left behind would stick to
        // the last field, so the header would not match and an empty last field would not look
        // empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(CsvFields(line));
    }
    return rows;
}

// Three setups, two bots, two levels and two seeds make 24 battles. The seed is fixed, so runs
// that differ only in `jobs` and the CSV path must agree.
app::Options SmallRun(const std::filesystem::path& csv, int jobs) {
    auto parsed = ParseCommandLine({"--simulate", "--levels", "1-2", "--seeds", "2", "--setup", "new", "--setup",
                                    "campaign", "--setup", "6,4,0,0,0/Warriors,Archers", "--bot", "autoplay", "--bot",
                                    "casual", "--seed", "7", "--jobs", std::to_string(jobs), "--csv", csv.string(),
                                    "--content", DICESIEGE_CONTENT_DIR});
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    return parsed.options;
}

TEST(SimulatorTest, TheSameOptionsGiveTheSameNumbersWhateverTheJobsAndTheCsvParses) {
    testing_support::TempFolder folder("simulate");
    std::vector<std::string> csvs, tables;
    for (int jobs : {2, 5}) {
        // A separate name for each run keeps the second from overwriting the first.
        const auto csv = folder.path / ("jobs" + std::to_string(jobs) + ".csv");
        std::ostringstream out, err;
        ASSERT_EQ(app::RunSimulation(SmallRun(csv, jobs), DICESIEGE_BINARY, out, err), 0) << err.str();
        // replace_extension changes the path it is called on, hence the copy.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(csv).replace_extension(".png")))
            << "the chart goes beside the CSV";
        csvs.push_back(testing_support::ReadBytes(csv));
        tables.push_back(out.str());
    }
    EXPECT_EQ(csvs[0], csvs[1]);
    // From `wrote` on, the output names the files, which differ between the two runs; only the
    // text before it can be equal.
    EXPECT_EQ(tables[0].substr(0, tables[0].find("wrote")), tables[1].substr(0, tables[1].find("wrote")));

    const auto rows = CsvRows(csvs[0]);
    // 1 + 12 = 13 rows. The fixed row numbers below depend on this, so the test stops here if it
    // fails.
    ASSERT_EQ(rows.size(), 1u + 3 * 2 * 2) << "a header, then one row per setup, bot and level";
    const std::vector<std::string> header{"setup", "bot", "level", "battles", "wins", "win_rate", "win_rate_low",
                                          "win_rate_high", "median_seconds", "median_coins", "median_loss_completion"};
    EXPECT_EQ(rows[0], header);
    // Level varies fastest, then bot, then setup, so each setup fills four rows: 1 to 4, 5 to 8
    // and 9 to 12.
    EXPECT_EQ(rows[9][0], "6,4,0,0,0/Warriors,Archers") << "a setup with commas is one quoted field";
    EXPECT_EQ(rows[1][0], "new");
    EXPECT_EQ(rows[5][0], "campaign");
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        ASSERT_EQ(row.size(), header.size()) << r;
        // One battle for each of the two seeds.
        EXPECT_EQ(row[3], "2");
        const double wins = std::stod(row[4]), rate = std::stod(row[5]), low = std::stod(row[6]), high = std::stod(row[7]);
        // `wins` is a double, so this does not round down: one win gives 0.5. The tolerance leaves
        // room for the decimals dropped in the CSV.
        EXPECT_NEAR(rate, wins / 2, 1e-4) << r;
        EXPECT_LE(low, rate);
        EXPECT_GE(high, rate);
        EXPECT_GT(std::stod(row[8]), 0) << "every battle lasts";
        EXPECT_EQ(row[10].empty(), wins == 2) << "a completion of losses only where some battle was lost";
    }
}

TEST(SimulatorTest, OptionsTheContentRefusesAreNamed) {
    auto assets = scenes::MakeSceneAssets(
        std::make_shared<const content::GameContent>(content::LoadGameContent(DICESIEGE_CONTENT_DIR)));
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Both command lines are well formed, and the parser accepts them. Only the loaded catalogues
    // show that the card or the upper level does not exist, so the refusal has to come from the
    // simulator.
    const std::vector<Case> cases{
        {{"--simulate", "--setup", "6,0,0,0,0/Warriors,Dragons"}, "there is no card \"Dragons\" (the catalogue has Warriors,"},
        {{"--simulate", "--levels", "2-40"}, "--levels 2-40: the level catalogue has levels 1 to 10"},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseCommandLine(c.args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        try {
            // Constructing it is enough: the options are checked in the constructor, and no battle
            // is started.
            app::Simulator(assets, parsed.options.simulation, 1);
            ADD_FAILURE() << c.error;
        } catch (const app::SimulationError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(SimulatorTest, AnOutputIntoAMissingFolderIsRefusedBeforeAnyBattle) {
    testing_support::TempFolder folder("simulate");
    // The folder `missing` is never created.
    const auto csv = folder.path / "missing" / "balance.csv";
    std::ostringstream out, err;
    // A refused run returns 2, unlike the 0 of a finished one, and explains itself on `err` only.
    EXPECT_EQ(app::RunSimulation(SmallRun(csv, 2), DICESIEGE_BINARY, out, err), 2);
    EXPECT_NE(err.str().find("there is no folder " + (folder.path / "missing").string()), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "") << "nothing was played";
}

}  // namespace
