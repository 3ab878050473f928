/*
 * Plays out a duel that the local player has won, from the title to the way out. The win is
 * recorded and saved first, then the title falls and the results card follows. Its GO button picks
 * the ending: free duels leave at once, the last fight brings the end of the story, other castle
 * fights make the loser vanish, and a world's monster is freed and yields a reward. The longer
 * endings are chains in which each gesture reports to sequenceEnded, which starts the next.
 */
#include "Classes/versus/DuelVictory.h"

#include "Classes/adventure/CCEndLevelLayer.h"
#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/versus/DuelFighters.h"
#include "Classes/versus/DuelTip.h"
#include "Classes/versus/RewardScroll.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;

constexpr int kGoCommand = 22;
constexpr std::uint32_t kRestSeconds = 5400;
constexpr float kLeaveSeconds = 1.5f;

/// The gestures and the scroll, as they report back.
enum Sequence {
    kFreeingSpellCast = 34,
    kFreeingSpellEnded = 35,
    kMonsterFreed = 36,
    kRewardTaken = 37,
    kBanishingSpellCast = 50,
    kFighterVanished = 51,
};

void passCastlePoint(CCProfile& profile, AvatarType beaten) {
    // The monsters wait in the order of their worlds, and Ziroru alone on the top floor.
    const bool isZiroru = beaten == AvatarType::Ziroru;
    // Counted from Muddy, with earlier types held at 0. If a row had 3 points, fight 7 would fall
    // on row 2, point 1.
    const int fight = std::max(static_cast<int>(beaten) - static_cast<int>(AvatarType::Muddy), 0);
    const int row = isZiroru ? CCProfile::kCastleRows - 1 : fight / CCProfile::kCastlePointsPerRow;
    const int point = isZiroru ? 0 : fight % CCProfile::kCastlePointsPerRow;
    profile.castleMapPoints[row][point] = PointType::CastlePassed;
    if (isZiroru) profile.getActiveAvatar()->learnSpell(MagicAttack::create(MagicAttack::SpellType::Darkness, 0));
}

/// Answers whether any of them was new.
bool winCharactersUpTo(CCProfile& profile, AvatarType last) {
    bool wonAny = false;
    // Goes no further than Magdor, whoever was beaten. Characters already owned are skipped, so
    // their sheets keep their progress.
    for (int number = 1; number <= static_cast<int>(std::min(last, AvatarType::Magdor)); ++number) {
        const auto type = static_cast<AvatarType>(number);
        if (profile.getAvatar(type)) continue;
        const auto sheet = Ficha::create(type, false);
        sheet->generate(1);
        profile.addAvatar(sheet);
        wonAny = true;
    }
    return wonAny;
}

/// The letters fall from above the screen one by one, and then fade. Answers when they start to.
float dropLetters(Node& title) {
    title.setPosition(screenCentre());
    const Vec2 height{0, screenHeight() / 2 + title.getHeight() + 4};
    const Action fall = elasticOut(moveBy(2, -height), 0.5f);
    std::vector<Ref<Node>> letters = title.getChildren();
    // Shuffled so that the letters do not fall from left to right; whichever comes first waits 0.1
    // seconds.
    shuffle(letters);

    float wait = 0.1f;
    float longestWait = 0;
    for (Node* letter : letters) {
        // Raised by exactly the height that the fall takes away, so each letter lands where the
        // label had laid it out.
        letter->setPosition(letter->getPosition() + height);
        letter->run(sequence(delay(wait), fall));
        // The wait for the next letter, from 0 to 0.29 seconds. With a fall of 2 seconds, the
        // answer therefore lies between 2 and 2.29.
        wait = static_cast<float>(randomBelow(30)) * 0.01f;
        longestWait = std::max(longestWait, wait);
    }
    const float landed = longestWait + fall.getDuration();
    title.run(sequence(delay(landed), fadeOut(0.5f), removeSelf()));
    return landed;
}

} // namespace

DuelVictory::DuelVictory(Node& stage, const DuelSetup& setup, DuelFighters& fighters, DuelTip& tip,
                         std::function<void()> exit)
    : _stage(stage), _setup(setup), _fighters(fighters), _tip(tip), _exit(std::move(exit)) {}

// The local player is taken for the winner, so this holds only for a duel won on this device. For
// a guest that is the right fighter.
VersusAvatar& DuelVictory::winner() const {
    return *_fighters.get(_setup.localPlayer());
}

VersusAvatar& DuelVictory::loser() const {
    return *_fighters.get(rivalOf(_setup.localPlayer()));
}

// Changes the profile only in memory; the caller has to save it. The rest time is set after every
// recorded win, free duels included.
void DuelVictory::record(CCProfile& profile, const DuelSetup& setup, AvatarType beaten) {
    if (setup.isCastleFight()) passCastlePoint(profile, beaten);
    // The characters are won in the first operand, so they are added on backgrounds 0 and 1 too;
    // only the announcement depends on the background.
    if (winCharactersUpTo(profile, beaten) && setup.background > 1)
        profile.setVersusOption(CCProfile::Status::Announced);
    profile.getActiveAvatar()->setRestTime(kRestSeconds);
}

// The title and the card

void DuelVictory::youWinScene(const Tally& tally) {
    const auto profile = CCSharedProfile::getSessionProfile();
    record(*profile, _setup, loser().getAvatarName());
    profile->saveProfile();

    auto* title = BitmapLabel::create(translate("YOU WIN!!!"), "ganaste.fnt", TextAlign::Centre, screenWidth() - 40);
    _title = _stage.addChild(title, DuelDepth::WinTitle);
    // The tally is captured by value because the card is filled in after this method has returned.
    title->after(dropLetters(*title), [this, tally] { rellenaTarjeta(tally); });
}

void DuelVictory::rellenaTarjeta(const Tally& tally) {
    const DuelOutcome outcome{
        .life = tally.life,
        .hits = tally.hits,
        .combos = tally.combos,
        .fightLevel = _setup.level,
        .playerType = winner().getAvatarName(),
        .opponentType = loser().getAvatarName(),
        .opponentDarkSide = loser().isDarkSide(),
        .selectionFight = !_setup.isAdventure(),
    };
    _card = _stage.addChild(CCEndLevelLayer::createVersus(outcome, kGoCommand, this), DuelDepth::ResultsCard);
}

void DuelVictory::removeCard() {
    if (_card) _card->removeFromParent();
}

void DuelVictory::cancel() {
    if (_title) _title->removeFromParent();
    removeCard();
}

// After GO

void DuelVictory::doAction(SpriteButton*) {
    // Only the first press counts, as a second would start the ending again.
    if (std::exchange(_goingOn, true)) return;
    if (!_setup.isAdventure()) return _exit();
    removeCard();
    // Tested before the castle fight, because the top floor is one as well: background 11
    // satisfies both.
    if (_setup.isLastFight()) return endTheGame();
    _setup.isCastleFight() ? shadowRunAnimation() : whipeShadowAnimation();
}

void DuelVictory::shadowRunAnimation() {
    winner().empezarHechizoQuitarSombra(kBanishingSpellCast, this);
}

void DuelVictory::whipeShadowAnimation() {
    winner().empezarHechizoQuitarSombra(kFreeingSpellCast, this);
    SoundUtils::startBackgroundMusic(BackgroundMusic::Discovery, &_stage);
}

// A freed monster goes from the winner's spell to the shadow leaving the loser, then the reward,
// then the resting area. The end of the winner's gesture, kFreeingSpellEnded, falls to the
// default: it is kMonsterFreed, from the loser, that brings the scroll.
void DuelVictory::sequenceEnded(int sequence, int) {
    switch (sequence) {
        case kFreeingSpellCast: return loser().quitarSombraAnimation(kMonsterFreed, this);
        case VersusAvatar::kShadowGone: return winner().terminarHechizoQuitarSombra(kFreeingSpellEnded, this);
        case kMonsterFreed: return showReward();
        case kRewardTaken:
            return director().replaceScene(routes::restingArea(0, false, false), Transition::pageTurnBack(0.3f));
        case kBanishingSpellCast: return loser().castleDisappear(kFighterVanished, this);
        case kFighterVanished: return chaseOn();
        default: return;
    }
}

void DuelVictory::endTheGame() {
    const auto profile = CCSharedProfile::getSessionProfile();
    // From now on an open background may be drawn from the whole range up to the last castle
    // floor, as DuelSetup reads this flag.
    profile->setZiroruAvailable(true);
    profile->saveProfile();
    _stage.addChild(routes::endOfGame(), DuelDepth::Story);
}

void DuelVictory::showReward() {
    winner().getAvatarSprite()->stopAllActions();
    loser().getAvatarSprite()->stopAllActions();
    SoundUtils::stopBackgroundMusic();
    _stage.addChild(RewardScroll::create(loser().getAvatarName(), kRewardTaken, this, _setup.background),
                    DuelDepth::RewardScroll);
}

void DuelVictory::chaseOn() {
    // Leaving takes 1.5 seconds from the moment this runs: at once if Ziroru is the loser, since
    // he has not escaped, and otherwise when the tip has been read.
    const auto leave = [this] { _stage.after(kLeaveSeconds, _exit); };
    if (loser().getAvatarName() == AvatarType::Ziroru) return leave();
    _tip.show({translate("ZIRORU has escaped, chase it, hurry up!")}, leave);
}
