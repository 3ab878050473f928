/*
 * Plays the ceremony as a chain of steps over one index. The constructor lays out slots, companion
 * and rows, and passes 0 to the companion's entrance; the answer to that starts the first
 * objective after a pause. An objective that was met hands the next index to the companion's
 * celebration, which comes back through `sequenceEnded`, while a missed one moves on by a timer of
 * its own. When the index reaches the number of rows, `_onOver` runs.
 */
#include "Classes/adventure/StarCeremony.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/core/Text.h"
#include "Classes/ui/AchievmentItem.h"
#include "Classes/ui/Entrances.h"
#include "Classes/ui/Labels.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

enum class Z { Star = 2, Experience = 3, RowMissed = 5, Row = 6, RowPresented = 7, Companion = 10 };

constexpr float kSpringSeconds = 1.2f;
constexpr float kStarSeconds = 0.8f;
constexpr float kRowGap = 10;
/// After the companion's entrance, so that no row leaves before its tick or cross has been drawn.
constexpr float kReadingSeconds = 1;

} // namespace

StarCeremony::StarCeremony(Size window, const LevelDefinition& level, std::function<void()> onOver)
    : _experiencePerStar(level.experiencePerStar), _onOver(std::move(onOver)) {
    setContentSize(window);
    // The order matters: the companion is placed under the middle slot, and the rows under the
    // companion.
    addStarSlots();
    addCompanion();
    addObjectives(level.objectives);
}

void StarCeremony::addStarSlots() {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        auto* slot = _slots.emplace_back(addChild(Sprite::create("estrella_hueco.png")));
        // The centres are 4/3 of a width apart, so slots 60 wide stand 80 apart with gaps of 20.
        slot->setPosition(
            {getWidth() / 2 - 1 + side * slot->getWidth() * 4 / 3, getHeight() - 25 - slot->getHeight() / 2});
        entrances::spring(slot, 1.4f, kSpringSeconds);
    }
}

void StarCeremony::addCompanion() {
    const Node* middle = _slots[1];
    _companion = addChild(Avatar::create(), Z::Companion);
    _companion->setPosition(middle->getPosition() - Vec2{0, (middle->getHeight() + _companion->getHeight()) / 2 + 15});
    _companion->appearAnimation(0, this);
}

void StarCeremony::addObjectives(const std::vector<AchievmentData>& objectives) {
    float top = _companion->getY() - _companion->getHeight() / 2 - kRowGap;
    for (const AchievmentData& objective : objectives) {
        const auto turn = static_cast<float>(_rows.size());
        auto* row = _rows.emplace_back(addChild(AchievmentItem::create(true, objective), Z::Row));
        row->setPosition({_companion->getX(), top - row->getHeight() / 2});
        top -= row->getHeight() + kRowGap;

        entrances::spring(row, 0.9f + 0.2f * turn, kSpringSeconds);
        // Each mark waits for its row: the third row springs in at 1.3 s and is marked at 2.9 s. A
        // row met before gets neither call.
        const float markWait = 2.1f + 0.4f * turn;
        if (objective.getCompleted() == AchievmentStatus::MetNow) row->success(markWait);
        if (objective.getCompleted() == AchievmentStatus::NotMet) row->fail(markWait);
    }
}

void StarCeremony::sequenceEnded(int sequence, int) {
    if (sequence > 0) return achievmentEarned(sequence);
    after(kReadingSeconds, [this] { achievmentEarned(0); });
}

void StarCeremony::achievmentEarned(int objective) {
    // A level without objectives ends here at once.
    if (objective >= std::ssize(_rows)) return _onOver();
    for (Node* row : _rows) row->setZOrder(Z::Row);
    // An objective met before still wins its star; only the experience gain is kept for new ones.
    const bool met = _rows[objective]->getAchievmentData().getCompleted() != AchievmentStatus::NotMet;
    met ? celebrate(objective) : passOver(objective);
}

void StarCeremony::celebrate(int objective) {
    AchievmentItem* row = _rows[objective];
    // Row and slot share the index, so a level may have no more objectives than the three slots.
    starUp(_slots[objective]->getPosition(), row->getAchievmentData().getCompleted() == AchievmentStatus::MetNow);
    _companion->celebracionEstrella(objective + 1, this);

    row->setZOrder(Z::RowPresented);
    row->setFadeDuration(2 * kStarSeconds / 3);
    row->dissappearAnimation();
    row->run(together(moveBy(kStarSeconds, {0, 150}), scaleTo(kStarSeconds, 1.2f)));
}

void StarCeremony::passOver(int objective) {
    AchievmentItem* row = _rows[objective];
    row->setZOrder(Z::RowMissed);
    row->setFadeDuration(0.4f);
    row->after(kStarSeconds / 3, [row] { row->dissappearAnimation(); });
    // The next objective starts at about 0.53 s, while this row, which began to leave at about
    // 0.27 s, may still be fading.
    after(2 * kStarSeconds / 3, [this, objective] { achievmentEarned(objective + 1); });
}

void StarCeremony::starUp(Vec2 place, bool isNew) {
    auto* star = addChild(Sprite::create("estrella_grande_recuento.png", place), Z::Star);
    entrances::spring(star, 0, kStarSeconds);
    entrances::fade(star, 0, kStarSeconds);
    if (!isNew) return;

    auto* gain = addChild(labels::shadowed(format("+%d%s", _experiencePerStar, translate("EXP")), 14), Z::Experience);
    gain->setShadowPos({2, -2});
    gain->setPosition(place);
    gain->run(moveBy(3 * kStarSeconds, {0, 40}));
    // Runs beside the rise: 1.6 s of waiting and 0.8 s of fading end with it at 2.4 s, and the
    // label then removes itself.
    gain->run(sequence(delay(2 * kStarSeconds), fadeOut(kStarSeconds), removeSelf()));
}
