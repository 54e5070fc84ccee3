/*
 * Keeps a table of keys and values in memory and saves it to an SQLite file. The constructor loads
 * the whole table, and after that reads and changes touch only the memory. `set` and `erase` note
 * the changed keys, and `commit` writes just those in one transaction. A damaged file is renamed
 * and a new one begun, while any other failure to open ends in a `HostError`.
 */
#include "host/SqliteStore.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "host/HostError.h"
#include "host/Owned.h"

namespace host {
namespace {

// The message is a copy because SQLite's own text belongs to the connection, which may be closed
// by the time the error is caught.
struct DatabaseError {
    int code;
    std::string message;

    /// The statements are fixed, so a plain error means that the file holds other tables than ours.
    bool isDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
};

}  // namespace

/// A connection that runs statements and throws `DatabaseError`.
class SqliteStore::Database {
public:
    using Row = std::vector<std::string>;

    explicit Database(const std::string& path) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open(path.c_str(), &connection);
        // SQLite may hand over a connection even when opening fails. It is owned before the check,
        // so that `fail` can read the message and the connection still gets closed.
        _pConnection.reset(connection);
        if (result != SQLITE_OK) fail();
    }

    std::vector<Row> run(const char* sql, const Row& parameters = {}) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_pConnection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) fail();
        const Owned<sqlite3_stmt, sqlite3_finalize> statement(prepared);
        // SQLite counts parameters from 1.
        for (int index = 1; const std::string& text : parameters) {
            // `SQLITE_STATIC` makes no copy, which holds because `parameters` outlives the
            // statement.
            sqlite3_bind_text(prepared, index++, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        std::vector<Row> rows;
        int result = SQLITE_OK;
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(readRow(prepared));
        // The error is read while the statement still exists, before finalizing it can touch the
        // connection's state.
        if (result != SQLITE_DONE) fail();
        return rows;
    }

    // The result is ignored: SQLite may have rolled back by itself, or `BEGIN` may have failed.
    void rollBack() { sqlite3_exec(_pConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    /// Closing normally folds the write-ahead log into the file, which a damaged file must be spared.
    void writeOnClose(bool write) {
        // The option says "no checkpoint", hence the reversed value.
        sqlite3_db_config(_pConnection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, write ? 0 : 1, nullptr);
    }

private:
    static Row readRow(sqlite3_stmt* statement) {
        Row row(sqlite3_column_count(statement));
        for (int column = 0; std::string & text : row) {
            // Null for an empty value as well as for NULL, and both leave the text empty. The
            // explicit length keeps zero bytes within a value.
            if (const void* bytes = sqlite3_column_blob(statement, column)) {
                text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement, column));
            }
            ++column;
        }
        return row;
    }

    [[noreturn]] void fail() const {
        throw DatabaseError{sqlite3_errcode(_pConnection.get()), sqlite3_errmsg(_pConnection.get())};
    }

    Owned<sqlite3, sqlite3_close> _pConnection;
};

SqliteStore::SqliteStore(std::string path, platform::Diagnostics& diagnostics)
    : _strPath(std::move(path)), _diagnostics(diagnostics) {
    // Runs twice at most. Damage on the first try moves the file away, and the second try then
    // creates a new one. A second failure, or one such as a locked file, is thrown.
    for (bool firstTry = true; !_pDatabase; firstTry = false) {
        try {
            load();
        } catch (const DatabaseError& error) {
            if (!firstTry || !error.isDamage()) {
                throw HostError(fmt::format("cannot open the saved game {}: {}", _strPath, error.message));
            }
            _diagnostics.print(
                fmt::format("The saved game is damaged ({}). It is kept as {}; a new one begins.",
                            error.message, setAside()));
        }
    }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::load() {
    auto database = std::make_unique<Database>(_strPath);
    // Comes first, so that a failure in any later step closes the file without writing to it.
    database->writeOnClose(false);
    // A sound file answers with the single row "ok". The 1 stops the check at the first problem.
    if (database->run("PRAGMA integrity_check(1)") != std::vector<Database::Row>{{"ok"}}) {
        throw DatabaseError{SQLITE_CORRUPT, "it fails the integrity check"};
    }
    database->run("PRAGMA journal_mode = WAL");
    // With the write-ahead log, a power cut may lose the last commits but does not corrupt the
    // file.
    database->run("PRAGMA synchronous = NORMAL");
    database->run(
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    // `run` collects all rows before the loop starts, so a failed read leaves `_tValues` empty for
    // the second try.
    for (Database::Row& row : database->run("SELECT key, value FROM store")) {
        _tValues[row[0]] = std::move(row[1]);
    }
    database->writeOnClose(true);
    // Set last, since the constructor's loop takes a non-null pointer as success.
    _pDatabase = std::move(database);
}

std::string SqliteStore::setAside() {
    std::string kept;
    // Finds the first free number, so earlier damaged files are kept: with `.damaged-1` there,
    // this one becomes `.damaged-2`.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", _strPath, number);
    }
    // The log must keep the database's new name to belong to it. The database itself goes last, so
    // a failure before it leaves the saved game under its own name.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        std::filesystem::rename(_strPath + suffix, kept + suffix, error);
        // The two side files are often not there, which is fine.
        if (error && error != std::errc::no_such_file_or_directory) {
            throw HostError(fmt::format("cannot set the damaged {} aside: {}", _strPath, error.message()));
        }
    }
    return kept;
}

std::optional<std::string> SqliteStore::get(const std::string& key) const {
    const auto found = _tValues.find(key);
    if (found == _tValues.end()) return std::nullopt;
    return found->second;
}

void SqliteStore::set(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = _tValues.try_emplace(key);
    // An unchanged value causes no write. `isNew` matters for an empty value, which equals the
    // fresh entry but must still be saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _tChangedKeys.insert(key);
}

void SqliteStore::erase(const std::string& key) {
    // The key is noted although its value is gone, and `commit` takes that as a deletion.
    if (_tValues.erase(key) > 0) _tChangedKeys.insert(key);
}

void SqliteStore::commit() {
    if (_tChangedKeys.empty()) return;
    try {
        _pDatabase->run("BEGIN");
        for (const std::string& key : _tChangedKeys) {
            // Looks up the value as it is now, so several changes to one key make one write. A key
            // that was set and erased in between is deleted, which does no harm if it was never
            // stored.
            if (const auto value = get(key)) {
                _pDatabase->run("INSERT OR REPLACE INTO store VALUES (?, ?)", {key, *value});
            } else {
                _pDatabase->run("DELETE FROM store WHERE key = ?", {key});
            }
        }
        _pDatabase->run("COMMIT");
        // Cleared only after the commit has succeeded. After a failure the keys stay, and the next
        // `commit` writes them all again.
        _tChangedKeys.clear();
        if (std::exchange(_bFailing, false)) _diagnostics.print("The game is being saved again.");
    } catch (const DatabaseError& error) {
        _pDatabase->rollBack();
        // Only the first failure in a row is printed, and the next success announces the recovery.
        if (std::exchange(_bFailing, true)) return;
        _diagnostics.print(fmt::format("The game cannot be saved to {}: {}.", _strPath, error.message));
    }
}

}  // namespace host
