#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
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
// SQLite's extended statuses keep the general one in their low byte.
constexpr int kGeneralStatus = 0xff;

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
    const int general = status & kGeneralStatus;
    return general == SQLITE_NOTADB || general == SQLITE_CORRUPT || general == SQLITE_ERROR;
}

bool canWrite(const fs::path& path) {
    return access(path.c_str(), W_OK) == 0;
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

    Failure take(const fs::path& folder, std::string& error) {
        std::error_code failure;
        fs::create_directories(folder, failure);
        if (!failure && !openFile(folder)) failure.assign(errno, std::generic_category());
        if (failure) {
            error = fmt::format("The save folder {} cannot be written to: {}", folder.string(), failure.message());
            return Failure::NotWritable;
        }
        if (flock(_file, LOCK_EX | LOCK_NB) == 0) return Failure::None;
        // Without the lock the file is not ours to keep open, or it would pass for held at the next try.
        close(std::exchange(_file, -1));
        error = fmt::format("Another copy of the game is using the save folder {}", folder.string());
        return Failure::AnotherCopy;
    }

    /// Whether the lock's file is still the one in the folder, which a player may have moved or deleted.
    bool isHeldAt(const fs::path& folder) const {
        struct stat held {
        }, there{};
        return _file >= 0 && fstat(_file, &held) == 0 && stat(fileIn(folder).c_str(), &there) == 0 &&
               held.st_dev == there.st_dev && held.st_ino == there.st_ino;
    }

private:
    static fs::path fileIn(const fs::path& folder) { return withSuffix(folder / kFileName, kLockSuffix); }

    bool openFile(const fs::path& folder) {
        if (!canWrite(folder)) return false;
        _file = ::open(fileIn(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockPermissions);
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
        // Among them, that the file at the store's place is no longer the one it opened.
        sqlite3_extended_result_codes(_connection, 1);
        waitWhenBusy(kBusyPatience);
        return execute(kSetUp);
    }

    void waitWhenBusy(int milliseconds) {
        if (_connection) sqlite3_busy_timeout(_connection, milliseconds);
    }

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

    int readAll(Values& values) {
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

std::unique_ptr<Settings> Settings::open(const fs::path& saveFolder, std::string& error, Failure* reason) {
    std::unique_ptr<Settings> settings(new Settings(saveFolder));
    Failure failure = settings->lock(error);
    if (failure == Failure::None) failure = settings->load(settings->_values, error);
    if (failure == Failure::None) return settings;
    if (reason) *reason = failure;
    return nullptr;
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

fs::path Settings::file() const {
    return _folder / kFileName;
}

Settings::Failure Settings::lock(std::string& error) {
    if (_lock->isHeldAt(_folder)) return Failure::None;
    // Let go of a lock whose file is no longer in the folder before taking the one that is.
    _lock = std::make_unique<FolderLock>();
    return _lock->take(_folder, error);
}

Settings::Failure Settings::load(Values& values, std::string& error) {
    const auto read = [&] {
        values.clear();
        const int status = _database->open(file());
        return status == SQLITE_OK ? _database->readAll(values) : status;
    };
    int status = read();
    if (meansDamage(status)) {
        _database->close();
        if (setAside(file())) status = read();
    }
    if (status == SQLITE_OK) return Failure::None;
    error = fmt::format("The saved game {} cannot be opened: {}", file().string(), sqlite3_errstr(status));
    return failureOf(status);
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
    return flushWaiting(_failure == Failure::Busy ? kBusyPatienceWhenHeld : kBusyPatience);
}

bool Settings::flushForTheLastTime() {
    return flushWaiting(kBusyPatience);
}

bool Settings::flushWaiting(int milliseconds) {
    if (_changedKeys.empty() && !_mustStoreWhole) return true;
    _database->waitWhenBusy(milliseconds);
    const Failure failure = store(milliseconds);
    if (failure != Failure::None) {
        setFailure(failure);
        return false;
    }
    _changedKeys.clear();
    _mustStoreWhole = false;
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

Settings::Failure Settings::failureOf(int status) const {
    switch (status & kGeneralStatus) {
        case SQLITE_FULL: return Failure::NoRoom;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Failure::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
            // Making the file writable would not help in a folder that is not.
            return canWrite(_folder) && fs::exists(file()) && !canWrite(file()) ? Failure::FileNotWritable
                                                                                : Failure::NotWritable;
        default: return Failure::Refused;
    }
}

Settings::Failure Settings::store(int milliseconds) {
    if (!_mustStoreWhole) {
        const int status = storeChanges();
        if (status == SQLITE_OK) return Failure::None;
        _database->execute("ROLLBACK");
        if (status != SQLITE_READONLY_DBMOVED) return failed(status);
        // A sync tool or a backup renamed another file over ours, or the player deleted or moved the saves. What
        // lies at our place now may be older than the game or empty, so it gets the whole game.
        log(fmt::format("The saved game in {} was replaced or removed while the game ran; it is stored there again",
                        _folder.string()));
        _mustStoreWhole = true;
    }
    std::string error;
    if (const Failure failure = openAgain(milliseconds, error); failure != Failure::None) {
        log(fmt::format("The game could not be saved in {}: {}", _folder.string(), error));
        return failure;
    }
    const int status = storeChanges();
    if (status == SQLITE_OK) return Failure::None;
    _database->execute("ROLLBACK");
    return failed(status);
}

Settings::Failure Settings::failed(int status) {
    log(fmt::format("The game could not be saved in {}: {}", _folder.string(), sqlite3_errstr(status)));
    return failureOf(status);
}

/// At the store's place, as at start-up: the folder is made if it has gone, and held again.
Settings::Failure Settings::openAgain(int milliseconds, std::string& error) {
    _database->close();
    if (const Failure failure = lock(error); failure != Failure::None) return failure;
    Values found;
    const Failure failure = load(found, error);
    _database->waitWhenBusy(milliseconds);
    return failure;
}

int Settings::storeChanges() {
    int status = _database->execute("BEGIN IMMEDIATE");
    const auto replace = [this](const std::string& key, const std::string& value) {
        // Columns are named, as in reading: a store that another program made may hold them in another order.
        return _database->execute("REPLACE INTO settings (key, value) VALUES (?, ?)", {key, value});
    };
    if (_mustStoreWhole) {
        if (status == SQLITE_OK) status = _database->execute("DELETE FROM settings");
        for (const auto& [key, value] : _values) {
            if (status != SQLITE_OK) break;
            status = replace(key, value);
        }
        return status == SQLITE_OK ? _database->execute("COMMIT") : status;
    }
    for (const std::string& key : _changedKeys) {
        if (status != SQLITE_OK) break;
        const auto found = _values.find(key);
        status = found == _values.end() ? _database->execute("DELETE FROM settings WHERE key = ?", {key})
                                        : replace(key, found->second);
    }
    return status == SQLITE_OK ? _database->execute("COMMIT") : status;
}

} // namespace engine
