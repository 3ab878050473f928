/*
 * Builds a panel over a selection screen in which the player edits a character's sheet. The
 * constructor sets up the gold counter, the editor that works with it and the animated band, and
 * then starts listening for touches and the back key. Each time the panel enters the scene it
 * refreshes the coins, and each time it leaves it hands the sheet to the opener's badges. Level-up
 * signals from the editor pass through to the opener's listener.
 */
#include "Classes/versus/VersusProfile.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/versus/SpellBadges.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

// The name scrolls over the band and passes behind the portrait.
enum class Depth { Dimming = -2, Band = 0, Name = 1, Portrait = 2, Editor = 5, BackButton = 11, Gold = 40 };

constexpr int kDimOpacity = 200;
constexpr int kNameOpacity = 200;
constexpr Color kNameColor{106, 193, 181};

} // namespace

VersusProfile::VersusProfile(std::shared_ptr<Ficha> sheet, SpellBadges* badges, LevelUpListener* listener)
    : _sheets(pictures().loadSheets({"versus_selector_v2.plist", "portraits.plist", "spells_icons.plist"})),
      _sheet(std::move(sheet)),
      _badges(badges),
      _listener(listener) {
    addChild(ColorLayer::create(kBlack, kDimOpacity), Depth::Dimming);
    addChild(SphereButton::create(SphereButton::SphereCommand::Back, this), Depth::BackButton)
        ->setPosition({getWidth() - 30, 30});
    // Created before the editor, which receives the counter.
    _gold = addChild(CCCoinControl::create(CCSharedProfile::getSessionProfile()->getCoins(), true), Depth::Gold);
    _editor = addChild(routes::sheetEditor(_sheet, _gold, this), Depth::Editor);
    showAvatar();

    _touches = listenAsCover();
    _keys = listenToBackKey([this] { myKeyBackClicked(); });
}

void VersusProfile::onEnter() {
    // The player may be back from the shop.
    _gold->setCoins(CCSharedProfile::getSessionProfile()->getCoins());
    _editor->setPosition({(getWidth() - 2) / 2, getHeight() / 4});
    // The back key is handled by myKeyBackClicked, which decides between the editor and the whole
    // panel.
    _editor->listenKeys(false);
}

void VersusProfile::onExit() {
    // The badges are held weakly, so they may have gone before the panel does.
    if (_badges) _badges->show(*_sheet);
}

void VersusProfile::showAvatar() {
    Node* band = addChild(NineSlice::create("pantalla_duelo_azul.png", {1, 70, 2, 6}), Depth::Band);
    // Wider than the screen so that both ends stay hidden: at a width of 480 the band is 560 and
    // comes to rest from -20 to 540.
    band->setContentSize({getWidth() * 7 / 6, band->getHeight()});
    const float y = getHeight() / 2 + band->getHeight() / 2 + 30;
    band->place(anchor::kLeft, {band->getWidth(), y});
    band->run(exponentialInOut(moveTo(1.2f, {-20, y})));
    scrollName(*band);

    const std::string picture = Ficha::avatarDuelPresentationNameSpriteFile(_sheet->getType(), _sheet->isShadow());
    Sprite* portrait = addChild(Sprite::create(picture), Depth::Portrait);
    portrait->setFlippedX(true);
    // Starts just beyond the left edge and stops with a quarter still outside: a portrait 200 wide
    // ends at -50.
    portrait->place(anchor::kLeft, {-portrait->getWidth(), y});
    portrait->run(sequence(delay(0.4f), backOut(moveTo(1, {-portrait->getWidth() / 4, y}))));
}

// Reads the band's height and position, so the band must be sized and placed first.
void VersusProfile::scrollName(const Node& band) {
    const std::string text = Ficha::avatarNameString(_sheet->getType(), _sheet->isShadow());
    Node* name = addChild(BitmapLabel::create(text, "presentacion_versus.fnt"), Depth::Name);
    const Vec2 start{band.getWidth(), band.getY() - name->getHeight() / 8};
    // Stretches the letters to 15 more than the band: a band of 100 and a name of 50 give 2.3.
    name->setScaleY((band.getHeight() + 15) / name->getHeight());
    name->setColor(kNameColor);
    name->setOpacity(kNameOpacity);
    name->place(anchor::kLeft, start);
    // The jump back to the start happens at zero opacity, between the two fades, so it isn't seen.
    name->run(forever(sequence(moveTo(6, {-name->getWidth(), start.y}), fadeOut(0.2f), moveTo(0.01f, start),
                               fadeTo(0.2f, kNameOpacity))));
}

void VersusProfile::levelUpSignal() {
    if (_listener) _listener->levelUpSignal();
}

/// An open coin market lies on top, and has taken the key before it gets here.
void VersusProfile::myKeyBackClicked() {
    // The first press closes a panel open in the editor; with none open, the whole profile goes.
    if (!_editor->closePanel()) removeFromParent();
}
