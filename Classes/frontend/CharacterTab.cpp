/*
 * Shows the sheet's level, attributes and experience, and sometimes a video offer on one attribute
 * box. The tab only reads the sheet: the show methods run after a change has been made there and
 * bring the labels, boxes and bar up to it. The foot button opens the level panel, while a touch
 * on the banner goes to the video offer; both work through the shared editor.
 */
#include "Classes/frontend/CharacterTab.h"

#include "Classes/core/Advertising.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Text.h"
#include "Classes/frontend/AttributeBanner.h"
#include "Classes/frontend/EditorLook.h"
#include "Classes/frontend/LevelPanel.h"
#include "Classes/frontend/ProfileTabEditor.h"
#include "Classes/frontend/ValueBox.h"
#include "Classes/frontend/VideoUpgrades.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"
#include "engine/graphics/ProgressBar.h"
#include "engine/graphics/Sprite.h"

using namespace engine;
using growth::Attribute;
using Tip = EditorTips::Tip;

namespace {

enum class Z { Banner = -1, Caption = 4, Icon = 5 };

// Looked up by growth::indexOf, so the order has to follow the attributes' indexes.
constexpr Tip kAttributeTips[] = {Tip::Attack, Tip::Defense, Tip::Critic, Tip::Life};
constexpr std::string_view kExperiencePattern = "%d / %d";
constexpr float kFloatSeconds = 0.8f;

/// A level that waits for its gains is not shown yet.
int shownLevel(const Ficha& sheet) {
    // With gains pending, a sheet at level 5 shows 4.
    return sheet.getLevel() - (sheet.getPendingLevelUp() ? 1 : 0);
}

} // namespace

// The members are built in the order in which the class declares them: addLevel reads _sheet, and
// _attributes takes its place from the height of _level. Moving a declaration would break this.
CharacterTab::CharacterTab(ProfileTabEditor& editor)
    : EditorTab(editor),
      _sheet(editor.getSheet()),
      _level(addLevel()),
      _attributes(*this, _sheet, {getWidth() / 2, getHeight() - 48 - _level->getHeight()},
                  AttributeBoxes::Reading::Plain) {
    for (const Attribute attribute : growth::kAttributes) {
        explain(_attributes.getBox(attribute), kAttributeTips[growth::indexOf(attribute)]);
        explain(_attributes.getIcon(attribute), kAttributeTips[growth::indexOf(attribute)]);
    }
    addExperience();
    addFootButton(EditorCommand::PreviewLevel, translate("LEVEL UP"));
    offerAttribute();
}

IncrementableScore* CharacterTab::addLevel() {
    // The doubled percent sign comes out of format as %d, so the score gets the pattern "LEVEL %d"
    // and can put in its number itself.
    auto* level = addChild(
        IncrementableScore::create(shownLevel(_sheet), format("%s %%d", translate("LEVEL")), labels::kUsualFont, 16));
    level->setPosition(headlinePlace(*level));
    explain(level, Tip::Level);
    return level;
}

void CharacterTab::addExperience() {
    const Node* life = _attributes.getBox(Attribute::Life);
    Node* caption = addChild(labels::shadowed(translate("EXPERIENCE"), 14), Z::Caption);
    caption->setPosition({getWidth() / 2, life->getY() - life->getHeight() - 10});
    explain(caption, Tip::Experience);

    Node* track = addChild(Sprite::create("barra_exp_fondo.png"));
    track->setPosition({getWidth() / 2, caption->getBoundingBox().y - 2 - track->getHeight() / 2});
    explain(track, Tip::Experience);
    addExperienceIcons(*track);

    _experienceBar = track->addChild(engine::ProgressBar::create("barra_exp.png"));
    _experienceBar->place(anchor::kBottomLeft, {});
    _experienceBar->setPercentage(static_cast<float>(_sheet.getNextLevelPercentageEarned()));

    auto* label = _experienceBar->addChild(labels::shadowed("", 11));
    label->setShadowPos({1, 0});
    label->setPosition(_experienceBar->getCentre());
    _experienceLabel = label;
    writeExperience(kExperiencePattern);
}

void CharacterTab::addExperienceIcons(const Node& bar) {
    for (const float side : {-1.0f, 1.0f}) {
        Sprite* icon = addChild(Sprite::create("icono_exp.png"), Z::Icon);
        icon->setFlippedX(side > 0);
        // With a bar 200 wide and an icon 30 wide, the middles lie 115 + 4 = 119 apart, which
        // leaves a gap of 4 on each side.
        icon->setPosition(bar.getPosition() +
                          Vec2{side * ((bar.getWidth() + icon->getWidth()) / 2 + 4), icon->getHeight() / 4});
        makeTouchable(icon);
    }
}

void CharacterTab::writeExperience(std::string_view pattern) {
    _experienceLabel->setString(format(pattern, _sheet.getExperience(), _sheet.getNextLevelExperience()));
}

void CharacterTab::doAction(SpriteButton*) {
    if (!getEditor().hasPanel()) getEditor().openPanel(LevelPanel::create(getEditor()));
}

// Changes

void CharacterTab::showLevelUp(const growth::Gains& gains) {
    // The pending mark has to be off the sheet by now, or shownLevel would still give the old
    // level.
    editorLook::countTo(*_level, shownLevel(_sheet));
    StaticUtils::makeAddAnimation(kFloatSeconds, _level, 1);
    for (const Attribute attribute : growth::kAttributes) showGain(attribute, gains[growth::indexOf(attribute)]);
}

void CharacterTab::showGain(Attribute attribute, int gain) {
    _attributes.getBox(attribute)->showGain(growth::valueOf(_sheet, attribute), gain);
}

void CharacterTab::showBoughtExperience(int experience) {
    StaticUtils::makeAddAnimation(kFloatSeconds, _experienceLabel, experience);
    writeExperience(kExperiencePattern);
    _experienceBar->stopAllActions();
    // Fills and empties the bar whatever the sheet holds, in 0.6 + 0.2 = 0.8 seconds.
    // updateExperienceBar does not stop this run, so a percentage it sets earlier is overwritten.
    _experienceBar->run(sequence(progressTo(0.6f, 100), progressTo(0.2f, 0)));
}

void CharacterTab::updateExperienceBar() {
    writeExperience("%d,%d");
    _experienceBar->setPercentage(static_cast<float>(_sheet.getNextLevelPercentageEarned()));
}

// The video offer

void CharacterTab::offerAttribute() {
    const auto profile = CCSharedProfile::getSessionProfile();
    if (!profile->isAdAttributeUpgradeAllowed()) return;
    if (!Advertising::isVideoAvailable(Advertising::AdvertisingZone::AttributeUpgrade)) return;

    Attribute attribute = profile->getNextAdAttributeUpgrade();
    // An attribute drawn before is offered again. The banner keeps the choice, so interceptTouch
    // offers the same one that is shown.
    if (attribute == Attribute::NotDrawn) attribute = growth::drawAttribute();
    Node* box = _attributes.getBox(attribute);
    _banner = box->addChild(AttributeBanner::create(attribute, box->getContentSize()), Z::Banner);
}

bool CharacterTab::interceptTouch(const Touch& touch) {
    if (!_banner || !_banner->contains(touch.location)) return false;
    videoUpgrades::offerAttribute(getEditor(), _banner->getAttribute());
    return true;
}

void CharacterTab::showVideoReward(Attribute attribute, int gain) {
    // Emptied first, so that interceptTouch no longer offers a banner that is on its way out.
    if (_banner) std::exchange(_banner, nullptr)->withdraw();
    showGain(attribute, gain);
}
