/*
 * Stages a duel for trying out characters, spells and levels. Touches reach touchBegan from the
 * owner and become steps, and the setters wrap each step into range, store it and rewrite the
 * picker's text. A new character or side rebuilds both fighters, while spell and level are only
 * stored until attack reads them. A touch on the spell or level text calls the owner's callback
 * instead of attacking directly.
 */
#include "Classes/tester/SparringRing.h"

#include "Classes/core/SoundUtils.h"
#include "Classes/core/Text.h"
#include "Classes/tester/Picker.h"
#include "Classes/versus/VersusAvatar.h"
#include "engine/Engine.h"
#include "engine/graphics/Pictures.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

using AvatarType = Ficha::AvatarType;
using SpellType = MagicAttack::SpellType;

// setAvatar counts the characters from 1, so the number of the last one is also how many there
// are.
constexpr int kCharacterCount = static_cast<int>(AvatarType::Ziroru);
constexpr float kNameRoom = 170;
/// The spell and its level share one line.
constexpr float kSpellRoom = 80;
constexpr float kFloor = 30;
constexpr float kWallGap = 2;

// Loads the sheet of every spell type in advance, so any spell can be cast as soon as it is
// picked. The handles are kept as long as the ring.
std::vector<Handle> loadSpellSheets() {
    std::vector<Handle> sheets;
    sheets.push_back(pictures().loadSheets({"spells_icons.plist", "quitar_sombra.plist"}));
    for (int type = 0; type < MagicAttack::kTypeCount; ++type) {
        sheets.push_back(pictures().loadSheet(MagicAttack::getPlistFile(static_cast<SpellType>(type))));
    }
    return sheets;
}

// The result may lie outside the enum. It is only meant for the setters, which wrap it before it
// is stored.
template <class Choice>
Choice stepped(Choice choice, int step) {
    return static_cast<Choice>(static_cast<int>(choice) + step);
}

} // namespace

// The spell and level pickers get their first texts here because the constructor calls neither of
// their setters. setAvatar comes last: it writes to the character picker and creates the first
// fighters.
SparringRing::SparringRing(Vec2 pickerPlace, std::function<void()> cast)
    : _sheets(loadSpellSheets()),
      _cast(std::move(cast)),
      _avatarPicker(addChild(Picker::create("Reradu", kNameRoom))),
      _spellPicker(addChild(Picker::create("Físico", kSpellRoom))),
      _levelPicker(addChild(Picker::create("LVL 1", kSpellRoom))),
      _shadowLabel(addChild(Picker::createWord("Sin Sombra"))) {
    for (Picker* picker : {_avatarPicker, _spellPicker, _levelPicker}) picker->pinArrows();
    _avatarPicker->setPosition(pickerPlace);
    _spellPicker->setPosition({screenWidth() / 3 - 20, screenHeight() / 2});
    _levelPicker->setPosition({screenWidth() * 2 / 3 + 20, screenHeight() / 2});
    // Over the fighter that it changes: the top corner has no room beside the mode's name.
    _shadowLabel->place(anchor::kRight, {screenWidth() - 10, screenHeight() / 2 - 50});
    setAvatar(_avatarType);
}

// The choices

void SparringRing::setAvatar(AvatarType type) {
    // Both pointers are null on the first call, from the constructor.
    for (VersusAvatar* fighter : {_leftFighter, _rightFighter}) {
        if (fighter) fighter->removeFromParent();
    }
    // Characters count from 1 and wrap counts from 0, hence the shift down and the step up from
    // Reradu. One before Reradu is 0, which becomes -1 and wraps to the last character; one past
    // the last wraps to 0, which is Reradu again.
    _avatarType = stepped(AvatarType::Reradu, Picker::wrap(static_cast<int>(type) - 1, kCharacterCount));
    _avatarPicker->setText(Ficha::avatarNameString(_avatarType, _shadow));

    _leftFighter = addFighter(AvatarType::Reradu, false, false);
    _rightFighter = addFighter(_avatarType, _shadow, true);
    // Each fighter needs the other as its enemy, so both must exist before they are paired.
    _leftFighter->setEnemy(_rightFighter);
    _rightFighter->setEnemy(_leftFighter);
    _leftFighter->setTired(true);
    _leftFighter->runBaseAnimation();
}

VersusAvatar* SparringRing::addFighter(AvatarType type, bool darkSide, bool onRight) {
    const auto side = onRight ? Fighter::AvatarPosition::Right : Fighter::AvatarPosition::Left;
    auto* fighter = addChild(VersusAvatar::create(0, Ficha::create(type, darkSide), side, nullptr));
    // The inset is measured to the fighter's middle. A fighter 100 wide stands at 52 from its own
    // edge of the screen, 2 of which is the gap to the wall.
    const float inset = kWallGap + fighter->getWidth() / 2;
    fighter->place(anchor::kTop, {onRight ? screenWidth() - inset : inset, kFloor + fighter->getHeight() / 2});
    return fighter;
}

void SparringRing::setSpellType(SpellType type) {
    // Spell types count from 0, so unlike the characters they are wrapped without a shift.
    _spellType = static_cast<SpellType>(Picker::wrap(static_cast<int>(type), MagicAttack::kTypeCount));
    _spellPicker->setText(MagicAttack::getSpellName(_spellType));
}

void SparringRing::setSpellLevel(int level) {
    // Levels are stored from 0 to kMaxLevel and shown one higher. A step down from 0 gives -1,
    // which wraps to kMaxLevel.
    _spellLevel = Picker::wrap(level, MagicAttack::kMaxLevel + 1);
    _levelPicker->setText(format("LVL %d", _spellLevel + 1));
}

void SparringRing::switchSide() {
    _shadow = !_shadow;
    _shadowLabel->setString(_shadow ? "Sombra" : "Sin Sombra");
    // The side is fixed when a fighter's sheet is created, so changing it means making the
    // fighters again. This also rewrites the name, which depends on the side.
    setAvatar(_avatarType);
}

void SparringRing::touchBegan(const Touch& touch) {
    // A step of 0, on the text itself, casts the spell, while an arrow changes it. The optional is
    // empty only when the touch missed the whole picker, and then the next control is tried.
    if (const auto step = _spellPicker->stepAt(touch)) {
        return *step == 0 ? _cast() : setSpellType(stepped(_spellType, *step));
    }
    if (const auto step = _levelPicker->stepAt(touch)) return *step == 0 ? _cast() : setSpellLevel(_spellLevel + *step);
    // A miss and a touch on the name both give 0 here, so either falls through to the shadow
    // label.
    if (const int step = _avatarPicker->stepAt(touch).value_or(0)) return setAvatar(stepped(_avatarType, step));
    if (Picker::isHit(_shadowLabel, touch)) switchSide();
}

// What the fighters do

void SparringRing::faceOff() {
    _rightFighter->reset();
    _leftFighter->reset();
}

void SparringRing::attack() {
    // A shield is cast by the right fighter, and every other spell by the left one.
    VersusAvatar* caster = _spellType == SpellType::Shield ? _rightFighter : _leftFighter;
    caster->castSpell(MagicAttack::create(_spellType, _spellLevel));
}

void SparringRing::winAndLose() {
    _rightFighter->startLoseAnimation();
    _leftFighter->startWinAnimation();
}

// Once the spell has gathered, the shadow's removal and the end of the spell start side by side,
// each with its own number to report. The music stops when the shadow is gone; SpellEnded needs no
// answer.
void SparringRing::sequenceEnded(int sequence, int /*step*/) {
    if (static_cast<Sequence>(sequence) == Sequence::SpellGathered) {
        _rightFighter->quitarSombraAnimation(static_cast<int>(Sequence::ShadowGone), this);
        _leftFighter->terminarHechizoQuitarSombra(static_cast<int>(Sequence::SpellEnded), this);
    } else if (static_cast<Sequence>(sequence) == Sequence::ShadowGone) {
        SoundUtils::stopBackgroundMusic();
    }
}
