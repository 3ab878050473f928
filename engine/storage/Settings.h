#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Handle.h"

namespace engine {

/// The key-value store that outlives a run: options, profiles and everything else the game saves.
///
/// Every value is kept as text and converted when read. Changes stay in memory until `flush`, which stores all of
/// them or none, whenever the process dies.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.db";

    /// Why the last flush stored nothing, or the store could not be opened, in terms that the player can act on.
    enum class Failure {
        None,            ///< The last flush stored everything.
        NoRoom,          ///< The disk is full.
        Busy,            ///< Another program held the store for longer than a save waits.
        NotWritable,     ///< The save folder cannot be written to, or the disk failed.
        FileNotWritable, ///< The store's own file cannot be written to, in a folder that can.
        Refused,         ///< The store itself refused the change.
        AnotherCopy,     ///< Another copy of the game holds the save folder.
    };
    using FailureWatcher = std::function<void(Failure)>;

    /// Opens the store of a save folder, creating both if need be, and keeps other copies of the game out of it.
    /// A store that cannot be read is set aside under another name. Gives null, a one-line `error` and, if asked,
    /// the reason on failure.
    static std::unique_ptr<Settings> open(const std::filesystem::path& saveFolder, std::string& error,
                                          Failure* reason = nullptr);

    /// Whether a file of this name in the save folder is, or may become, part of the store.
    static bool ownsFile(std::string_view fileName);

    ~Settings();

    const std::filesystem::path& folder() const { return _folder; }

    // Reading. The fallback answers for a missing key and for a value that is not of the kind asked for.
    bool contains(std::string_view key) const { return _values.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    // Changing
    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void erase(std::string_view key);

    /// Stores the changes durably. A failure is logged, and the changes wait for the next flush. A store whose file
    /// was replaced, deleted or moved away with its folder since it was opened is opened again at its place, and the
    /// whole game is stored there, so that the store holds what the player sees.
    bool flush();
    /// As `flush`, for the save as the game quits: no later flush will store what this one cannot, so it waits for
    /// another program the whole patience of a first save, even while that program holds the store on.
    bool flushForTheLastTime();
    Failure lastFailure() const { return _failure; }
    /// Hears each change of `lastFailure`, so that a trouble that lasts over many flushes is told once. One watcher at
    /// a time: a new one takes the place of the last, until its own handle is dropped.
    Handle watchFailure(FailureWatcher watcher);

private:
    class FolderLock;
    class Database;

    explicit Settings(std::filesystem::path folder);

    using Values = std::map<std::string, std::string, std::less<>>;

    std::filesystem::path file() const;
    Failure lock(std::string& error);
    Failure load(Values& values, std::string& error);
    bool flushWaiting(int milliseconds);
    Failure store(int milliseconds);
    Failure openAgain(int milliseconds, std::string& error);
    Failure failed(int status);
    int storeChanges();
    Failure failureOf(int status) const;
    void setFailure(Failure failure);

    std::filesystem::path _folder;
    std::unique_ptr<FolderLock> _lock;
    std::unique_ptr<Database> _database;
    Values _values;
    std::set<std::string, std::less<>> _changedKeys;
    bool _mustStoreWhole = false; ///< The file at our place is not the one that holds what was stored.
    Failure _failure = Failure::None;
    FailureWatcher _failureWatcher;
    int _watcherNumber = 0;
};

/// The running game's store.
Settings& settings();

} // namespace engine
