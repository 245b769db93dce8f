#pragma once
// SqlitePrefs: the save data on disk, one SQLite file in the player's data folder.
//
// Promises: every Set is committed before it returns (autocommit, write-ahead log), so killing the
// process at any moment loses no write that had returned. Each value keeps its type: an int is read
// back as an int, a float as the same float bit for bit (NaN included), a string byte for byte.
// Reads come from an in-memory copy loaded at open and kept in step with every write.
//
// Never: it never throws, never crashes and never deletes a file. A file that does not hold our
// save data (garbage, a truncated or damaged database, another program's database, our table
// beside anything else: a trigger, a view, an index, another table) is renamed aside to
// "<name>.damaged-N" with its companions and a fresh store starts in its place. A sound file with
// one value that is no int, float or string (an integer beyond 32 bits, a number beyond the float
// range, a blob) loses that key alone: it is removed with one error line naming it. When the
// disk refuses a write, the value stays in memory for the run and one error line says it was not
// saved; unsaved values are written again as soon as a later write succeeds, and Flush (at quit)
// makes a last attempt. Another program's lock on the file is waited for (kWriteWait by a write
// of the game, kFlushWait by Flush); a write refused for want of space folds the write-ahead log
// into the database, which empties the log, and is tried once more.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefs final : public PrefsBackend {
public:
    /// Receives each problem with the save data as one line naming the file.
    using ErrorSink = std::function<void(std::string_view line)>;

    /// Opens the store in `file`, creating it and its folders when absent. Never fails: when the
    /// file cannot be used at all, the store keeps values in memory and `onError` hears why.
    static std::unique_ptr<SqlitePrefs> Open(const std::filesystem::path& file, ErrorSink onError = ReportToLog);
    /// The default sink: the running engine's log, or stderr while no engine runs (at start-up the
    /// store is opened before the engine that will own it).
    static void ReportToLog(std::string_view line);

    ~SqlitePrefs() override;
    SqlitePrefs(const SqlitePrefs&) = delete;
    SqlitePrefs& operator=(const SqlitePrefs&) = delete;

    /// How long a write waits for another program to release the file: a few frames at most,
    /// and not at all while earlier values wait to be saved (the game would stall at every write).
    static constexpr int kWriteWaitMilliseconds = 250;
    /// How long the last attempt at quit waits: nothing is played any more.
    static constexpr int kFlushWaitMilliseconds = 5000;

    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, const PrefValue& value) override;
    void Remove(const std::string& key) override;
    std::map<std::string, PrefValue> All() const override { return _values; }
    std::vector<std::string> Flush() override;

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    struct Problem;

    SqlitePrefs(std::filesystem::path file, ErrorSink onError);

    void Start();
    /// Opens `_file` and loads it; a problem says whether the file is damaged or merely unusable.
    std::optional<Problem> TryOpen();
    /// Removes a key whose stored value cannot be read back, and says so.
    void ResetDamagedKey(const std::string& key, const std::string& what);
    /// Renames the file and its companions to the first free "<name>.damaged-N"; returns that name.
    std::filesystem::path MoveAside(std::string& failure) const;

    /// Writes one value through the prepared statement; the failure text, or none when committed.
    /// A write refused for want of space is tried again once the write-ahead log is folded in.
    std::optional<std::string> Write(const std::string& key, const PrefValue& value);
    /// One attempt of Write; the SQLite result code.
    int WriteOnce(const std::string& key, const PrefValue& value);
    /// Writes the values an earlier failure left in memory only.
    void CatchUp();
    void ReportWriteFailure(const std::string& reason);
    void Report(std::string line) const;

    std::filesystem::path _file;
    ErrorSink _onError;
    std::map<std::string, PrefValue> _values;
    std::set<std::string> _unsaved;  // keys whose latest value is in memory only
    bool _reportedWriteFailure = false;
    // The connection outlives its statement: members are destroyed in reverse order.
    std::unique_ptr<sqlite3, DbCloser> _db;
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> _upsert;  // null: memory only
};

}  // namespace engine
