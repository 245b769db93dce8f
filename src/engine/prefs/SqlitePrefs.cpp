#include "engine/prefs/SqlitePrefs.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Engine.h"
#include "engine/core/Printable.h"

namespace engine {

namespace fs = std::filesystem;

// The file's layout. Values keep their SQLite storage class, which is their type: INTEGER holds an
// int32, REAL a float (exact: every float is a double), TEXT a string. SQLite cannot store a NaN
// REAL, so a NaN float is stored as NULL. The application id marks the file as ours; the user
// version numbers the layout.
namespace {
constexpr int kApplicationId = 0x44536750;  // "DSgP"
constexpr int kLayoutVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY) STRICT, WITHOUT ROWID";
// A file of ours holds this one table and nothing else: a trigger, a view, an index or another
// table would act behind every write (an AFTER UPDATE trigger could empty the table).
constexpr const char* kOtherObjectsQuery =
    "SELECT group_concat(type || ' \"' || name || '\"', ', ') FROM sqlite_schema"
    " WHERE NOT (type = 'table' AND name = 'prefs')";
constexpr const char* kTableQuery = "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'";
constexpr const char* kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
// The files SQLite may keep beside the database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) { return fs::path(file.string() + suffix); }

/// Whether something (even a dangling link or an unreadable entry) already has this name.
bool Taken(const fs::path& file) {
    std::error_code ec;
    return fs::symlink_status(file, ec).type() != fs::file_type::not_found;
}

/// The first row's first column of a query, or the code that stopped it.
struct Scalar {
    int code = SQLITE_OK;
    std::int64_t number = 0;
    std::string text;
};

Scalar QueryScalar(sqlite3* db, const char* sql) {
    Scalar result;
    sqlite3_stmt* raw = nullptr;
    result.code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (result.code != SQLITE_OK) return result;
    result.code = sqlite3_step(raw);
    if (result.code == SQLITE_ROW) {
        result.number = sqlite3_column_int64(raw, 0);
        if (auto* text = sqlite3_column_text(raw, 0)) {
            result.text.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
        }
    }
    sqlite3_finalize(raw);
    return result;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    auto* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return {reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

/// Turns a stored value back into a PrefValue; none when it cannot be one of ours.
std::optional<PrefValue> ReadValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            std::int64_t v = sqlite3_column_int64(statement, column);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                return std::nullopt;
            }
            return PrefValue(static_cast<std::int32_t>(v));
        }
        case SQLITE_FLOAT: {
            // Ours are exact floats; a hand-edited double is rounded, one beyond float range refused.
            double v = sqlite3_column_double(statement, column);
            if (std::isfinite(v) && std::fabs(v) > static_cast<double>(FLT_MAX)) return std::nullopt;
            return PrefValue(static_cast<float>(v));
        }
        case SQLITE_TEXT: return PrefValue(ColumnText(statement, column));
        case SQLITE_NULL: return PrefValue(std::numeric_limits<float>::quiet_NaN());
        default: return std::nullopt;  // a blob: not something we write
    }
}

/// What a stored value that ReadValue refused is, for the error line.
std::string Unreadable(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return fmt::format("the integer {} is beyond 32 bits", sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return fmt::format("the number {} is beyond the float range", sqlite3_column_double(statement, column));
        default: return fmt::format("a blob of {} bytes", sqlite3_column_bytes(statement, column));
    }
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
}  // namespace

struct SqlitePrefs::Problem {
    bool damaged;        // the file holds something other than sound save data
    std::string reason;  // completes "Save data "<file>" ..."
};

void SqlitePrefs::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePrefs::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void SqlitePrefs::ReportToLog(std::string_view line) {
    if (Engine::HasCurrent()) {
        Log::Error(line);
    } else {
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
    }
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const fs::path& file, ErrorSink onError) {
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(file, std::move(onError)));
    store->Start();
    return store;
}

SqlitePrefs::SqlitePrefs(fs::path file, ErrorSink onError)
    : _file(std::move(file)), _onError(onError ? std::move(onError) : ErrorSink(ReportToLog)) {}

// Error lines stay one printable line even when SQLite's text about a damaged file or a key holds
// line breaks or bytes that are no text.
void SqlitePrefs::Report(std::string line) const { _onError(Printable(line)); }

SqlitePrefs::~SqlitePrefs() = default;

void SqlitePrefs::Start() {
    const std::string name = _file.string();
    std::error_code ec;
    if (_file.has_parent_path()) fs::create_directories(_file.parent_path(), ec);
    if (ec) {
        Report(fmt::format("Save data folder \"{}\" could not be created ({}); this run's values will not be saved.",
                           _file.parent_path().string(), ec.message()));
        return;
    }

    std::optional<Problem> problem = TryOpen();
    if (!problem) return;
    if (!problem->damaged) {
        Report(fmt::format("Save data \"{}\" could not be opened ({}); this run's values will not be saved.", name,
                           problem->reason));
        return;
    }

    std::string failure;
    fs::path kept = MoveAside(failure);
    if (kept.empty()) {
        Report(fmt::format("Save data \"{}\" {}, and {}; it was left in place and this run's values will not be saved.",
                           name, problem->reason, failure));
        return;
    }
    std::optional<Problem> fresh = TryOpen();
    if (!fresh) {
        Report(fmt::format("Save data \"{}\" {}; it was kept aside as \"{}\" and a fresh store was started.", name,
                           problem->reason, kept.string()));
    } else {
        Report(fmt::format("Save data \"{}\" {}; it was kept aside as \"{}\", but a fresh store could not be "
                           "started ({}); this run's values will not be saved.",
                           name, problem->reason, kept.string(), fresh->reason));
    }
}

std::optional<SqlitePrefs::Problem> SqlitePrefs::TryOpen() {
    sqlite3* raw = nullptr;
    int code = sqlite3_open_v2(_file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _db.reset(raw);  // a failed open may still hand back a handle to close
    sqlite3* db = raw;
    auto fail = [&](bool damaged, std::string reason) {
        _upsert.reset();
        _db.reset();
        return std::optional<Problem>(Problem{damaged, std::move(reason)});
    };
    auto failWith = [&](int c) {
        if (IsDamage(c)) return fail(true, fmt::format("is not a readable SQLite database ({})", sqlite3_errmsg(db)));
        return fail(false, db ? sqlite3_errmsg(db) : sqlite3_errstr(c));
    };
    if (code != SQLITE_OK) return failWith(code);
    sqlite3_extended_result_codes(db, 1);
    // Until the file is known to be ours, closing must neither fold a leftover write-ahead log into
    // it nor remove that log: a file we keep aside stays exactly as we found it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Scalar objects = QueryScalar(db, "SELECT count(*) FROM sqlite_schema");
    if (objects.code != SQLITE_ROW) return failWith(objects.code);
    if (objects.number == 0) {
        // A new file, or an empty one left by a run stopped before its first write: nothing to keep.
        std::string create = fmt::format("BEGIN; {}; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT;",
                                         kCreateTable, kApplicationId, kLayoutVersion);
        code = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return failWith(code);
    } else {
        Scalar id = QueryScalar(db, "PRAGMA application_id");
        if (id.code != SQLITE_ROW) return failWith(id.code);
        if (id.number != kApplicationId) return fail(true, "is a SQLite database of another program");
        Scalar version = QueryScalar(db, "PRAGMA user_version");
        if (version.code != SQLITE_ROW) return failWith(version.code);
        if (version.number != kLayoutVersion) {
            return fail(true, fmt::format("has save data of unknown layout version {}", version.number));
        }
        Scalar others = QueryScalar(db, kOtherObjectsQuery);
        if (others.code != SQLITE_ROW) return failWith(others.code);
        if (!others.text.empty())
            return fail(true, fmt::format("holds other objects beside the save data table ({})", others.text));
        Scalar table = QueryScalar(db, kTableQuery);
        if (table.code != SQLITE_ROW && table.code != SQLITE_DONE) return failWith(table.code);
        if (table.text != kCreateTable) return fail(true, "has a save data table of another layout");
        Scalar check = QueryScalar(db, "PRAGMA integrity_check(1)");
        if (check.code != SQLITE_ROW) return failWith(check.code);
        if (check.text != "ok") return fail(true, fmt::format("failed its integrity check ({})", check.text));
    }

    std::map<std::string, PrefValue> values;
    std::vector<std::pair<std::string, std::string>> damaged;  // key, what it held
    sqlite3_stmt* rawRows = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rawRows, nullptr);
    if (code != SQLITE_OK) return failWith(code);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> rows(rawRows);
    while ((code = sqlite3_step(rawRows)) == SQLITE_ROW) {
        std::string key = ColumnText(rawRows, 0);
        std::optional<PrefValue> value = ReadValue(rawRows, 1);
        if (!value) {
            // One bad value costs that key alone: the player's other values are sound.
            damaged.emplace_back(std::move(key), Unreadable(rawRows, 1));
            continue;
        }
        values.insert_or_assign(std::move(key), std::move(*value));
    }
    if (code != SQLITE_DONE) return failWith(code);
    rows.reset();

    // The write-ahead log makes each commit one append, and NORMAL syncing skips the flush to disk:
    // a killed process loses nothing committed, only a power cut could.
    Scalar mode = QueryScalar(db, "PRAGMA journal_mode = WAL");
    if (mode.code != SQLITE_ROW) return failWith(mode.code);
    code = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failWith(code);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    sqlite3_stmt* rawUpsert = nullptr;
    code = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &rawUpsert, nullptr);
    if (code != SQLITE_OK) return failWith(code);
    _upsert.reset(rawUpsert);
    _values = std::move(values);
    for (const auto& [key, what] : damaged) ResetDamagedKey(key, what);
    return std::nullopt;
}

void SqlitePrefs::ResetDamagedKey(const std::string& key, const std::string& what) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(_db.get(), kDeleteKey, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> remove(raw);
    if (code == SQLITE_OK) code = sqlite3_bind_text64(raw, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK) code = sqlite3_step(raw);
    // Not removed from the file (a read-only disk), the key still reads as absent and its next
    // write replaces the value.
    const std::string removed = code == SQLITE_DONE ? std::string("was reset")
                                                    : fmt::format("reads as absent (it could not be removed: {})",
                                                                  sqlite3_errmsg(_db.get()));
    Report(fmt::format("Save data \"{}\" held a value under key \"{}\" that is no int, float or string ({}); that key "
                       "{} and every other value was kept.",
                       _file.string(), key, what, removed));
}

fs::path SqlitePrefs::MoveAside(std::string& failure) const {
    for (int n = 1;; ++n) {
        fs::path kept = WithSuffix(_file, ".damaged-" + std::to_string(n));
        bool free = !Taken(kept);
        for (const char* companion : kCompanions) free = free && !Taken(WithSuffix(kept, companion));
        if (!free) continue;  // an earlier kept file is never overwritten

        std::error_code ec;
        fs::rename(_file, kept, ec);
        if (ec) {
            failure = fmt::format("it could not be moved aside ({})", ec.message());
            return {};
        }
        for (const char* companion : kCompanions) {
            fs::path from = WithSuffix(_file, companion);
            if (!Taken(from)) continue;
            fs::rename(from, WithSuffix(kept, companion), ec);
            if (ec) {
                // A fresh store beside a leftover log would read that log back: stay in memory.
                failure = fmt::format("it was moved to \"{}\" but its companion \"{}\" could not be ({})",
                                      kept.string(), from.string(), ec.message());
                return {};
            }
        }
        return kept;
    }
}

std::optional<PrefValue> SqlitePrefs::Get(const std::string& key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

void SqlitePrefs::Remove(const std::string& key) {
    if (!_values.erase(key)) return;
    _unsaved.erase(key);
    if (!_upsert) return;  // memory only
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(_db.get(), kDeleteKey, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> remove(raw);
    if (code == SQLITE_OK) code = sqlite3_bind_text64(raw, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK) code = sqlite3_step(raw);
    if (code != SQLITE_DONE)
        Report(fmt::format("Save data \"{}\": the key \"{}\" could not be removed ({}); it comes back at the next start",
                           _file.string(), key, sqlite3_errmsg(_db.get())));
}

void SqlitePrefs::Set(const std::string& key, const PrefValue& value) {
    _values.insert_or_assign(key, value);
    if (!_upsert) {
        _unsaved.insert(key);  // memory only: opening said so already
        return;
    }
    sqlite3_busy_timeout(_db.get(), _unsaved.empty() ? kWriteWaitMilliseconds : 0);
    if (auto failure = Write(key, value)) {
        _unsaved.insert(key);
        ReportWriteFailure(*failure);
        return;
    }
    _unsaved.erase(key);
    CatchUp();
}

std::vector<std::string> SqlitePrefs::Flush() {
    if (_upsert && !_unsaved.empty()) {
        sqlite3_busy_timeout(_db.get(), kFlushWaitMilliseconds);
        CatchUp();
    }
    return {_unsaved.begin(), _unsaved.end()};
}

std::optional<std::string> SqlitePrefs::Write(const std::string& key, const PrefValue& value) {
    sqlite3* db = _db.get();
    // SQLite goes on writing into a file that was deleted or renamed, where nothing would find it.
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        return std::string("the file was moved or removed");
    }
    int code = WriteOnce(key, value);
    if (code == SQLITE_DONE) return std::nullopt;
    std::string failure = sqlite3_errmsg(db);
    const int primary = code & 0xff;
    if (primary != SQLITE_FULL && primary != SQLITE_IOERR) return failure;
    // The log grows by a page at every write and is folded into the database only now and then;
    // on a nearly full disk, folding it in now (which empties it) makes room for the write.
    if (sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) return failure;
    if (WriteOnce(key, value) == SQLITE_DONE) return std::nullopt;
    return std::string(sqlite3_errmsg(db));
}

int SqlitePrefs::WriteOnce(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* upsert = _upsert.get();
    int code = sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK) {
        code = std::visit(
            [upsert](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    return sqlite3_bind_int(upsert, 2, v);
                } else if constexpr (std::is_same_v<T, float>) {
                    if (std::isnan(v)) return sqlite3_bind_null(upsert, 2);
                    return sqlite3_bind_double(upsert, 2, static_cast<double>(v));
                } else {
                    return sqlite3_bind_text64(upsert, 2, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
                }
            },
            value);
    }
    // A refused binding leaves NULL in its place, which must not be stored.
    if (code == SQLITE_OK) code = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return code;
}

void SqlitePrefs::CatchUp() {
    while (!_unsaved.empty()) {
        auto it = _unsaved.begin();
        if (auto failure = Write(*it, _values.at(*it))) {
            ReportWriteFailure(*failure);
            return;
        }
        _unsaved.erase(it);
    }
    _reportedWriteFailure = false;  // all on disk again: the next failure is news
}

void SqlitePrefs::ReportWriteFailure(const std::string& reason) {
    if (_reportedWriteFailure) return;
    _reportedWriteFailure = true;
    Report(fmt::format("Save data \"{}\" could not be written ({}); values are kept for this run but are not "
                       "saved until a later write succeeds.",
                       _file.string(), reason));
}

}  // namespace engine
