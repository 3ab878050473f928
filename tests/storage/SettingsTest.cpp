/*
 * Puts the key-value store behind the saves through what may happen to it on a real disk: damage,
 * a second copy of the game, a full disk, files that vanish, other programs that hold the
 * database, and a writer killed halfway. Most tests write through one Settings object, drop it and
 * open the store again, since a folder is held by one object at a time and only a reopened store
 * shows what reached the disk. The failures are provoked for real, with process limits, file
 * permissions, forked processes and separate SQLite connections. Tables of cases feed the
 * parameterised tests.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/support/TemporaryFolder.h"

#include <sqlite3.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class SettingsTest : public testing::Test {
protected:
    // Gives null when the store cannot be had, with the reason in _error. An earlier store on this
    // folder must have been destroyed by then, or the new one is refused.
    std::unique_ptr<Settings> open() { return Settings::open(_folder.path(), _error); }
    // The suffix is joined to the file's name without a separator, so "-journal" gives the path
    // where SQLite keeps its rollback journal.
    std::filesystem::path file(const std::string& suffix = "") {
        return (_folder.path() / Settings::kFileName).concat(suffix);
    }

    // Reads in binary mode, so that damaged content is compared byte for byte.
    std::string contentOf(const std::filesystem::path& path) {
        return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    }

    TemporaryFolder _folder;
    std::string _error;
};

TEST_F(SettingsTest, ChangesSurviveAnOrderlyQuitWithoutAFlush) {
    // Pasted into the text of a statement, this key would end it and start another; bound as a
    // value, it is a key like any other.
    const std::string oddKey = "'); DROP TABLE settings; --";
    // The length is given because the text would otherwise end at its zero byte. The ñ takes two
    // bytes in UTF-8, which makes 1 + 1 + 2 + 1 = 5, and the last byte is not valid UTF-8.
    const std::string oddValue("a\0ñ\xff", 5);
    // The temporary store is destroyed at the end of this statement, which saves the key and frees
    // the folder for the next one.
    open()->setString("gone", "soon");
    {
        const auto settings = open();
        settings->setString(oddKey, oddValue);
        settings->setString("", "");
        settings->erase("gone");
    }
    const auto settings = open();
    EXPECT_EQ(settings->getString(oddKey), oddValue);
    EXPECT_EQ(settings->getString("", "fallback"), "");
    EXPECT_FALSE(settings->contains("gone"));
}

TEST_F(SettingsTest, TextConvertsOrGivesTheFallback) {
    const auto settings = open();
    // Text counts as a number only as a whole and within the range of int: "3x" has a letter left
    // over and 99999999999 is too large, so both give the fallback 7.
    const std::tuple<const char*, int> cases[] = {{"-12", -12}, {"true", 1}, {"false", 0},
                                                  {"", 7},      {"3x", 7},   {"99999999999", 7}};
    for (const auto& [text, number] : cases) {
        settings->setString("key", text);
        EXPECT_EQ(settings->getInt("key", 7), number) << text;
        // Any number but 0 is true, -12 included. Where the text does not convert, the fallback
        // true agrees with the 7 above.
        EXPECT_EQ(settings->getBool("key", true), number != 0) << text;
    }
}

TEST_F(SettingsTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    auto first = open();
    EXPECT_FALSE(open());
    EXPECT_THAT(_error, HasSubstr("Another copy"));
    // The folder is let go by destroying the store, so the pointer has to be reset before the next
    // attempt.
    first.reset();
    EXPECT_TRUE(open());
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file stands where a folder is needed, so nothing can be created below it, whoever
    // runs the test.
    std::ofstream(_folder.path() / "file") << "in the way";
    EXPECT_FALSE(Settings::open(_folder.path() / "file" / "saves", _error));
    EXPECT_THAT(_error, HasSubstr("cannot be written to"));
}

TEST_F(SettingsTest, AStoreThatCannotBeOpenedSaysWhy) {
    std::ofstream(_folder.path() / "file") << "in the way";
    // Stays alive to the end of the test, as it is what holds the folder in the second case.
    const auto first = Settings::open(_folder.path() / "first", _error);
    // Another program writing to the store, which keeps out even a reader until it has done.
    std::filesystem::create_directory(_folder.path() / "held");
    sqlite3* connection = nullptr;
    sqlite3_open((_folder.path() / "held" / Settings::kFileName).c_str(), &connection);
    // Closing the connection rolls its open transaction back, so the lock lasts until the end of
    // the test.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> writer(connection, sqlite3_close);
    // The table is committed on its own, which makes the file a real database. The transaction
    // begun after it is left open, and its exclusive lock shuts out readers too.
    ASSERT_EQ(sqlite3_exec(connection, "CREATE TABLE t (x); BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    const std::tuple<const char*, Settings::Failure> cases[] = {
        {"file/saves", Settings::Failure::NotWritable},
        {"first", Settings::Failure::AnotherCopy},
        {"held", Settings::Failure::Busy},
    };
    for (const auto& [folder, failure] : cases) {
        Settings::Failure reason = Settings::Failure::None;
        EXPECT_FALSE(Settings::open(_folder.path() / folder, _error, &reason)) << folder;
        EXPECT_EQ(reason, failure) << folder;
    }
}

TEST_F(SettingsTest, DamagedStoresAreSetAsideAndNeverOverwritten) {
    // The long value makes the file far larger than 9000 bytes, so the first damaged content below
    // starts like a true database but lacks most of its pages.
    open()->setString("profile", std::string(50'000, 'x'));
    const std::string damaged[] = {contentOf(file()).substr(0, 9000), "this was never a database"};
    for (const std::string& content : damaged) {
        // The temporary stream is closed at the end of the statement, so the whole content is in
        // place before the store is opened.
        std::ofstream(file(), std::ios::binary) << content;
        const auto settings = open();
        ASSERT_TRUE(settings) << _error;
        EXPECT_FALSE(settings->contains("profile"));
        settings->setInt("fresh", 1);
        EXPECT_TRUE(settings->flush());
    }
    // The numbers follow the order in which the damage was found, and a later copy does not
    // replace an earlier one.
    EXPECT_EQ(contentOf(file(".damaged-1")), damaged[0]);
    EXPECT_EQ(contentOf(file(".damaged-2")), damaged[1]);
    for (const auto& entry : std::filesystem::directory_iterator(_folder.path())) {
        EXPECT_TRUE(Settings::ownsFile(entry.path().filename().string())) << entry;
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndRetriedByTheNextFlush) {
    auto settings = open();
    // Ten times the size that the limit below allows for a file, so the flush cannot fit.
    settings->setString("profile", std::string(200'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. With the hard limit untouched, the process may raise the
    // soft one again without being root.
    const rlimit fullDisk{20'000, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write fails with an error that the store can report.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool wasStored = settings->flush();
    // Undone before the first check, because the limit holds for every file that this process
    // writes.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(wasStored);
    EXPECT_NE(settings->lastFailure(), Settings::Failure::None);
    // Nothing is set again in between: the store itself has to remember what the failed flush left
    // unwritten.
    EXPECT_TRUE(settings->flush());
    settings.reset();
    EXPECT_EQ(open()->getString("profile").size(), 200'000u);
}

TEST_F(SettingsTest, DroppingAnOldWatchersHandleLeavesTheNewOneWatching) {
    const auto settings = open();
    // Declared before the handles and so destroyed after them, as the watchers write into these by
    // reference.
    std::vector<Settings::Failure> toldFirst, toldSecond;
    Handle first = settings->watchFailure([&](Settings::Failure failure) { toldFirst.push_back(failure); });
    const Handle second = settings->watchFailure([&](Settings::Failure failure) { toldSecond.push_back(failure); });
    first.reset();
    // A directory in the journal's place keeps SQLite from creating its journal, and without one
    // the write fails.
    std::filesystem::create_directory(file("-journal"));
    settings->setInt("level", 1);
    EXPECT_FALSE(settings->flush());
    EXPECT_THAT(toldFirst, testing::IsEmpty());
    EXPECT_THAT(toldSecond, testing::ElementsAre(Settings::Failure::NotWritable));
}

/// What a sync tool, a backup or the player may do to the saves while the game runs.
struct Upset {
    const char* name;
    // Gets the folder of the saves and a copy of the store from before its latest flush. A plain
    // function pointer will do, as the cases capture nothing.
    void (*upset)(const std::filesystem::path& folder, const std::filesystem::path& olderCopy);
};

void PrintTo(const Upset& upset, std::ostream* out) {
    *out << upset.name;
}

std::filesystem::path storeIn(const std::filesystem::path& folder) {
    return folder / Settings::kFileName;
}

const Upset kUpsets[] = {
    {"FileDeleted", [](const auto& folder, const auto&) { std::filesystem::remove(storeIn(folder)); }},
    {"FileReplacedByACopy",
     [](const auto& folder, const auto&) {
         // The rename puts a different file under the store's name. The content is the same, but a
         // connection opened earlier still refers to the old file, and what it writes there would
         // not be found under the name.
         const auto copy = storeIn(folder).concat(".sync");
         std::filesystem::copy_file(storeIn(folder), copy);
         std::filesystem::rename(copy, storeIn(folder));
     }},
    {"FileReplacedByAnOlderCopy",
     [](const auto& folder, const auto& olderCopy) { std::filesystem::rename(olderCopy, storeIn(folder)); }},
    {"FolderMovedAway",
     [](const auto& folder, const auto&) { std::filesystem::rename(folder, folder.string() + ".moved"); }},
    {"FolderDeleted", [](const auto& folder, const auto&) { std::filesystem::remove_all(folder); }},
};

class UpsetStoreTest : public SettingsTest, public testing::WithParamInterface<Upset> {
protected:
    std::unique_ptr<Settings> openSaves() { return Settings::open(_saves, _error); }

    // A folder inside the temporary one, so that it can be moved or deleted whole while the older
    // copy beside it stays. It relies on _folder, which the base class has made by then.
    const std::filesystem::path _saves = _folder.path() / "saves";
};

TEST_P(UpsetStoreTest, TheNextSaveStoresTheWholeGameAtItsPlaceAgain) {
    auto settings = openSaves();
    ASSERT_TRUE(settings) << _error;
    std::vector<Settings::Failure> told;
    Handle watching = settings->watchFailure([&told](Settings::Failure failure) { told.push_back(failure); });
    settings->setString("name", "Ana");
    settings->setInt("gold", 190);
    settings->setString("spell", "forgotten later");
    ASSERT_TRUE(settings->flush());
    const auto olderCopy = _folder.path() / "older.db";
    std::filesystem::copy_file(storeIn(_saves), olderCopy);
    settings->setInt("gold", 280);
    // The older copy still holds the spell. A store that only added later changes to that copy
    // would bring it back.
    settings->erase("spell");
    ASSERT_TRUE(settings->flush());

    GetParam().upset(_saves, olderCopy);
    // Only the gold changes after the upset, yet the name is expected below as well: where the
    // file is gone, writing just the latest change would lose the rest.
    settings->setInt("gold", 470);
    EXPECT_TRUE(settings->flush());
    EXPECT_EQ(settings->lastFailure(), Settings::Failure::None);
    EXPECT_THAT(told, testing::IsEmpty());
    // Tried while the first store is alive: it must hold the folder at this place, even if the
    // flush had to make it anew.
    EXPECT_FALSE(openSaves()) << "the folder is not held again";
    settings->setInt("level", 2);
    EXPECT_TRUE(settings->flush()) << "later saves go on";

    // The handle goes before the store it came from, and the store before the folder is opened
    // again.
    watching.reset();
    settings.reset();
    const auto reopened = openSaves();
    ASSERT_TRUE(reopened) << _error;
    EXPECT_EQ(reopened->getInt("gold"), 470);
    EXPECT_EQ(reopened->getInt("level"), 2);
    EXPECT_EQ(reopened->getString("name"), "Ana");
    EXPECT_FALSE(reopened->contains("spell")) << "the store holds more than the game did";
}

// The case's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, UpsetStoreTest, testing::ValuesIn(kUpsets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, AStoreThatCannotBeHadAgainAtItsPlaceSaysWhyUntilItCan) {
    const auto saves = _folder.path() / "saves";
    auto settings = Settings::open(saves, _error);
    settings->setInt("gold", 280);
    ASSERT_TRUE(settings->flush());
    std::filesystem::remove_all(saves);
    // Takes the place that the first store lost, so the first cannot return to it while this one
    // lives.
    auto another = Settings::open(saves, _error);
    ASSERT_TRUE(another) << _error;

    settings->setInt("gold", 470);
    for (int save = 1; save <= 2; ++save) {
        EXPECT_FALSE(settings->flush()) << "save " << save;
        EXPECT_EQ(settings->lastFailure(), Settings::Failure::AnotherCopy);
    }
    another.reset();
    // No value is set after the failures, so this flush must still carry the 470.
    EXPECT_TRUE(settings->flush());
    settings.reset();
    EXPECT_EQ(Settings::open(saves, _error)->getInt("gold"), 470);
}

/// Runs `check` in a process of a user who is not root, since root may write to any file; answers its status.
int asAPlayer(const std::filesystem::path& folder, const std::function<int()>& check) {
    const passwd* player = getuid() == 0 ? getpwnam("nobody") : nullptr;
    if (player) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Changes a symbolic link itself and not the file it points to.
            if (lchown(entry.path().c_str(), player->pw_uid, player->pw_gid) != 0) return -1;
        }
        if (chown(folder.c_str(), player->pw_uid, player->pw_gid) != 0) return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group has to come first: once the user is changed, the process no longer has the
        // right to change its group.
        if (player && (setgid(player->pw_gid) != 0 || setuid(player->pw_uid) != 0)) _exit(-1);
        // Leaves without running the destructors and exit handlers copied from the parent, which
        // would otherwise delete the temporary folder that the parent still uses.
        _exit(check());
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsTest, AFileOrAFolderThatCannotBeWrittenToIsToldAsSuch) {
    // The execute bit keeps the files in a read-only folder within reach. Without it even finding
    // the store would fail, and not just writing.
    constexpr auto kReadOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec;
    // A file is read-only from when the game opens it; a folder may become so at any time.
    const std::tuple<const char*, std::filesystem::path, Settings::Failure> cases[] = {
        {"file", file(), Settings::Failure::FileNotWritable},
        {"folder", _folder.path(), Settings::Failure::NotWritable},
    };
    for (const auto& [name, readOnly, failure] : cases) {
        open()->setInt("gold", 1);
        const bool isFile = readOnly == file();
        // Each outcome has its own status: 1 if the store did not open, 2 if the flush worked
        // after all, and 10 or more for a failure of another kind, whose number is the rest.
        const int told = asAPlayer(_folder.path(), [&] {
            if (isFile) std::filesystem::permissions(readOnly, kReadOnly);
            const auto settings = open();
            if (!settings) return 1;
            if (!isFile) std::filesystem::permissions(readOnly, kReadOnly);
            settings->setInt("gold", 2);
            if (settings->flush()) return 2;
            return settings->lastFailure() == failure ? 0 : 10 + static_cast<int>(settings->lastFailure());
        });
        EXPECT_EQ(told, 0) << name;
        // Gives the rights back for the next case, and for the removal of the folder at the end.
        std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
    }
}

/// Another program reading the store, such as a backup tool, a file indexer or a player looking into it by hand. It
/// runs in a process of its own and holds each read transaction for a while, until it is dropped.
class Reader {
public:
    Reader(const std::filesystem::path& file, std::chrono::milliseconds holding) {
        int reading[2];
        if (pipe(reading) != 0) std::abort();
        _process = fork();
        // Does not return in the child, which therefore never runs the rest of the test.
        if (_process == 0) readForever(file, holding, reading[1]);
        // Leaves the child with the only writing end, so that awaitReading meets the end of the
        // pipe, and does not wait for ever, if the child dies.
        close(reading[1]);
        _reading = reading[0];
    }

    ~Reader() {
        // The child's loop has no end of its own. Its locks on the store go with the process, so
        // the store is free once waitpid has returned.
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
        close(_reading);
    }

    /// Returns once the reader has begun a transaction since the last call.
    void awaitReading() {
        char signal = 0;
        if (read(_reading, &signal, 1) != 1) std::abort();
    }

private:
    static constexpr int kPatience = 60'000; // milliseconds

    [[noreturn]] static void readForever(const std::filesystem::path& file, std::chrono::milliseconds holding,
                                         int reading) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        // Lets the reader wait while the game is writing, where it would otherwise fail at once.
        sqlite3_busy_timeout(connection, kPatience);
        for (;;) {
            // BEGIN alone takes no lock. The SELECT does, and holds it until the COMMIT, which
            // keeps a writer from completing its own transaction.
            sqlite3_exec(connection, "BEGIN; SELECT count(*) FROM settings;", nullptr, nullptr, nullptr);
            // Sent only after the SELECT, so whoever receives the byte knows that the lock has
            // been taken.
            if (write(reading, "!", 1) < 0) _exit(1);
            std::this_thread::sleep_for(holding);
            sqlite3_exec(connection, "COMMIT", nullptr, nullptr, nullptr);
        }
    }

    pid_t _process = -1;
    int _reading = -1;
};

// Uses a connection of its own and closes it, so that nothing is held when the game opens the
// file.
void execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// The zero stands for starting no reader at all; the hour is longer than any of these tests lasts.
constexpr std::chrono::milliseconds kNoReader{0}, kForever{std::chrono::hours(1)};

/// A store that another program made, or uses while the game saves.
struct SharedStore {
    const char* name;
    const char* madeBefore; ///< SQL run on the file before the game opens it
    std::chrono::milliseconds readerHolds;
    // Puts a directory where the journal would go, once the store is open.
    bool blocksTheJournal;
    Settings::Failure failure; ///< while the reader or the blocked journal is there
    bool isStoredAfter;        ///< once they have gone
};

void PrintTo(const SharedStore& store, std::ostream* out) {
    *out << store.name;
}

// Swapped columns would mix up key and value in a statement that relied on their order. The reader
// that pauses for half a second is waited out, so no failure shows, while the one that stays leads
// to Busy. The triggers remain in the file, so the last store refuses the final flush too.
const SharedStore kSharedStores[] = {
    {"ColumnsInAnotherOrder",
     "CREATE TABLE settings (value TEXT NOT NULL, key TEXT PRIMARY KEY) WITHOUT ROWID;"
     "INSERT INTO settings VALUES ('old', 'level');",
     kNoReader, false, Settings::Failure::None, true},
    {"AReaderThatComesAndGoes", "", std::chrono::milliseconds(500), false, Settings::Failure::None, true},
    {"AReaderThatNeverLetsGo", "", kForever, false, Settings::Failure::Busy, true},
    {"AFolderThatTakesNoJournal", "", kNoReader, true, Settings::Failure::NotWritable, true},
    {"AStoreThatRefusesWrites",
     "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
     "CREATE TRIGGER no_insert BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END;"
     "CREATE TRIGGER no_update BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'read only'); END;",
     kNoReader, false, Settings::Failure::Refused, false},
};

class SharedStoreTest : public SettingsTest, public testing::WithParamInterface<SharedStore> {};

TEST_P(SharedStoreTest, EachSaveIsStoredOrKeptForTheNextFlush) {
    const SharedStore& store = GetParam();
    if (*store.madeBefore) execute(file(), store.madeBefore);
    auto settings = open();
    ASSERT_TRUE(settings) << _error;
    std::vector<Settings::Failure> told;
    Handle watching = settings->watchFailure([&told](Settings::Failure failure) { told.push_back(failure); });
    // Done after opening, so that it is the saves that fail and not the opening.
    if (store.blocksTheJournal) std::filesystem::create_directory(file("-journal"));
    std::optional<Reader> reader;
    if (store.readerHolds != kNoReader) reader.emplace(file(), store.readerHolds);

    constexpr int kSaves = 2;
    for (int save = 1; save <= kSaves; ++save) {
        // Each save meets the reader in the middle of a transaction, and one that never ends is met there every time.
        if (reader && (save == 1 || store.readerHolds != kForever)) reader->awaitReading();
        settings->setInt("level", save);
        settings->setString("name", "Ana");
        EXPECT_EQ(settings->flush(), store.failure == Settings::Failure::None) << "save " << save;
        EXPECT_EQ(settings->lastFailure(), store.failure);
    }
    reader.reset();
    // Removes the blocking directory, which is empty, and does nothing where there is none.
    std::filesystem::remove(file("-journal"));
    EXPECT_EQ(settings->flush(), store.isStoredAfter);
    // The values in memory outlast a failed flush, even in the store that refuses every write.
    EXPECT_EQ(settings->getInt("level"), kSaves);
    // Each change is told once, however many flushes it lasts.
    std::vector<Settings::Failure> changes;
    // Two saves that fail as Busy and a last one that works give Busy, None. The store that
    // refuses to the end gives Refused alone, and one without trouble gives nothing.
    if (store.failure != Settings::Failure::None) changes.push_back(store.failure);
    if (store.failure != Settings::Failure::None && store.isStoredAfter) changes.push_back(Settings::Failure::None);
    EXPECT_EQ(told, changes);
    if (!store.isStoredAfter) return;

    watching.reset();
    settings.reset();
    const auto reopened = open();
    EXPECT_EQ(reopened->getInt("level"), kSaves);
    EXPECT_EQ(reopened->getString("name"), "Ana");
    EXPECT_FALSE(reopened->contains("Ana")) << "a key and its value were swapped";
}

INSTANTIATE_TEST_SUITE_P(, SharedStoreTest, testing::ValuesIn(kSharedStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, TheSaveAsTheGameQuitsWaitsTheWholePatienceForAProgramThatHoldsTheStore) {
    const auto settings = open();
    // Declared after the store and so destroyed before it: the reader is gone by the time the
    // store is closed.
    Reader reader(file(), kForever);
    reader.awaitReading();
    settings->setInt("gold", 280);
    ASSERT_FALSE(settings->flush());
    ASSERT_EQ(settings->lastFailure(), Settings::Failure::Busy);

    // Later saves wait a second for a program that has held on; the last one waits as long as the first.
    const auto start = std::chrono::steady_clock::now();
    settings->setInt("gold", 470);
    EXPECT_FALSE(settings->flushForTheLastTime());
    // Two seconds are more than the shorter wait of a later save could account for.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(settings->lastFailure(), Settings::Failure::Busy);
}

// Neighbouring generations get different letters, 0 an 'a' and 1 a 'b', starting over at 26. A
// store that mixed two successive flushes would therefore show it.
std::string documentOf(int generation) {
    return std::string(100'000, static_cast<char>('a' + generation % 26));
}

// Goes on from the generation in the store. A number is sent only after its flush has succeeded,
// so whatever the parent reads was already stored.
[[noreturn]] void saveForever(Settings& settings, int progress) {
    for (int generation = settings.getInt("generation") + 1;; ++generation) {
        settings.setString("first", documentOf(generation));
        settings.setInt("generation", generation);
        settings.setString("last", documentOf(generation));
        if (!settings.flush() || write(progress, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(SettingsTest, AKilledWriterLeavesOneWholeFlush) {
    // The rounds share one folder, so each writer takes over what the killed one left. The kill
    // comes 0 to 4080 microseconds after the first report, to fall at different moments of a
    // flush.
    for (int round = 0; round < 25; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) saveForever(*open(), progress[1]);
        // Without this the loop that empties the pipe would never meet its end, as the parent
        // itself would still hold a writing end.
        close(progress[1]);

        int confirmed = 0;
        ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 170);
        kill(writer, SIGKILL);
        // With the writer gone, the pipe is read to its end, which leaves the last reported
        // generation in `confirmed`.
        waitpid(writer, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);

        const auto settings = open();
        ASSERT_TRUE(settings) << _error;
        const int generation = settings->getInt("generation");
        // The kill may fall between a flush and its report: after a last report of 7, the store
        // may hold 7 or 8.
        EXPECT_THAT(generation, testing::AnyOf(confirmed, confirmed + 1));
        // Compared inside EXPECT_TRUE, so that a failure does not print two texts of 100,000
        // characters.
        EXPECT_TRUE(settings->getString("first") == documentOf(generation));
        EXPECT_TRUE(settings->getString("last") == documentOf(generation));
    }
}

} // namespace
