/*
 * Plays a timed scene in which the hero meets a freed character, and then reveals three rewards.
 * The constructor builds all the nodes at once and gives the later ones a delay, so the storyboard
 * constants alone keep the parts in step. The rewards are granted when the scroll enters the
 * screen, however much of the scene is played. NEXT, the skip button and the back key all lead
 * through an interstitial to gotoNext, which tells the listener and removes the scroll.
 */
#include "Classes/versus/RewardScroll.h"

#include "Classes/core/Advertising.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/ui/Buttons.h"
#include "Classes/ui/CCSequenceListener.h"
#include "Classes/ui/Labels.h"
#include "Classes/versus/Reward.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

using namespace engine;

namespace {

using Extras = Reward::Extras;
using Items = ItemData::Items;

enum class Command { Next = 1, Skip = 2 };

constexpr int kFrameZ = 3;
constexpr int kControlsZ = 10;
// Multiplied by the world's index plus one: index 0 gives 500 and index 2 gives 1500.
constexpr int kExperiencePerWorld = 500;
constexpr float kGap = 10;
constexpr float kTitleWidth = 212; // It ends up beside the skip button.
constexpr float kSpringPeriod = 1.3f;

// The storyboard, in seconds from the start
constexpr float kHeroArrives = 2.2f;
constexpr float kFriendArrives = 2.5f;
constexpr float kTitleDrops = 4.5f;
constexpr float kTextShows = 6.5f;
constexpr float kPictureRises = 9.2f;
constexpr float kRewardsStart = 10.8f;

struct FreedCharacter {
    const char* picture;
    const char* homeland;
    Extras giftKind;
    Id gift;
};

/// From Muddy to Magdor.
constexpr FreedCharacter kFreed[] = {
    {"final_mundo_jabali.png", "Fondo_mundo_1.png", Extras::Gold, 500},
    {"final_mundo_planta.png", "Fondo_mundo_2.png", Extras::Item, Items::MediumHealthPotion},
    {"final_mundo_ray.png", "Fondo_mundo_3.png", Extras::Gold, 1000},
    {"final_mundo_cangrejo.png", "Fondo_mundo_4.png", Extras::Item, Items::FullHealthPotion},
    {"final_mundo_pulpo.png", "Fondo_mundo_5.png", Extras::Gold, 1500},
    {"final_mundo_cactus.png", "Fondo_mundo_6.png", Extras::Gold, 2000},
    {"final_mundo_anubis.png", "Fondo_mundo_7.png", Extras::Item, Items::CriticPotion},
    {"final_mundo_volcan.png", "Fondo_mundo_8.png", Extras::Gold, 2500},
};

// The rows follow the order of the enum from Muddy on, so the type two after Muddy gets the third
// row. A type outside the table falls to the nearest end instead of reading past it.
const FreedCharacter& rowOf(Ficha::AvatarType type) {
    const int index = static_cast<int>(type) - static_cast<int>(Ficha::AvatarType::Muddy);
    return kFreed[std::clamp<int>(index, 0, std::size(kFreed) - 1)];
}

/// The character comes in from beyond the side of the picture, and stops just inside it.
void slideIn(Node& picture, std::string_view frame, bool fromLeft, float wait) {
    Sprite* figure = picture.addChild(Sprite::create(frame));
    // The figure starts wholly outside the edge and stops wholly inside, touching it. In a picture
    // 300 wide, one 80 wide that comes from the right moves its centre from 340 to 260. It stands
    // on the lower edge all the while.
    const Vec2 edge{fromLeft ? 0 : picture.getWidth(), figure->getHeight() / 2};
    const Vec2 inward{figure->getWidth() / (fromLeft ? 2.0f : -2.0f), 0};
    figure->setPosition(edge - inward);
    figure->run(sequence(delay(wait), exponentialOut(moveTo(2, edge + inward))));
}

} // namespace

// The sheets are held before any sprite is made from them. The world is clamped because calcReward
// uses it as an index.
RewardScroll::RewardScroll(Ficha::AvatarType freedType, int sequence, CCSequenceListener* listener, int world)
    : ColorLayer(kBlack, kOpaque),
      _sheets(pictures().loadSheets({"animation_versus_end.plist", "spells_icons.plist", "items.plist"})),
      _freedType(freedType),
      _sequence(sequence),
      _listener(listener),
      _world(std::clamp(world, 0, CCProfile::kWorldCount - 1)) {
    const FreedCharacter& freed = rowOf(freedType);
    // These must exist before addRewardPanel, which measures the first and lays out all three.
    _rewards = {Reward::create(freed.giftKind, freed.gift),
                Reward::create(Extras::Experience, kExperiencePerWorld * (_world + 1)),
                Reward::create(Extras::Spell, Ficha::getSpeciaSpell(freedType, true))};

    addChild(buttons::skip(Command::Skip, this), kControlsZ);
    Node* meeting = addMeeting(*this, freedType);
    Node* frame = addFrame(*this, meeting->getContentSize());
    Node* title = addTitle(frame->getBoundingBox().top());
    addFriendshipText(*frame);
    addRewardPanel(frame->getWidth() - kGap);

    // This repeats the resting height that addTitle aims for. With a frame top of 220, a title 30
    // high and a screen 320 high, the title rests at 245 and has to reach 280, so all three parts
    // rise by 35. The move is relative, so the title's drop, over at 6.5 seconds, has to end
    // before kPictureRises.
    const float titleY = frame->getBoundingBox().top() + title->getHeight() / 2 + kGap;
    const Vec2 rise{0, screenHeight() - kGap - title->getHeight() - titleY};
    for (Node* part : {title, meeting, frame}) {
        part->run(engine::sequence(delay(kPictureRises), elasticOut(moveBy(2, rise), kSpringPeriod)));
    }

    _touches = listenAsCover({.began = [this](const Touch& touch) { return touchBegan(touch); }});
    _keys = listenToBackKey([this] { myKeyBackClicked(); });
}

void RewardScroll::onEnter() {
    // A node can enter the screen more than once, but the rewards are granted only the first time.
    if (std::exchange(_granted, true)) return;
    Advertising::preloadInterstitial();
    SoundUtils::startBackgroundMusic(BackgroundMusic::RewardScroll, this);
    calcReward();
}

/// Were the lock saved apart from the rewards, quitting in between would let the player win them again.
void RewardScroll::calcReward() {
    const auto profile = CCSharedProfile::getSessionProfile();
    for (const Reward* reward : _rewards) reward->grantTo(*profile);
    profile->worldMapPoints[_world][CCProfile::kLockSlot].state = PointType::MonsterBeaten;
    // Beating the first world reveals the versus option. A status other than Hidden is left as it
    // is.
    if (_world == 0 && profile->getVersusOption() == CCProfile::Status::Hidden) {
        profile->setVersusOption(CCProfile::Status::Unlocked);
    }
    profile->saveProfile();
}

// The meeting

Node* RewardScroll::addMeeting(Node& stage, Ficha::AvatarType freedType) {
    Sprite* picture = stage.addChild(Sprite::create(rowOf(freedType).homeland, screenCentre()));
    // The characters are children of the picture, so they take on its darkness too while it
    // brightens from black.
    picture->setCascadeColor(true);
    picture->setColor(kBlack);
    picture->run(tintTo(1.2f, kWhite));
    slideIn(*picture, "final_mundo_reradu.png", true, kHeroArrives);
    slideIn(*picture, rowOf(freedType).picture, false, kFriendArrives);
    return picture;
}

/// A black curtain on either side hides the characters until they come into the picture.
Node* RewardScroll::addFrame(Node& stage, Size picture) {
    constexpr float kCurtainWidth = 50;
    // It lies above the picture, since the curtains, which are its children, have to cover the
    // characters.
    Node* frame = stage.addChild(NineSlice::create("final_mundo_marco.png", {12, 12, 21, 20}), kFrameZ);
    frame->setContentSize(picture + Size{kGap, kGap});
    frame->setPosition(screenCentre());
    // The left curtain spans -46 to 4 and the right one starts 2 before the frame's right edge, so
    // both tuck in under the border and leave no slit.
    for (const float x : {4 - kCurtainWidth, frame->getWidth() - 2}) {
        Node* curtain = frame->addChild(ColorLayer::create(kBlack), -1);
        curtain->setContentSize({kCurtainWidth, frame->getHeight()});
        curtain->setX(x);
    }
    return frame;
}

Node* RewardScroll::addTitle(float frameTop) {
    Label* title = addChild(labels::plain(translate("CONGRATULATIONS!!!"), 32));
    title->shrinkToFit({kTitleWidth, 0});
    const float x = screenWidth() / 2;
    // The title waits out of sight, its lower edge half its height above the screen.
    title->setPosition({x, screenHeight() + title->getHeight()});
    title->run(sequence(delay(kTitleDrops),
                        elasticOut(moveTo(2, {x, frameTop + title->getHeight() / 2 + kGap}), kSpringPeriod)));
    return title;
}

void RewardScroll::addFriendshipText(const Node& frame) {
    const std::string words = format(translate("You have freed %s, now you are friends forever."),
                                     Ficha::avatarNameString(_freedType, false));
    Label* text = addChild(labels::paragraph(words, 28, frame.getWidth() - 30));
    text->place(anchor::kTop, {screenWidth() / 2, frame.getBoundingBox().y - kGap});
    text->setOpacity(kTransparent);
    text->run(sequence(delay(kTextShows), fadeIn(0.7f)));
    // A second sequence on the same label: it is fully shown at 7.2 seconds and gone by 10.2,
    // before the rewards start at 10.8. It does not rise with the picture.
    text->run(sequence(delay(kPictureRises), fadeOut(1)));
}

// The rewards

void RewardScroll::addRewardPanel(float width) {
    Node* panel = addChild(Node::create(), kControlsZ);
    Label* header = panel->addChild(labels::shadowed(translate("Reward"), 28));
    _text = panel->addChild(labels::shadowed("", 15));
    SpriteButton* next = panel->addChild(buttons::blue(Command::Next, translate("NEXT"), this));

    const float rewardHeight = _rewards.front()->getHeight();
    const float textHeight = _text->getLineHeight();
    const float height = rewardHeight + next->getHeight() + textHeight + 43;
    panel->setContentSize({width, height});
    panel->place(anchor::kTop, screenCentre() - Vec2{0, 28});

    header->place(anchor::kTop, {width / 2, height});
    const float rewardY = height - header->getHeight() - 8 - rewardHeight;
    float x = 0;
    // The rewards stand at a quarter, a half and three quarters of the width: 75, 150 and 225 in a
    // panel 300 wide.
    for (Reward* reward : _rewards) panel->addChild(reward)->setPosition({x += width / 4, rewardY});
    _text->setPosition({width / 2, rewardY - 16 - textHeight / 2});
    next->setWidth(width / 3);
    next->setPosition({width / 2, -next->getHeight()});

    // This has to follow the last addChild, or a part would be visible from the start.
    // revealRewards fades the parts in again, the sentence by way of rewardExp.
    for (Node* part : panel->getChildren()) part->setOpacity(kTransparent);
    revealRewards(*header, *next);
}

/// One thing appears each second: the header, the three rewards, and NEXT.
void RewardScroll::revealRewards(Node& header, SpriteButton& next) {
    constexpr float kFadeSeconds = 0.5f;
    // The header comes at 10.8 seconds, the rewards at 11.8, 12.8 and 13.8, and NEXT at 14.8. Each
    // reward brings its sentence along.
    float moment = kRewardsStart;
    header.run(sequence(delay(moment), fadeIn(kFadeSeconds)));
    for (Reward* reward : _rewards) {
        reward->run(sequence(delay(++moment), call([this, reward] { rewardExp(*reward); }), fadeIn(kFadeSeconds)));
    }
    next.appearAnimation(++moment, kFadeSeconds);
}

bool RewardScroll::touchBegan(const Touch& touch) {
    const auto touched =
        std::ranges::find_if(_rewards, [&](const Reward* reward) { return reward->contains(touch.location); });
    // A tap on a reward brings its sentence back.
    if (touched != _rewards.end()) rewardExp(**touched);
    return true;
}

void RewardScroll::rewardExp(const Reward& reward) {
    // The words are swapped between the two fades, while the label is invisible. Stopping the
    // earlier run first keeps two quick taps from fading and rewording the label against each
    // other.
    const Action reword = call([this, words = reward.getText()] { _text->setString(words); });
    _text->stopAllActions();
    _text->run(sequence(fadeOut(0.2f), reword, fadeIn(0.4f)));
}

// Closing

void RewardScroll::myKeyBackClicked() {
    // Further presses keep the one listener, so the end of an ad is not heard twice. The short
    // delay lets the ad's callback return before gotoNext drops the very listener it was called
    // through.
    if (!_interstitial) {
        _interstitial = Advertising::listenToInterstitial(this, [this] { after(0.01f, [this] { gotoNext(); }); });
    }
    Advertising::showInterstitial();
}

void RewardScroll::gotoNext() {
    _interstitial.reset();
    if (_listener) _listener->sequenceEnded(_sequence, CCSequenceListener::kFinished);
    // This may destroy the scroll, so it comes last.
    removeFromParent();
}
