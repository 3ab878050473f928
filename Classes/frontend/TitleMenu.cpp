/*
 * Lays out the title's menu from the top down and says which entry a touch falls on. It does not
 * act on a choice: choiceAt only answers it, and the caller decides what follows. Each option is
 * placed by the bounding box of the one above, so they have to be made in that order, with the
 * thumb after LIKE.
 */
#include "Classes/frontend/TitleMenu.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Labels.h"
#include "engine/Engine.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

constexpr Size kBoxSize{200, 35};
constexpr float kBoxY = 200;
constexpr int kBoxOpacity = 210;
constexpr float kBoxPadding = 10;
constexpr float kNameSize = 20;
// Leaves 200 - 10 - 152 = 38 at the right for the button's picture and its padding.
constexpr float kNameWidth = 152;
constexpr float kOptionScale = 0.95f;
constexpr float kOptionGap = 6;
// Half of kOptionGap, so the widened touch areas of two neighbours meet without overlapping.
constexpr float kTouchMargin = 3;

} // namespace

TitleMenu::TitleMenu() {
    addProfileBox();
    _start = addOption(translate("START"), kBoxY - kBoxSize.height);
    // The box's y is its lower edge, from which the next option hangs.
    _like = addOption(translate("LIKE"), _start->getBoundingBox().y - kOptionGap);
    _exit = addOption(translate("EXIT"), _like->getBoundingBox().y - kOptionGap);
    addThumb();
}

void TitleMenu::addProfileBox() {
    _profileBox = addChild(NineSlice::create("background_editor_perfil.png"));
    _profileBox->setContentSize(kBoxSize);
    _profileBox->setPosition({screenCentre().x, kBoxY});
    _profileBox->setOpacity(kBoxOpacity);

    _profileName = _profileBox->addChild(labels::plain("", kNameSize));
    _profileName->setColor(kBlack);
    _profileName->place(anchor::kLeft, {kBoxPadding, kBoxSize.height / 2});
    refreshProfileName();

    _profileBox->addChild(Sprite::create("boton_perfil.png"))
        ->place(anchor::kRight, {kBoxSize.width - kBoxPadding, kBoxSize.height / 2});
}

Node* TitleMenu::addOption(std::string_view text, float top) {
    auto* option = addChild(BitmapLabel::create(text, "ventanas.fnt"));
    option->setScale(kOptionScale);
    option->setPosition({screenCentre().x, top - option->getBoundingBox().height / 2});
    return option;
}

/// The thumb follows LIKE at the word's height, and the two are centred together.
void TitleMenu::addThumb() {
    _thumb = addChild(Sprite::create("ThumbsUp Small.png"));
    _thumb->setScale(_like->getBoundingBox().height / _thumb->getHeight());
    const float thumbWidth = _thumb->getBoundingBox().width;
    // For a word 80 wide and a thumb of 20, the word moves 10 left and spans -50 to 30 around the
    // centre, and the thumb takes 30 to 50.
    _like->setX(_like->getX() - thumbWidth / 2);
    _thumb->setPosition({_like->getBoundingBox().right() + thumbWidth / 2, _like->getY()});
}

void TitleMenu::refreshProfileName() {
    const auto profile = CCSharedProfile::getSessionProfile();
    // An earlier, longer name may have shrunk the font, so the full size is restored before
    // fitting the new one.
    _profileName->setFontSize(kNameSize);
    _profileName->setString(profile ? profile->getProfileName() : "");
    _profileName->shrinkToFit({kNameWidth, 0});
}

TitleMenu::Choice TitleMenu::choiceAt(const Touch& touch) const {
    const auto hits = [&touch](const Node* option) { return StaticUtils::isBeenTouched(option, touch, kTouchMargin); };
    if (StaticUtils::isBeenTouched(_profileBox, touch)) return Choice::Profile;
    if (hits(_start)) return Choice::Start;
    if (hits(_exit)) return Choice::Exit;
    return hits(_like) || hits(_thumb) ? Choice::Like : Choice::None;
}
