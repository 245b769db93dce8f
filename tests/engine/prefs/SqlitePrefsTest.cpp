// The save data file: values and their types survive a reopen, and whatever else sits where the
// save data should be is kept aside with one error line while a fresh store takes its place.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/prefs/SqlitePrefs.h"
#include "PrefsFiles.h"

using namespace engine;
using namespace prefs_test;
namespace fs = std::filesystem;

namespace {

/// Same type and same bits: NaN matches NaN, -0 does not match 0.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // The type is part of the value, so int 3 and float 3 differ. Settling this first also means
    // the `std::get` below can't throw.
    if (a.index() != b.index()) return false;
    // With ==, NaN would differ from itself and -0 would equal 0, so floats are compared by their
    // bits.
    if (auto* f = std::get_if<float>(&a)) return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

/// Runs SQL on a database file outside the store, as another program (or a hand edit) would.
void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // The message is null when nothing went wrong, and SQLite owns its memory, so the text is
    // copied before it is freed.
    std::string text = message ? message : "";
    sqlite3_free(message);
    // Closed before the result is checked, so a failing statement doesn't leave a second
    // connection open on the file.
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << text;
}

/// A real save holding enough values to span several pages, closed cleanly.
void WriteRealSave(const fs::path& file) {
    // Any line from the store fails the test here, since a save that starts out damaged would
    // spoil the case built on it.
    auto prefs = SqlitePrefs::Open(file, [](std::string_view line) { ADD_FAILURE() << line; });
    // About 30,000 characters of text. The letter follows the key number, so key1 holds b's, key2
    // holds c's and key26 is back at a's.
    for (int i = 0; i < 300; ++i) prefs->Set("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
}

class SqlitePrefsTest : public ::testing::Test {
protected:
    // Reads `file` at the time of the call, so a test can point it elsewhere first. The sink
    // writes into this fixture's `errors`, so the store must not outlive the fixture.
    std::unique_ptr<SqlitePrefs> Open() {
        return SqlitePrefs::Open(file, [this](std::string_view line) { errors.emplace_back(line); });
    }
    TempFolder folder;
    fs::path file = folder.path / "profile" / "prefs.sqlite";  // the folder does not exist yet
    std::vector<std::string> errors;
};

TEST_F(SqlitePrefsTest, EveryValueComesBackWithItsTypeAfterReopen) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row is a value that a careless store would change: 3.0f could come back as an int, and
    // the text with a nul could end at "a", which is why its length of 3 is given. The last row
    // holds SQL in both key and value, which must be stored as plain text.
    const std::vector<std::pair<std::string, PrefValue>> cases = {
        {"CurrentLevel", std::int32_t{5}},
        {"currentlevel", std::int32_t{6}},  // keys are case-sensitive
        {"lowest", std::numeric_limits<std::int32_t>::min()},
        {"highest", std::numeric_limits<std::int32_t>::max()},
        {"TotalPlayTime", 1234.567f},
        {"whole float", 3.0f},
        {"negative zero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"not a number", nan},
        {"smallest", std::numeric_limits<float>::denorm_min()},
        {"DeckParsed", std::string("Warrior:Archer:Cannon")},
        {"empty text", std::string()},
        {"unicode", std::string("d\xC3\xA9 \xF0\x9F\x8E\xB2")},
        {"embedded nul", std::string("a\0b", 3)},
        {"long text", std::string(200000, 'x')},
        {"", std::int32_t{7}},
        {"x'); DROP TABLE prefs; --", std::string("'; DELETE FROM prefs; --")},
    };
    {
        // Lives in its own block so that the store is closed before the file is opened again.
        auto prefs = Open();
        for (const auto& [key, value] : cases) prefs->Set(key, value);
        for (const auto& [key, value] : cases) EXPECT_TRUE(SameValue(*prefs->Get(key), value)) << "before reopen: " << key;
    }
    auto prefs = Open();
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto all = prefs->All();
    // Equal counts show that no two keys were merged, such as the two spellings of CurrentLevel,
    // and that nothing extra was stored.
    EXPECT_EQ(all.size(), cases.size());
    for (const auto& [key, value] : cases) {
        ASSERT_TRUE(all.count(key)) << key;
        EXPECT_TRUE(SameValue(all.at(key), value)) << "after reopen: " << key;
    }
}

TEST_F(SqlitePrefsTest, TheLatestWriteWinsWithItsType) {
    {
        auto prefs = Open();
        prefs->Set("a", std::int32_t{3});
        prefs->Set("b", std::int32_t{3});
        // The same number with another type. The write must still go through, as GetInt and
        // GetFloat below tell the two apart.
        prefs->Set("b", 3.0f);
        prefs->Set("c", 2.5f);
        prefs->Set("c", std::string("2.5"));
        prefs->Set("gone", std::int32_t{1});
        prefs->Remove("gone");
        // Removing a key that doesn't exist is no error; `errors` must still be empty at the end.
        prefs->Remove("never there");
    }
    // The temporary store closes at the end of this statement, before the next one opens the file.
    EXPECT_EQ(Open()->All().count("gone"), 0u) << "a removed key stays removed on disk";
    // Read through the game's facade: an int stored is no float to it, so the default comes back.
    EngineConfig config;
    // The engine takes over the store, and the static Prefs calls below read from it.
    config.prefs = Open();
    Engine engine(std::move(config));
    EXPECT_EQ(Prefs::GetInt("a", -1), 3);
    EXPECT_EQ(Prefs::GetFloat("a", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetFloat("b", -1.0f), 3.0f);
    EXPECT_EQ(Prefs::GetInt("b", -1), -1);
    EXPECT_EQ(Prefs::GetString("c", "none"), "2.5");
    EXPECT_EQ(Prefs::GetFloat("c", -1.0f), -1.0f);
    EXPECT_TRUE(errors.empty());
}

struct DamageCase {
    const char* name;
    // Gets the path as an argument because each case runs in a folder of its own.
    std::function<void(const fs::path& file)> make;  // leaves something that is not our save there
    const char* reason;                         // part of the error line
};

TEST_F(SqlitePrefsTest, ADamagedOrForeignFileIsKeptAsideWithOneErrorLineAndAFreshStoreWorks) {
    const std::vector<DamageCase> cases = {
        {"garbage bytes", [](const fs::path& at) {
             fs::create_directories(at.parent_path());
             std::string bytes;
             for (int i = 0; i < 500; ++i) bytes += "these are not the save data\n";
             WriteBytes(at, bytes);
         }, "is not a readable SQLite database"},
        {"truncated save", [](const fs::path& at) {
             WriteRealSave(at);
             // The header at the start survives, but the file is now shorter than the database it
             // describes.
             fs::resize_file(at, fs::file_size(at) / 2);
         }, "is not a readable SQLite database"},
        {"page overwritten", [](const fs::path& at) {
             WriteRealSave(at);
             std::string bytes = ReadBytes(at);
             // Touches only the second 4096-byte page. The header in the first stays intact, so
             // the file still opens as a database and the integrity check has to find the damage.
             for (size_t i = 4096 + 8; i < 4096 + 200; ++i) bytes[i] = '\xA5';
             WriteBytes(at, bytes);
         }, "failed its integrity check"},
        {"another program's database", [](const fs::path& at) {
             fs::create_directories(at.parent_path());
             // A perfectly healthy database, refused only for what it contains.
             RunSql(at, "CREATE TABLE highscores (name TEXT, score INTEGER); INSERT INTO highscores VALUES ('ann', 3);");
         }, "is a SQLite database of another program"},
        {"save table of another layout", [](const fs::path& at) {
             WriteRealSave(at);
             // The table name matches but the columns don't, so the name alone is not enough to
             // accept a file.
             RunSql(at, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT, value TEXT, extra TEXT NOT NULL);");
         }, "has a save data table of another layout"},
        {"unknown layout version", [](const fs::path& at) {
             WriteRealSave(at);
             // `user_version` is a number SQLite keeps in the file for the application's own use.
             // The table itself is unchanged here.
             RunSql(at, "PRAGMA user_version = 2;");
         }, "has save data of unknown layout version 2"},
        {"a trigger that empties the table on the first write", [](const fs::path& at) {
             WriteRealSave(at);
             // The save table and its rows are still in order. Only a look at the other objects in
             // the schema reveals the trigger.
             RunSql(at, "CREATE TRIGGER wipe AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; END;");
         }, "holds other objects beside the save data table (trigger \"wipe\")"},
        {"a view and another table", [](const fs::path& at) {
             WriteRealSave(at);
             // Both extra objects must be named in the one error line.
             RunSql(at, "CREATE TABLE extra (a); CREATE VIEW coins AS SELECT * FROM prefs;");
         }, "(table \"extra\", view \"coins\")"},
        {"an index", [](const fs::path& at) {
             WriteRealSave(at);
             RunSql(at, "CREATE INDEX byvalue ON prefs (value);");
         }, "(index \"byvalue\")"},
        {"the table with a constraint of its own", [](const fs::path& at) {
             WriteRealSave(at);
             // The CHECK would turn away ordinary writes such as CurrentLevel = 2, so matching key
             // and value columns don't make the table usable.
             RunSql(at, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY CHECK (value < 0))"
                        " STRICT, WITHOUT ROWID;");
         }, "has a save data table of another layout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder caseFolder;
        // Replaces the fixture's path, which Open() reads. With a new folder for each case, the
        // suffix .damaged-1 is free every time.
        file = caseFolder.path / "prefs.sqlite";
        c.make(file);
        errors.clear();
        // Taken after the damage and before the store sees the file, to prove below that the kept
        // copy is the same byte for byte.
        const std::string original = ReadBytes(file);
        const fs::path kept = WithSuffix(file, ".damaged-1");

        auto prefs = Open();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("kept aside as \"" + kept.string() + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << "one line: " << errors[0];
        EXPECT_EQ(ReadBytes(kept), original);

        EXPECT_TRUE(prefs->All().empty());
        prefs->Set("CurrentLevel", std::int32_t{2});
        // Closes the store first. Assigning Open() directly would open the file a second time
        // while the old store still held it.
        prefs.reset();
        prefs = Open();
        // Still the one line from the first opening: the replacement store is accepted as a proper
        // save.
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_TRUE(SameValue(*prefs->Get("CurrentLevel"), std::int32_t{2}));
    }
}

TEST_F(SqlitePrefsTest, AValueThatIsNoIntFloatOrStringResetsOnlyItsKeyWithOneLine) {
    // Each row changes key1 to something SQLite can hold but the store has no type for: 1e39 is
    // above the largest float, about 3.4e38, and 8589934592 is 2 to the power of 33.
    const std::pair<const char*, const char*> cases[] = {
        {"UPDATE prefs SET value = 1e39 WHERE key = 'key1'", "the number 1e+39 is beyond the float range"},
        {"UPDATE prefs SET value = 8589934592 WHERE key = 'key1'", "the integer 8589934592 is beyond 32 bits"},
        {"UPDATE prefs SET value = x'00ff' WHERE key = 'key1'", "a blob of 2 bytes"},
    };
    for (const auto& [damage, what] : cases) {
        SCOPED_TRACE(damage);
        TempFolder caseFolder;
        file = caseFolder.path / "prefs.sqlite";
        WriteRealSave(file);
        RunSql(file, damage);
        errors.clear();

        auto prefs = Open();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Save data \"" + file.string() + "\" held a value under key \"key1\""), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(what), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("that key was reset and every other value was kept"), std::string::npos) << errors[0];
        EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-1"))) << "the store is not set aside";
        auto all = prefs->All();
        // The 300 saved keys less key1.
        EXPECT_EQ(all.size(), 299u);
        EXPECT_FALSE(all.contains("key1"));
        EXPECT_TRUE(SameValue(all.at("key2"), std::string(100, 'c')));

        prefs.reset();
        errors.clear();
        // A second opening finds neither the key nor a reason to complain, so the reset was
        // written to the file and not just made in memory.
        EXPECT_FALSE(Open()->Get("key1").has_value());
        EXPECT_TRUE(errors.empty()) << "the key was removed from the file: " << errors.front();
    }
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsUsedAsAFreshStore) {
    // What a run stopped between creating the file and its first write leaves behind.
    fs::create_directories(file.parent_path());
    // SQLite takes a file of zero bytes for an empty database, so this must not be treated as
    // damage.
    WriteBytes(file, "");
    // Writes and closes in one statement, so the next line reads the value back from disk.
    Open()->Set("NbOfRoll", std::int32_t{1});
    EXPECT_TRUE(SameValue(*Open()->Get("NbOfRoll"), std::int32_t{1}));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(fs::exists(WithSuffix(file, ".damaged-1")));
}

TEST_F(SqlitePrefsTest, EarlierKeptFilesAreNeverOverwritten) {
    fs::create_directories(file.parent_path());
    WriteBytes(WithSuffix(file, ".damaged-1"), "first");
    // Only the log of number 2 exists, yet that number counts as taken. Otherwise, setting aside
    // the new file with its own log would overwrite this one.
    WriteBytes(WithSuffix(file, ".damaged-2-wal"), "second's log");
    WriteBytes(file, std::string(3000, '?'));
    // The log has to move along with its database and get the same number, 3.
    WriteBytes(WithSuffix(file, "-wal"), "its log");

    auto prefs = Open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(".damaged-3\""), std::string::npos) << errors[0];
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-1")), "first");
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-2-wal")), "second's log");
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-3")), std::string(3000, '?'));
    EXPECT_EQ(ReadBytes(WithSuffix(file, ".damaged-3-wal")), "its log");
}

TEST_F(SqlitePrefsTest, WithoutSinkTheRunningEnginesLogHearsOfDamage) {
    fs::create_directories(file.parent_path());
    WriteBytes(file, std::string(3000, '?'));
    Engine engine;
    engine.log().echoErrors = false;
    // No sink is passed, so the error has to reach the log of the engine that is running.
    auto prefs = SqlitePrefs::Open(file);
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_EQ(engine.log().lines()[0].level, LogLevel::Error);
    EXPECT_NE(engine.log().lines()[0].text.find("kept aside"), std::string::npos);
}

TEST_F(SqlitePrefsTest, AFolderThatCannotBeMadeLeavesAStoreInMemory) {
    fs::create_directories(folder.path);
    // A plain file already has the folder's name, so the folder can't be created.
    WriteBytes(folder.path / "profile", "a file where the folder should be");
    auto prefs = Open();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be created"), std::string::npos) << errors[0];
    prefs->Set("totalCoins", std::int32_t{40});
    prefs->Set("totalCoins", std::int32_t{45});
    // The later value is read back although there is no file behind it.
    EXPECT_TRUE(SameValue(*prefs->Get("totalCoins"), std::int32_t{45}));
    EXPECT_EQ(errors.size(), 1u);  // opening said it all
}

TEST_F(SqlitePrefsTest, AFileRemovedDuringTheRunIsReportedOnceAndValuesStayReadable) {
    auto prefs = Open();
    prefs->Set("NbOfRoll", std::int32_t{1});
    // Taken away while the store has them open. On POSIX systems the open handles go on working,
    // so writes could seem to succeed in a file nobody can find again; the store has to notice the
    // loss itself.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(file, suffix));

    prefs->Set("NbOfRoll", std::int32_t{2});
    prefs->Set("totalCoins", std::int32_t{9});
    // Two writes were refused, but the same trouble is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("could not be written (the file was moved or removed)"), std::string::npos) << errors[0];
    EXPECT_TRUE(SameValue(*prefs->Get("NbOfRoll"), std::int32_t{2}));
    EXPECT_TRUE(SameValue(*prefs->Get("totalCoins"), std::int32_t{9}));
}

}  // namespace
