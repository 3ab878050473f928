/*
 * Builds a heading with rows of captioned counters under it, then counts winnings up on them. The
 * constructor adds the rows from top to bottom, each taking its height from `_nextRowY` and
 * lowering it for the next. `count` and `countBonus` then work on the counters that `addRow`
 * returned, passing over the gold if it has no row.
 */
#include "Classes/adventure/ResultsPanel.h"

#include "Classes/core/Text.h"
#include "Classes/ui/Entrances.h"
#include "Classes/ui/IncrementableScore.h"
#include "Classes/ui/Labels.h"
#include "engine/graphics/NineSlice.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Rect kPlaqueInsets{5, 5, 25, 25};
constexpr float kHeadingShareOfWidth = 10.0f / 11;
constexpr float kHeadingHeight = 24;
constexpr float kRowHeight = 18;
constexpr float kRowGap = 14;
constexpr Color kBonusColor{255, 226, 60};

void floatBonus(Label* counter, int amount) {
    StaticUtils::makeAddAnimation(0.8f, counter, kBonusColor, labels::kUsualFont, counter->getStyle().size, amount);
}

} // namespace

// The waits stagger the entrance: the faces follow the heading's 0.9 at 1.0, 1.1 and 1.2 seconds.
struct ResultsPanel::Row {
    const char* caption;
    const char* icon;
    // Seconds until each part appears; the counter comes with the icon.
    float faceWait;
    float iconWait;
    float captionWait;
};

// The first row lies at -16 - 14 = -30 and the next ones 32 lower each, at -62 and -94. Without
// gold, the score moves up to -62.
ResultsPanel::ResultsPanel(float width, const Earnings& totals, bool showsGold)
    : _width(width), _nextRowY(-kHeadingHeight * 2 / 3 - kRowGap) {
    Node* heading = addPlaque({width * kHeadingShareOfWidth, kHeadingHeight}, {}, 0.9f);
    auto* title = heading->addChild(labels::shadowed(translate("RESULTS"), 16));
    title->setPosition(heading->getCentre());
    entrances::fade(title, 1.1f, 0.5f);

    _experience = addRow({translatable("EXP"), "icono_exp.png", 1.0f, 1.2f, 1.2f}, totals.experience);
    if (showsGold) _gold = addRow({translatable("GLD"), "icono_oro.png", 1.1f, 1.3f, 1.3f}, totals.gold);
    _score = addRow({translatable("SCR"), "icono_puntos.png", 1.2f, 1.4f, 1.3f}, totals.score);
}

// Pads with zeros to seven digits, so 1250 reads 0001250.
IncrementableScore* ResultsPanel::createCounter(int value) {
    auto* counter = IncrementableScore::create(value, "%07d", labels::kUsualFont, 20);
    counter->setShadowPos({2, -2});
    return counter;
}

Node* ResultsPanel::addPlaque(Size size, Vec2 centre, float faceWait) {
    auto* hollow = addChild(NineSlice::create("background_etiqueta_hueco.png", kPlaqueInsets));
    hollow->setContentSize(size);
    hollow->setPosition(centre);
    entrances::fade(hollow, 0, 0.2f);

    auto* face = hollow->addChild(NineSlice::create("background_etiqueta.png", kPlaqueInsets));
    face->setContentSize(size);
    face->setPosition(size.centre());
    entrances::fade(face, faceWait, 0.2f);
    // The hollow is the parent of the face, so whatever a caller adds to it shares its
    // coordinates, with the origin at the lower left.
    return hollow;
}

IncrementableScore* ResultsPanel::addRow(const Row& row, int total) {
    const Size size{_width / 3, kRowHeight};
    // Lines up the left edges of row and heading: for a width of 330 they are 110 and 300 wide, so
    // a centre at -95 puts both edges at -150.
    Node* plaque = addPlaque(size, {(size.width - _width * kHeadingShareOfWidth) / 2, _nextRowY}, row.faceWait);
    _nextRowY -= kRowHeight + kRowGap;

    auto* caption = plaque->addChild(labels::shadowed(translate(row.caption), 14));
    auto* icon = plaque->addChild(Sprite::create(row.icon));
    const float iconX = size.width - 20;
    caption->place(anchor::kRight, {iconX - icon->getWidth() / 2 - 5, size.height / 2 + 1});
    // Stands on the caption's lower edge, plus 1, so the caption has to be placed first.
    icon->place(anchor::kBottom, {iconX, caption->getY() - caption->getHeight() / 2 + 1});
    entrances::fade(caption, row.captionWait, 0.5f);
    entrances::spring(icon, row.iconWait, 1);

    auto* counter = addChild(createCounter(total));
    counter->place(anchor::kLeft, plaque->getPosition() + Vec2{size.width / 2 + 20, 0});
    entrances::fade(counter, row.iconWait, 1);
    return counter;
}

// Adds to the totals given at construction, so those must not include these earnings. Let one
// count finish before the next: a counter starts from the number it shows, so a count from 100 to
// 150, cut off at 120 by a bonus of 10, would end at 130.
void ResultsPanel::count(const Earnings& earnings) {
    _experience->addScoreVariation(earnings.experience);
    if (_gold) _gold->addScoreVariation(earnings.gold);
    _score->addScoreVariation(earnings.score);
}

void ResultsPanel::countBonus(const Earnings& bonus) {
    count(bonus);
    floatBonus(_experience, bonus.experience);
    if (_gold) floatBonus(_gold, bonus.gold);
    floatBonus(_score, bonus.score);
}
