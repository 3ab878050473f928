/*
 * Shows one of two faces on a card: a linked account, or the offer to link one.
 * setAssociatedAccount switches by rebuilding everything on the background, so the pointers of the
 * face not shown are null and the other methods test them first. A linked profile fills the
 * account when the card is made; later the host's reports do. Changes go into the profile if there
 * is one, and saving it is left to the host.
 */
#include "Classes/online/CCFacebookControl.h"

#include "Classes/core/CCProfile.h"
#include "Classes/core/MyFileOperation.h"
#include "Classes/core/Text.h"
#include "Classes/online/AccountPicture.h"
#include "Classes/ui/Labels.h"
#include "Classes/ui/PopUpDialog.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Color kTextColor{184, 134, 11};
constexpr std::size_t kLongestName = 17;
constexpr std::size_t kShortenedName = 14;
constexpr float kNameLeft = 75;
constexpr float kMargin = 10;
constexpr float kExitReach = 5;
constexpr int kErrorCommand = 2;
constexpr int kErrorDepth = 50;

} // namespace

CCFacebookControl::CCFacebookControl(std::shared_ptr<CCProfile> profile)
    : _profile(std::move(profile)), _background(addChild(Sprite::create("ventana_facebook.png"))) {
    setContentSize(_background->getContentSize());
    const auto release = [this](const Touch&) { showPressed(false); };
    _touches = listenToTouches(
        {.began = [this](const Touch& touch) { return touchBegan(touch); }, .ended = release, .cancelled = release});

    const bool linked = _profile && _profile->socialLinked;
    // The account's parts exist only after this call, so the tick, picture and name are filled in
    // below it.
    setAssociatedAccount(linked);
    if (!linked) return;
    _account.tick->setOn(_profile->socialTick);
    // Bytes that do not decode leave the silhouette in place.
    setFbPicture(MyFileOperation::readFile(getPictureFile()));
    showName(_profile->getFBName());
}

// What it shows

void CCFacebookControl::setAssociatedAccount(bool linked) {
    _background->removeAllChildren();
    // These pointers led to the children just removed. They are cleared at once, because touches
    // and reports take a non-null pointer to mean that the part is on the card.
    _account = {};
    _connectButton = nullptr;
    // A picture asked for on behalf of the former face must not be carried over to the new one.
    _download.reset();
    linked ? addAccount() : addOffer();
}

void CCFacebookControl::addAccount() {
    _account.exit = addText(translate("Exit"), 16);
    _account.exit->place(anchor::kTopRight, {getWidth() - kMargin, getHeight() - 5});
    _account.picture = _background->addChild(Sprite::create("friend_silhouette.png"));
    _account.picture->place(anchor::kTopLeft, {15, getHeight() - 50});
    _account.name = addText("", 20);
    _account.name->place(anchor::kLeft, {kNameLeft, getHeight() - 55});

    CCTickButton* tick = _account.tick =
        _background->addChild(CCTickButton::create(this, translate("Connected"), translate("Disconnected")));
    tick->getStatusLabel()->setColor(kTextColor);
    tick->setPosition({kNameLeft + tick->getWidth() / 2 + 10, _account.name->getY() - tick->getHeight() / 2 - 15});
}

void CCFacebookControl::addOffer() {
    addText(translate("Connect Facebook?"), 22)->place(anchor::kBottom, getCentre());
    _connectButton = _background->addChild(Sprite::create("boton_facebook.png"));
    _connectButton->place(anchor::kTop, getCentre() - Vec2{0, 5});
    _connectButton->addChild(labels::plain(translate("Start Session"), 20, StaticUtils::popupHeaderFontName()))
        ->setPosition(_connectButton->getCentre() + Vec2{14, 0});
}

Label* CCFacebookControl::addText(std::string_view text, float size) {
    Label* label = _background->addChild(labels::plain(text, size, StaticUtils::popupHeaderFontName()));
    label->setColor(kTextColor);
    return label;
}

void CCFacebookControl::showName(const std::string& name) {
    // Lengths count characters, not bytes, so no letter is cut in half. A name of 17 stays whole;
    // one of 18 becomes 14 and three dots, so the result never exceeds 17.
    _account.name->setString(utf8::length(name) > kLongestName ? utf8::substr(name, 0, kShortenedName) + "..." : name);
    _account.name->shrinkToFit({getWidth() - kNameLeft - kMargin, 0});
}

bool CCFacebookControl::setFbPicture(std::string_view bytes) {
    // With no account shown the bytes are not even decoded.
    const Frame picture = _account.picture ? accountPicture::decode(bytes, "FBPhoto.jpg") : nullptr;
    if (picture) _account.picture->setFrame(picture);
    return picture != nullptr;
}

// Needs a profile. The constructor gets here only when one is linked, and the download's callback
// tests for it.
std::string CCFacebookControl::getPictureFile() const {
    return "foto_" + accountPicture::toNamePiece(_profile->getProfileName()) + ".jpg";
}

// The host's reports

void CCFacebookControl::fbConnected(const std::string& name, std::string token, const std::string& pictureUrl) {
    // Rebuilding comes first, since it creates the tick and the name label set next and drops any
    // earlier download.
    setAssociatedAccount(true);
    _account.tick->setOn(true);
    showName(name);
    if (_profile) {
        _profile->socialLinked = _profile->socialTick = true;
        _profile->setFBName(name);
        _profile->setFBToken(std::move(token));
    }
    _download = accountPicture::download(pictureUrl, [this](const std::string& bytes) {
        // The picture is shown even without a profile. It is saved only after it has decoded, so a
        // bad answer does not replace the stored file.
        if (setFbPicture(bytes) && _profile) MyFileOperation::saveFile(getPictureFile(), bytes);
    });
    if (_listener) _listener->accountConnected(name);
}

void CCFacebookControl::fbDisconnected() {
    // Only the tick goes off. The account stays on the card and linked in the profile, unlike in
    // fbDisconnectAndRemoved().
    if (_account.tick) _account.tick->setOn(false);
}

void CCFacebookControl::fbError(std::string_view message) {
    if (!getParent()) return;
    const std::string text = format(translate("An error occurred while attempting to log into facebook. %s"), message);
    getParent()->addChild(PopUpDialog::create(translate("Error"), text, kErrorCommand, nullptr, true), kErrorDepth);
}

// Touches

void CCFacebookControl::tickButtonChange(CCTickButton* tick) {
    if (_profile) _profile->socialTick = tick->isOn();
}

bool CCFacebookControl::touchBegan(const Touch& touch) {
    // At most one of the two targets exists, depending on the face shown. True claims the touch,
    // and its release then ends in showPressed(false).
    if (_account.exit && StaticUtils::isBeenTouched(_account.exit, touch, kExitReach)) {
        if (_profile) _profile->socialLinked = false;
        return true;
    }
    if (!_connectButton || !StaticUtils::isBeenTouched(_connectButton, touch)) return false;
    showPressed(true);
    return true;
}

void CCFacebookControl::showPressed(bool pressed) {
    // The release of a touch on the exit label also comes here, when there is no button.
    if (_connectButton) _connectButton->setFrame(pressed ? "boton_facebook_pulsado.png" : "boton_facebook.png");
}
