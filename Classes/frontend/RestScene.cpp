/*
 * Builds the resting place, where the character editor lies on a camp with a fire and a sleeper.
 * Everything is made in onEnter and taken down in onExit, with only the last tab carried over, so
 * a scene that is covered and shown again starts from fresh nodes. The editor reports level-ups
 * back to the scene, which has the sleeper react. The back key is handled here for the editor too,
 * and leads out once nothing is left to close.
 */
#include "Classes/frontend/RestScene.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/Sleeper.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCCoinControl.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// The coin market opens just under the gold counter. The ways back lie under that, so it has their touches.
enum class Z { Plate = -1, Camp = 1, Counter = 3, Tag = 4, WaysBack = 9, Gold = 11 };

constexpr int kMapCommand = 1;
constexpr int kSpellPopUpTag = 25;
constexpr Color kGrass{128, 181, 113};
constexpr Color kCounterColor{61, 61, 61};
constexpr Transition kToMap = Transition::fade(1.5f);

} // namespace

Scene* RestScene::scene(float delay, bool inCastle, bool pushed) {
    return Scene::with(make<RestScene>(delay, inCastle, pushed));
}

RestScene::RestScene(float delay, bool inCastle, bool pushed)
    : _delay(delay), _inCastle(inCastle), _pushed(pushed), _keys(listenToBackKey([this] { myKeyBackClicked(); })) {}

void RestScene::onEnter() {
    // Loaded before the children that take their pictures from it, and released in onExit after
    // they are gone.
    _sheet = pictures().loadSheet("rest_scene_2.plist");
    _spellIndicator = 0;
    after(_delay, [this] { SoundUtils::startBackgroundMusic(BackgroundMusic::RestingArea, this); });
    generateBackScene();
    addEditor();
    addWaysBack();
}

void RestScene::onExit() {
    // The tab must be read before removeAllChildren takes the editor away. The pointers to editor
    // and sleeper are cleared because their nodes do not outlive this method.
    _lastTab = std::exchange(_editor, nullptr)->getLastTab();
    _sleeper = nullptr;
    removeAllChildren();
    _sheet.reset();
}

void RestScene::generateBackScene() {
    addChild(ColorLayer::create(kGrass));
    addChild(Sprite::create("Fondo.png", getCentre()));

    Node* fire = addChild(Sprite::create("fogata_0.png"), Z::Camp);
    // Keeps the fire 30 from the right edge: on a screen 480 wide, a fire 60 wide is centred at
    // 420.
    fire->setPosition({getWidth() - fire->getWidth() / 2 - 30, getHeight() / 2 + 100});
    fire->run(forever(animate(StaticUtils::createAnimation("fogata_%d.png", 0.12f))));

    _sleeper = addChild(Sleeper::create(), Z::Camp);
    // The sleeper reaches 30 beyond the left edge, and its top lies 20 below the middle of the
    // fire.
    _sleeper->setPosition({_sleeper->getWidth() / 2 - 30, fire->getY() - _sleeper->getHeight() / 2 - 20});
}

void RestScene::addEditor() {
    const auto profile = CCSharedProfile::getSessionProfile();
    auto* gold = addChild(CCCoinControl::create(profile->getCoins(), true), Z::Gold);
    // A player who comes from a lost game is sent straight to the spells.
    const auto tab = _pushed ? ProfileTabEditor::Tab::Spells : _lastTab;
    _editor = addChild(ProfileTabEditor::create(profile->getActiveAvatar(), gold, this, tab), Z::Camp);
    _editor->setPosition({getWidth() / 2, _editor->getHeight() / 2});
    // The scene has its own back key listener. With both active, one press could close something
    // in the editor and leave the scene as well.
    _editor->listenKeys(false);
    // The guide's welcome waits for the same delay as the music, and is skipped once the profile
    // records it as done.
    if (profile->getRestScreenOption() != CCProfile::Status::Done) _editor->tipScene(_delay);
}

void RestScene::addWaysBack() {
    addChild(SpriteButton::create(kMapCommand, "icono_ir_mapa.png", this), Z::WaysBack)
        ->setPosition({getWidth() - 25, static_cast<float>(StaticUtils::getTopEdge() - 25)});
    addChild(buttons::backInCorner(this), Z::WaysBack);
}

void RestScene::levelUpSignal() {
    _sleeper->makeLevelUpAnimation();
}

// Leaving

void RestScene::myKeyBackClicked() {
    // The round button reports after its flash, by when the scene may be on its way out already.
    if (director().isChangingScene()) return;
    // Each press takes one step: it closes the panel, or else sends the guide away, or else
    // leaves.
    if (!_editor->closePanel() && !_editor->removeViejo()) goBack();
}

void RestScene::goBack() {
    // A pushed scene returns to the one beneath it. Otherwise nothing is waiting below, and the
    // map is put in its place.
    if (_pushed) return director().popScene();
    director().replaceScene(_inCastle ? routes::castleMap() : routes::worldMap(), kToMap);
}

// The spell pop-up

bool RestScene::selectButtonPressed(const MagicAttack& spell) {
    // Must come before the index moves on, since it resets the indicator at the current index. The
    // index wraps round: with three indicators, 2 is followed by 0.
    MagicAttackInformationPopUpClosed();
    if (!spell.isSelected()) _spellIndicator = (_spellIndicator + 1) % _spellIndicators.size();
    return spell.isSelected();
}

void RestScene::MagicAttackInformationPopUpClosed() {
    removeChildByTag(kSpellPopUpTag);
    // An entry may be null, and then there is nothing to reset.
    if (Sprite* indicator = _spellIndicators[_spellIndicator]) {
        indicator->stopAllActions();
        indicator->setFrame("spells_indicator.png");
    }
}

Label* RestScene::generateTag(std::string_view text, float size, Node& parent) {
    auto* label = parent.addChild(labels::shadowed(translate(text), size), Z::Tag);
    label->setShadowPos({2, -2});
    return label;
}

Label* RestScene::generateCounters(int value, float size, bool wide, Node& parent, std::vector<Node*>& added) {
    Label* label = labels::plain(format("%d", value), size, StaticUtils::popupHeaderFontName());
    label->setColor(kCounterColor);
    label->setAnchor(anchor::kRight);
    label->setZOrder(Z::Counter);
    addTo(label, parent, added);

    Node* plate = NineSlice::create("background_number_indicator_stats.png", {7, 7, 2, 2});
    plate->setContentSize({wide ? 85.0f : 45.0f, 15});
    // The plate hangs on the number, and its right end stays 4 past the digits however many there
    // are. Its negative order puts it behind them.
    plate->place(anchor::kRight, {label->getWidth() + 4, label->getHeight() / 2});
    plate->setZOrder(Z::Plate);
    addTo(plate, *label, added);
    return label;
}

void RestScene::addTo(Node* child, Node& parent, std::vector<Node*>& added) {
    // Notes each node that was added, so the caller has both the number and its plate in the list,
    // in that order.
    added.push_back(parent.addChild(child));
}
