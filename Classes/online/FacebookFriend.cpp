/*
 * Turns one social account into what the screens show: a shortened name, translated status texts
 * and a picture. The constructor tries the stored picture and otherwise starts a download. Both
 * ways lead to setFbPicture, which refreshes the registered sprites that still exist. A downloaded
 * picture is then written to disk, and its file name is kept in the settings so that the next one
 * can replace it.
 */
#include "Classes/online/FacebookFriend.h"

#include "Classes/core/MyFileOperation.h"
#include "Classes/core/SettingKeys.h"
#include "Classes/core/Text.h"
#include "Classes/online/AccountPicture.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

constexpr const char* kStatusTexts[] = {
    translatable("Connected"),
    translatable("Disconnected"),
    translatable("Playing"),
    translatable("Not available"),
};

constexpr const char* kRequestTexts[] = {
    "",
    translatable("INVITATION SENT"),
    translatable("WANTS TO PLAY WITH YOU"),
    translatable("CAN'T PLAY NOW"),
    translatable("INVITATION REJECTED BY YOU"),
};

constexpr float kPictureScale = 0.8f;
/// A first word shorter than this says too little of a name.
constexpr std::size_t kShortestWord = 4;

template <class Enum, std::size_t kCount>
std::string textOf(const char* const (&texts)[kCount], Enum value) {
    // A negative value becomes a huge index here, so it too fails the range check and gives an
    // empty text.
    const auto index = static_cast<std::size_t>(value);
    return index < kCount ? translate(texts[index]) : "";
}

/// The last step of the address's path, up to its ".jpg".
std::string_view pictureNameIn(std::string_view url) {
    constexpr std::string_view kExtension = ".jpg";
    // What follows the extension goes first, since a slash in it would mislead rfind:
    // "a/pic.jpg?s=1/2" becomes "a/pic.jpg" and then "pic.jpg". Without any slash, npos + 1 is 0
    // and the whole text stays.
    if (const std::size_t found = url.find(kExtension); found != url.npos) {
        url = url.substr(0, found + kExtension.size());
    }
    return url.substr(url.rfind('/') + 1);
}

/// Begins the name of every file of this account and of no other file, so no address can reach beyond them.
std::string filePrefixOf(std::string_view networkId) {
    // The closing "@" keeps accounts apart: "friend@12@" is no prefix of "friend@123@".
    return "friend@" + accountPicture::toNamePiece(networkId) + "@";
}

} // namespace

FacebookFriend::FacebookFriend(protocol::Friend account) : _account(std::move(account)) {
    if (getImageUrl().empty()) return;
    _pictureFile = filePrefixOf(getNetworkId()) + accountPicture::toNamePiece(pictureNameIn(getImageUrl()));
    if (!setFbPicture(MyFileOperation::readFile(_pictureFile))) getImageHTTP();
}

std::string FacebookFriend::getNombre(std::size_t max) const {
    const std::string& name = getNombre();
    if (utf8::length(name) <= max) return name;

    // With max 20, "Maria Fernanda Gonzalez" is cut to "Maria Fernanda Gonza" and then to "Maria
    // Fernanda". Without a space, words equals start and the dots are used.
    const std::string start = utf8::substr(name, 0, max);
    const std::string words = start.substr(0, start.rfind(' '));
    if (words.size() < start.size() && utf8::length(words) >= kShortestWord) return words;

    // Cuts before a space so that the dots touch a word: with max 5, "Jo Abcd" becomes "Jo...".
    if (max >= 3 && utf8::substr(name, max - 3, 1) == " ") return utf8::substr(name, 0, max - 3) + "...";
    return utf8::substr(name, 0, std::max<std::size_t>(max, 2) - 2) + "...";
}

// Presence and invitations

void FacebookFriend::setStatus(Status status) {
    _account.presence = status;
    if (status == Status::Disconnected || status == Status::Playing) _requestStatus = RequestStatus::None;
}

std::string FacebookFriend::getStatusString() const {
    return textOf(kStatusTexts, getStatus());
}

std::string FacebookFriend::getRequestStatusString() const {
    return textOf(kRequestTexts, _requestStatus);
}

// The picture

void FacebookFriend::setAsocciatedSprite(Sprite* sprite) {
    // Sprites are held weakly; without dropping the dead ones here, the list would grow with every
    // row refilled.
    std::erase_if(_sprites, [](const Weak<Sprite>& known) { return !known; });
    _sprites.emplace_back(sprite);
    showPicture(*sprite);
}

void FacebookFriend::showPicture(Sprite& sprite) const {
    sprite.setFrame(_picture ? _picture : pictures().getFrame("friend_silhouette.png"));
    sprite.setScale(kPictureScale);
}

void FacebookFriend::setImageUrl(std::string url) {
    _account.pictureUrl = std::move(url);
    getImageHTTP();
}

bool FacebookFriend::setFbPicture(std::string_view bytes) {
    const Frame picture = accountPicture::decode(bytes, getNetworkId() + ".jpg");
    if (!picture) return false;
    _picture = picture;
    for (Sprite* sprite : _sprites) {
        if (sprite) showPicture(*sprite);
    }
    return true;
}

void FacebookFriend::getImageHTTP() {
    _download = accountPicture::download(getImageUrl(), [this](const std::string& bytes) {
        if (setFbPicture(bytes) && !_pictureFile.empty()) storePicture(bytes);
    });
}

/// An account keeps one file: the new picture takes the place of the last.
void FacebookFriend::storePicture(std::string_view bytes) const {
    // Saved first, so that a failed write leaves the last file and its setting in place.
    if (!MyFileOperation::saveFile(_pictureFile, bytes)) return;
    const std::string key = settingKeys::kFriendPicturePrefix + getNetworkId();
    const std::string last = settings().getString(key);
    // The first test spares the file just written, and the second any name that is not this
    // account's, an empty one included.
    if (last != _pictureFile && last.starts_with(filePrefixOf(getNetworkId()))) MyFileOperation::deleteFile(last);
    settings().setString(key, _pictureFile);
    settings().flush();
}
