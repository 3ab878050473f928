#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLockSuffix = ".lock";
constexpr const char* kJournalSuffix = "-journal";
constexpr const char* kSetAsideSuffix = ".damaged-";
constexpr mode_t kLockPermissions = 0600;
// Another program may read the store now and then: a backup, a file indexer, a player looking into it. A save waits
// that long for it to let go, and no longer, since the game stands still meanwhile. Once one save has waited in vain,
// the next ones wait less, still long enough for a reader that comes and goes, so that a reader that never lets go
// does not halt the game for the whole wait at every save.
constexpr int kBusyPatience = 3000;         // milliseconds
constexpr int kBusyPatienceWhenHeld = 1000; // milliseconds

// EXTRA also syncs the folder once the journal is gone, so that a power cut cannot undo a finished flush.
constexpr const char* kSetUp =
    "PRAGMA synchronous = EXTRA;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";

fs::path withSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A full disk or a busy file says nothing against the store itself, so neither costs the player their saves.
bool meansDamage(int status) {
    return status == SQLITE_NOTADB || status == SQLITE_CORRUPT || status == SQLITE_ERROR;
}

Settings::Failure failureOf(int status) {
    switch (status) {
        case SQLITE_FULL: return Settings::Failure::NoRoom;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Settings::Failure::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR: return Settings::Failure::NotWritable;
        default: return Settings::Failure::Refused;
    }
}

bool setAside(const fs::path& file) {
    std::error_code failure;
    fs::path refuge;
    for (int number = 1; refuge.empty() || fs::exists(refuge, failure); ++number) {
        refuge = withSuffix(file, kSetAsideSuffix + std::to_string(number));
    }
    fs::rename(file, refuge, failure);
    if (failure) return false;
    fs::rename(withSuffix(file, kJournalSuffix), withSuffix(refuge, kJournalSuffix), failure);
    log(fmt::format("The saved game cannot be read; it was set aside as {}", refuge.string()));
    return true;
}

} // namespace

/// Holds the save folder for this process. The system lets go of it however the process ends.
class Settings::FolderLock {
public:
    ~FolderLock() {
        if (_file >= 0) close(_file);
    }

    bool take(const fs::path& folder, std::string& error) {
        std::error_code failure;
        fs::create_directories(folder, failure);
        if (!failure && !openFile(folder)) failure.assign(errno, std::generic_category());
        if (failure) {
            error = fmt::format("The save folder {} cannot be written to: {}", folder.string(), failure.message());
            return false;
        }
        if (flock(_file, LOCK_EX | LOCK_NB) == 0) return true;
        error = fmt::format("Another copy of the game is using the save folder {}", folder.string());
        return false;
    }

private:
    bool openFile(const fs::path& folder) {
        if (access(folder.c_str(), W_OK) != 0) return false;
        const fs::path file = withSuffix(folder / kFileName, kLockSuffix);
        _file = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockPermissions);
        return _file >= 0;
    }

    int _file = -1;
};

/// The store's file. Every operation gives SQLite's status.
class Settings::Database {
public:
    ~Database() { close(); }

    int open(const fs::path& file) {
        const int status = sqlite3_open(file.c_str(), &_connection);
        if (status != SQLITE_OK) return status;
        waitWhenBusy(kBusyPatience);
        return execute(kSetUp);
    }

    void waitWhenBusy(int milliseconds) { sqlite3_busy_timeout(_connection, milliseconds); }

    void close() {
        sqlite3_close(_connection);
        _connection = nullptr;
    }

    int execute(const char* sql) { return sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr); }

    int execute(const char* sql, std::initializer_list<std::string_view> arguments) {
        const Statement statement = prepare(sql);
        if (!statement) return sqlite3_errcode(_connection);
        int position = 0;
        for (const std::string_view text : arguments) {
            sqlite3_bind_text64(statement.get(), ++position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        return finished(sqlite3_step(statement.get()));
    }

    int readAll(decltype(Settings::_values)& values) {
        const Statement statement = prepare("SELECT key, value FROM settings");
        if (!statement) return sqlite3_errcode(_connection);
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement.get())) == SQLITE_ROW) {
            values[column(statement, 0)] = column(statement, 1);
        }
        return finished(status);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static int finished(int status) { return status == SQLITE_DONE ? SQLITE_OK : status; }

    static std::string column(const Statement& statement, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), index)) : std::string();
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    sqlite3* _connection = nullptr;
};

std::unique_ptr<Settings> Settings::open(const fs::path& saveFolder, std::string& error) {
    std::unique_ptr<Settings> settings(new Settings(saveFolder));
    if (!settings->_lock->take(saveFolder, error) || !settings->load(error)) return nullptr;
    return settings;
}

bool Settings::ownsFile(std::string_view fileName) {
    // Some file systems do not tell capitals from small letters.
    return std::ranges::equal(fileName.substr(0, kFileName.size()), kFileName,
                              [](unsigned char letter, char ours) { return std::tolower(letter) == ours; });
}

Settings::Settings(fs::path folder)
    : _folder(std::move(folder)), _lock(std::make_unique<FolderLock>()), _database(std::make_unique<Database>()) {}

Settings::~Settings() {
    flush();
}

bool Settings::load(std::string& error) {
    const fs::path file = _folder / kFileName;
    const auto read = [&] {
        _values.clear();
        const int status = _database->open(file);
        return status == SQLITE_OK ? _database->readAll(_values) : status;
    };
    int status = read();
    if (meansDamage(status)) {
        _database->close();
        if (setAside(file)) status = read();
    }
    if (status == SQLITE_OK) return true;
    error = fmt::format("The saved game {} cannot be opened: {}", file.string(), sqlite3_errstr(status));
    return false;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    if (text == "true" || text == "false") return text == "true";
    return parseInt(text).value_or(fallback);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback) != 0;
}

void Settings::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _changedKeys.emplace(key);
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::erase(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
}

bool Settings::flush() {
    if (_changedKeys.empty()) return true;
    _database->waitWhenBusy(_failure == Failure::Busy ? kBusyPatienceWhenHeld : kBusyPatience);
    const int status = storeChanges();
    if (status != SQLITE_OK) {
        _database->execute("ROLLBACK");
        log(fmt::format("The game could not be saved in {}: {}", _folder.string(), sqlite3_errstr(status)));
        setFailure(failureOf(status));
        return false;
    }
    _changedKeys.clear();
    setFailure(Failure::None);
    return true;
}

Handle Settings::watchFailure(FailureWatcher watcher) {
    _failureWatcher = std::move(watcher);
    const int number = ++_watcherNumber;
    return Handle([this, number] {
        if (_watcherNumber == number) _failureWatcher = nullptr;
    });
}

void Settings::setFailure(Failure failure) {
    if (std::exchange(_failure, failure) != failure && _failureWatcher) _failureWatcher(failure);
}

int Settings::storeChanges() {
    int status = _database->execute("BEGIN IMMEDIATE");
    for (const std::string& key : _changedKeys) {
        if (status != SQLITE_OK) break;
        const auto found = _values.find(key);
        // Columns are named, as in reading: a store that another program made may hold them in another order.
        status = found == _values.end()
                     ? _database->execute("DELETE FROM settings WHERE key = ?", {key})
                     : _database->execute("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, found->second});
    }
    return status == SQLITE_OK ? _database->execute("COMMIT") : status;
}

} // namespace engine
