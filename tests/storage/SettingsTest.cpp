#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "tests/support/TemporaryFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class SettingsTest : public testing::Test {
protected:
    std::unique_ptr<Settings> open() { return Settings::open(_folder.path(), _error); }
    std::filesystem::path file(const std::string& suffix = "") {
        return (_folder.path() / Settings::kFileName).concat(suffix);
    }

    std::string contentOf(const std::filesystem::path& path) {
        return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    }

    TemporaryFolder _folder;
    std::string _error;
};

TEST_F(SettingsTest, ChangesSurviveAnOrderlyQuitWithoutAFlush) {
    const std::string oddKey = "'); DROP TABLE settings; --";
    const std::string oddValue("a\0ñ\xff", 5);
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
    const std::tuple<const char*, int> cases[] = {{"-12", -12}, {"true", 1}, {"false", 0},
                                                  {"", 7},      {"3x", 7},   {"99999999999", 7}};
    for (const auto& [text, number] : cases) {
        settings->setString("key", text);
        EXPECT_EQ(settings->getInt("key", 7), number) << text;
        EXPECT_EQ(settings->getBool("key", true), number != 0) << text;
    }
}

TEST_F(SettingsTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    auto first = open();
    EXPECT_FALSE(open());
    EXPECT_THAT(_error, HasSubstr("Another copy"));
    first.reset();
    EXPECT_TRUE(open());
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsReported) {
    std::ofstream(_folder.path() / "file") << "in the way";
    EXPECT_FALSE(Settings::open(_folder.path() / "file" / "saves", _error));
    EXPECT_THAT(_error, HasSubstr("cannot be written to"));
}

TEST_F(SettingsTest, DamagedStoresAreSetAsideAndNeverOverwritten) {
    open()->setString("profile", std::string(50'000, 'x'));
    const std::string damaged[] = {contentOf(file()).substr(0, 9000), "this was never a database"};
    for (const std::string& content : damaged) {
        std::ofstream(file(), std::ios::binary) << content;
        const auto settings = open();
        ASSERT_TRUE(settings) << _error;
        EXPECT_FALSE(settings->contains("profile"));
        settings->setInt("fresh", 1);
        EXPECT_TRUE(settings->flush());
    }
    EXPECT_EQ(contentOf(file(".damaged-1")), damaged[0]);
    EXPECT_EQ(contentOf(file(".damaged-2")), damaged[1]);
    for (const auto& entry : std::filesystem::directory_iterator(_folder.path())) {
        EXPECT_TRUE(Settings::ownsFile(entry.path().filename().string())) << entry;
    }
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndRetriedByTheNextFlush) {
    auto settings = open();
    settings->setString("profile", std::string(200'000, 'x'));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{20'000, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool wasStored = settings->flush();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(wasStored);
    EXPECT_TRUE(settings->flush());
    settings.reset();
    EXPECT_EQ(open()->getString("profile").size(), 200'000u);
}

std::string documentOf(int generation) {
    return std::string(100'000, static_cast<char>('a' + generation % 26));
}

[[noreturn]] void saveForever(Settings& settings, int progress) {
    for (int generation = settings.getInt("generation") + 1;; ++generation) {
        settings.setString("first", documentOf(generation));
        settings.setInt("generation", generation);
        settings.setString("last", documentOf(generation));
        if (!settings.flush() || write(progress, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(SettingsTest, AKilledWriterLeavesOneWholeFlush) {
    for (int round = 0; round < 25; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) saveForever(*open(), progress[1]);
        close(progress[1]);

        int confirmed = 0;
        ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(progress[0], &confirmed, sizeof confirmed) > 0) continue;
        close(progress[0]);

        const auto settings = open();
        ASSERT_TRUE(settings) << _error;
        const int generation = settings->getInt("generation");
        EXPECT_THAT(generation, testing::AnyOf(confirmed, confirmed + 1));
        EXPECT_TRUE(settings->getString("first") == documentOf(generation));
        EXPECT_TRUE(settings->getString("last") == documentOf(generation));
    }
}

} // namespace
