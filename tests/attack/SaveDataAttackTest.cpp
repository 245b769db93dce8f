// The save-data attacker: a profile as a player leaves it, damaged a seeded way, then played.
// - Value attacks put a hostile value under one of the game's keys (another type, the ends of the
//   int range, beyond 32 bits, beyond the float range, NaN, text that names nothing, a long deck,
//   bytes that are no UTF-8, a blob). The game must play through, keep every other key (the
//   sentinel key below) and leave a store that reopens without a word.
// - File attacks damage the file itself (cut, bytes overwritten, a log of garbage, objects beside
//   the table, another layout, a folder where the file should be). The game must play through;
//   what it cannot use it keeps aside.
// A crash, a hang, an exception or a sanitizer report is a fault. The suite runs a couple of
// hundred variants; see AttackKit.h for longer runs.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "AttackKit.h"
#include "app/GameSession.h"
#include "app/SaveData.h"
#include "app/script/Script.h"
#include "engine/prefs/SqlitePrefs.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSuiteRounds = 150;
constexpr unsigned kSecondsPerVariant = 60;
constexpr const char* kSentinel = "attack.sentinel";  // a key the game never touches

/// A short stretch of play over the roads a player has, ending the battle both ways (the second
/// end is ignored) and buying coins, so the coin rules meet whatever the save held.
constexpr const char* kPlay =
    "frames 20\nkey c\nframes 10\ndrag die 0 to spot 0\nframes 30\nkey d\nframes 5\nkey space\nframes 5\n";

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

/// A profile as a returning player leaves it.
void WritePlayedProfile(const fs::path& folder) {
    auto prefs = engine::SqlitePrefs::Open(app::SaveFile(folder), [](std::string_view line) { ADD_FAILURE() << line; });
    const std::vector<std::pair<std::string, engine::PrefValue>> values = {
        {"FirstTimePlaying", 1},           {"NbTimesInMenu", 1},       {"CurrentLevel", 3},
        {"LevelToPlay", 3},                {"TotalPlayTime", 812.5f},  {"NbUpgrades", 2},
        {"NbOfRoll", 40},                  {"totalCoins", 73},         {"totalGems", 0},
        {"DeckParsed", std::string("Warriors:Archers:Warriors")},      {"nextCardId", 4},
        {"amountDiceList_0", 8},           {"amountDiceList_1", 6},    {"amountDiceList_2", 0},
        {"amountDiceList_3", 0},           {"amountDiceList_4", 0},    {kSentinel, std::string("kept")},
    };
    for (const auto& [key, value] : values) prefs->Set(key, value);
}

const char* const kGameKeys[] = {"FirstTimePlaying", "NbTimesInMenu", "CurrentLevel", "LevelToPlay",
                                 "TotalPlayTime",    "NbUpgrades",    "NbOfRoll",     "totalCoins",
                                 "totalGems",        "DeckParsed",    "nextCardId",   "amountDiceList_0",
                                 "amountDiceList_1", "amountDiceList_4"};

/// SQL literals no sound game writes under a key of another use.
std::string HostileLiteral(attack::Rng& rng) {
    switch (rng.Below(18)) {
        case 0: return "-2147483648";
        case 1: return "2147483647";
        case 2: return "-1";
        case 3: return "0";
        case 4: return "100000";
        case 5: return "1099511627776";  // beyond 32 bits
        case 6: return "1e39";           // beyond the float range
        case 7: return "NULL";           // how a NaN float is stored
        case 8: return "9e999";          // infinity
        case 9: return "-0.0";
        case 10: return "6.5";
        case 11: return "'six'";
        case 12: return "''";
        case 13: return "x'00ff'";
        case 14: return "CAST(x'ff fe 41' AS TEXT)";
        case 15: return "CAST(x'410042' AS TEXT)";  // an embedded NUL
        case 16: {
            std::string deck = "'Warriors";
            for (int i = 0; i < 300; ++i) deck += rng.Chance(50) ? ":Warriors" : ":Nothing";
            return deck + "'";
        }
        default: return "'" + std::string(200000, 'w') + "'";
    }
}

/// A damage to the file itself; returns what it did.
std::string DamageFile(const fs::path& folder, attack::Rng& rng) {
    const fs::path file = app::SaveFile(folder);
    std::string bytes = attack::ReadBytes(file);
    switch (rng.Below(9)) {
        case 0: {
            const size_t at = rng.Below(bytes.size());
            bytes.resize(at);
            attack::WriteBytes(file, bytes);
            return fmt::format("cut at {}", at);
        }
        case 1: {
            const int count = static_cast<int>(1 + rng.Below(32));
            for (int i = 0; i < count; ++i) bytes[rng.Below(bytes.size())] = static_cast<char>(rng.Below(256));
            attack::WriteBytes(file, bytes);
            return fmt::format("{} bytes overwritten", count);
        }
        case 2: {
            std::string garbage(4096 + rng.Below(8192), '\0');
            for (char& c : garbage) c = static_cast<char>(rng.Below(256));
            attack::WriteBytes(file.string() + "-wal", garbage);
            return "a write-ahead log of garbage";
        }
        case 3:
            RunSql(file, "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;");
            return "a trigger that empties the table";
        case 4:
            RunSql(file, "CREATE VIEW v AS SELECT * FROM prefs; CREATE TABLE extra (a);");
            return "a view and another table";
        case 5:
            RunSql(file, rng.Chance(50) ? "PRAGMA user_version = 9" : "PRAGMA application_id = 7");
            return "another layout or program";
        case 6:
            RunSql(file, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, value TEXT);");
            return "a table of another layout";
        case 7:
            fs::remove(file);
            fs::create_directories(file);
            return "a folder where the file should be";
        default:
            attack::WriteBytes(file, std::string(bytes.size(), '\xA5'));
            return "garbage of the file's size";
    }
}

std::vector<std::string> Reopen(const fs::path& folder, std::unique_ptr<engine::SqlitePrefs>& prefs) {
    std::vector<std::string> errors;
    prefs = engine::SqlitePrefs::Open(app::SaveFile(folder), [&](std::string_view line) { errors.emplace_back(line); });
    return errors;
}

TEST(SaveDataAttack, EveryDamagedProfilePlaysThroughAndKeepsWhatWasSound) {
    const attack::Budget budget = attack::BudgetFromEnvironment(kSuiteRounds);
    attack::Watchdog watchdog(kSecondsPerVariant);
    const auto& commands = app::ScriptCommands::Standard();
    const app::Script play = app::Script::Parse(kPlay, "attack", commands);
    for (int round = 0; round < budget.rounds; ++round) {
        const std::uint64_t seed = budget.firstSeed + static_cast<std::uint64_t>(round);
        attack::Rng rng(seed);
        attack::TempFolder profile("save-attack");
        WritePlayedProfile(profile.path);

        const bool valueAttack = rng.Chance(60);
        std::string what;
        if (valueAttack) {
            const std::string key = rng.Pick(kGameKeys);
            const std::string literal = HostileLiteral(rng);
            RunSql(app::SaveFile(profile.path), fmt::format("UPDATE prefs SET value = {} WHERE key = '{}'", literal, key));
            what = fmt::format("{} = {}", key, literal.substr(0, 40));
        } else {
            what = DamageFile(profile.path, rng);
        }
        const std::string variant = fmt::format("seed {}: {}", seed, what);
        watchdog.Arm(variant);

        try {
            app::SessionConfig config;
            config.seed = static_cast<std::uint32_t>(seed);
            config.profileFolder = profile.path;
            config.contentFolder = DICESIEGE_CONTENT_DIR;
            app::GameSession session(config);
            session.engine().log().echoErrors = false;
            app::RunScript(session, play, commands);
            session.Quit();
            if (valueAttack) {
                EXPECT_TRUE(session.unsavedKeys().empty()) << variant;
            }
            for (const auto& line : session.engine().log().lines())
                EXPECT_TRUE(attack::Printable(line.text)) << variant << ": " << line.text;
        } catch (const std::exception& e) {
            ADD_FAILURE() << variant << ": " << e.what();
        }

        std::unique_ptr<engine::SqlitePrefs> prefs;
        const std::vector<std::string> errors = Reopen(profile.path, prefs);
        if (valueAttack) {
            EXPECT_TRUE(errors.empty()) << variant << ": the game left a store that does not reopen: " << errors.front();
            EXPECT_EQ(prefs->Get(kSentinel), engine::PrefValue(std::string("kept"))) << variant;
        }
    }
}

}  // namespace
