/*
 * Checks how the pictures and names of accounts are fetched, cached and shown, both for friends
 * and on the player's own card. A local server hands out one good picture, or a flawed one on
 * request, and counts how often it is asked. The tests let all downloads finish and then look at
 * the sprite's frame and at the files in the save folder. Names and ids that try to leave that
 * folder have to end up as harmless file names inside it.
 */
#include "Classes/core/CCProfile.h"
#include "Classes/core/MyFileOperation.h"
#include "Classes/online/CCFacebookControl.h"
#include "Classes/online/FacebookFriend.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/net/Network.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/server/LocalServer.h"

#include <gmock/gmock.h>

#include <atomic>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kSilhouette = "friend_silhouette.png";

/// A web server of pictures. A query of "bad", "vast" or "heavy" asks for one that must be refused.
class AccountsTest : public GameFixture {
protected:
    // The server starts here and not where it is opened, when all the members its handler reads
    // have been built.
    AccountsTest() {
        _server->serveInBackground();
        screen = emptyStage();
    }

    std::string url(const std::string& path) const { return _server->webUrl() + path; }

    void finishDownloads() {
        ASSERT_TRUE(did(player.until([] { return !network().isBusy(); })));
    }

    /// A sprite that shows an account, once all that there is to download has come.
    Sprite* show(const std::string& id, const std::string& pictureUrl) {
        const Ref<FacebookFriend> account =
            FacebookFriend::create({.contact = {.account = {.networkId = id}}, .pictureUrl = pictureUrl});
        account->setAsocciatedSprite(Sprite::create()); // Gone before the picture comes.
        Sprite* sprite = screen->addChild(Sprite::create());
        account->setAsocciatedSprite(sprite);
        finishDownloads();
        return sprite;
    }

    // Settings keep their own files in the same folder, so these are left out. The set sorts the
    // names, which gives the tests a fixed order to compare.
    static std::set<std::string> cachedFiles() {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(files().getSaveFolder())) {
            if (!Settings::ownsFile(entry.path().filename().string())) names.insert(entry.path().filename());
        }
        return names;
    }

    TemporaryFolder folder;
    // Not square, although the sprite has to come out as 50 by 50.
    const std::string picture = png("picture.png", 120, 80);
    std::atomic<int> requests = 0;
    Layer* screen = nullptr;

private:
    std::string png(const char* name, int width, int height) const {
        Image::blank(width, height).savePng(folder.path() / name);
        return readWholeFile(folder.path() / name).value();
    }

    // Small in bytes but 2000 pixels wide, so only its measures can be the reason to refuse it.
    const std::string _vast = png("vast.png", 2000, 1);
    // Declared last and so destroyed first: the handler uses the picture data and the counter,
    // which must outlive the server's thread.
    std::unique_ptr<LocalServer> _server = LocalServer::open({.web = [this](const WebRequest& request) {
        ++requests;
        // The first 40 bytes only, a picture that breaks off.
        if (request.query.contains("bad")) return picture.substr(0, 40);
        if (request.query.contains("vast")) return _vast;
        // A sound picture with 600,000 spaces after it, so that only the size of the answer is
        // wrong.
        return request.query.contains("heavy") ? picture + std::string(600'000, ' ') : picture;
    }});
};

TEST_F(AccountsTest, NamesAreShortenedByCharacters) {
    // A cut name keeps two characters fewer than the limit and gets three dots: 14 leaves the 12
    // letters up to "l". "Ñandú" has 5 characters but 7 bytes, so counting bytes would wrongly cut
    // it at 5.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Alexandra Martinez", 14, "Alexandra"},
        {"Abcdefghijklmnopqrst", 14, "Abcdefghijkl..."},
        {"Ann Bakers", 6, "Ann..."},
        {"Ñandú", 5, "Ñandú"},
        {"Ñññ Ñññññññ", 8, "Ñññ Ññ..."},
    };
    for (const auto& [name, max, shortened] : cases) {
        EXPECT_EQ(FacebookFriend::create({.name = name})->getNombre(max), shortened);
    }
}

TEST_F(AccountsTest, APictureIsDownloadedOnceAndReplacedOnlyByAnotherPicture) {
    EXPECT_EQ(show("7", url("/a/1_abc.jpg?size=50"))->getContentSize(), (Size{50, 50}));
    // Another folder and no query, but the same last part "1_abc.jpg": this counts as the same
    // picture, so the cached file is used and the server is not asked again.
    EXPECT_EQ(show("7", url("/b/1_abc.jpg"))->getFrame()->name, "7.jpg");
    EXPECT_EQ(requests, 1);

    // A good picture that really exists, so it is refused for its kind of address alone.
    const std::string onDisk = "file://" + (folder.path() / "picture.png").string();
    for (const std::string& refused : {url("/2.jpg?bad"), url("/2.jpg?vast"), url("/2.jpg?heavy"), onDisk}) {
        EXPECT_EQ(show("7", refused)->getFrame()->name, kSilhouette) << refused;
    }
    // The sprite falls back to the silhouette, but a refused picture does not push the earlier one
    // out of the cache.
    EXPECT_THAT(cachedFiles(), ElementsAre("friend@7@1_abc.jpg"));

    show("7", url("/2.jpg"));
    // A good new picture takes the place of the old file, so a friend has one file at a time.
    EXPECT_THAT(cachedFiles(), ElementsAre("friend@7@2.jpg"));
}

TEST_F(AccountsTest, NoAddressOrIdReachesAnotherFile) {
    MyFileOperation::saveFile("foto_Ann.jpg", "mine");
    // A stored entry that names the player's own photo. Fetching a new picture for friend 1 must
    // not remove or overwrite that file.
    settings().setString("fbImage_1", "foto_Ann.jpg");
    show("1", url("/foto_Ann.jpg"));
    show("2", url("/settings.db"));
    show("../3", url("/.."));
    // 300 characters are more than common file systems allow in a name, yet the picture still has
    // to be stored.
    show("4", url("/" + std::string(300, 'x')));

    EXPECT_EQ(MyFileOperation::readFile("foto_Ann.jpg"), "mine");
    const auto isFriends = [](const std::string& name) { return name.starts_with("friend@"); };
    // One file for each of the four friends, all of them directly in the save folder.
    EXPECT_EQ(std::ranges::count_if(cachedFiles(), isFriends), 4);
}

TEST_F(AccountsTest, TheCardLinksItsProfileAndRemembersThePicture) {
    const auto profile = CCProfile::create();
    profile->setProfileName("../Ann");
    // Clears the screen first, so there is one card at a time, built anew from what the profile
    // has kept.
    const auto addCard = [&] {
        screen->removeAllChildren();
        CCFacebookControl* card = screen->addChild(CCFacebookControl::create(profile));
        card->setPosition(screen->getCentre());
        return card;
    };

    CCFacebookControl* card = addCard();
    ASSERT_TRUE(did(player.tapText("Start Session")));
    card->fbDisconnected();
    card->fbConnected("Ann", "token", url("/ann.jpg?bad"));
    finishDownloads();
    // The account is connected, but its broken picture must leave no file behind.
    EXPECT_THAT(cachedFiles(), IsEmpty());

    card->fbConnected("María de la Ñandúz", "token", url("/ann.jpg"));
    finishDownloads();
    EXPECT_TRUE(shows("María de la Ña..."));
    // The slash of "../Ann" is written as %2F, so the name stays a single file name and cannot
    // lead out of the folder.
    EXPECT_THAT(cachedFiles(), ElementsAre("foto_..%2FAnn.jpg"));
    ASSERT_TRUE(did(player.tapText("Connected")));

    addCard();
    // A new card shows the picture without a new connection, because the profile remembers it.
    EXPECT_TRUE(showsFrame("FBPhoto.jpg"));
    EXPECT_TRUE(shows("Disconnected"));
    ASSERT_TRUE(did(player.tapText("Exit")));
    EXPECT_TRUE(shows("María")) << "the account stays until the card is next built";

    // This card is built after the exit, so it no longer knows the account and asks to connect.
    // The error's text is added to the end of that question.
    addCard()->fbError("Try later.");
    EXPECT_TRUE(shows("Connect Facebook?"));
    EXPECT_TRUE(shows("log into facebook. Try later."));
}

} // namespace
