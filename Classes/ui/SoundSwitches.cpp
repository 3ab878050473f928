/*
 * Turns a tap on either button into a change of the shared options, and redraws that button from
 * them. Since the options and not the buttons hold the state, load and store work without a row on
 * screen, and a row shows what load read only if it is built afterwards. A tap writes nothing to
 * the settings.
 */
#include "Classes/ui/SoundSwitches.h"

#include "Classes/core/SettingKeys.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

using namespace engine;

namespace {

using Icon = SphereButton::SphereCommand;

// Fractions of the row, 5/24 to each side of its middle: in a panel 240 wide the buttons stand at
// 70 and 170.
constexpr Vec2 kMusicPlace{7.0f / 24, 0.5f};
constexpr Vec2 kSoundPlace{17.0f / 24, 0.5f};

Icon musicIcon() {
    return StaticOptions::instance().musicOn ? Icon::MusicOn : Icon::MusicOff;
}

Icon soundIcon() {
    return StaticOptions::instance().soundOn ? Icon::SoundOn : Icon::SoundOff;
}

} // namespace

SoundSwitches::SoundSwitches(float panelWidth)
    : _music(addChild(SphereButton::create(musicIcon(), this))),
      _sound(addChild(SphereButton::create(soundIcon(), this))) {
    setAnchor(anchor::kCentre);
    setContentSize({panelWidth, _music->getHeight()});
    _music->setPosition(getContentSize().at(kMusicPlace));
    _sound->setPosition(getContentSize().at(kSoundPlace));
}

void SoundSwitches::setSoundOn(bool on) {
    StaticOptions::instance().soundOn = on;
    _sound->setCommand(soundIcon());
}

// The music fades in on the scene, because the window may close before it has risen.
void SoundSwitches::setMusicOn(bool on) {
    SoundUtils::enableBackgroundMusic(on, director().getRunningScene());
    // Drawn after the call above, as the icon is read from the shared options.
    _music->setCommand(musicIcon());
}

void SoundSwitches::load() {
    StaticOptions::instance().musicOn = settings().getBool(settingKeys::kMusic, true);
    StaticOptions::instance().soundOn = settings().getBool(settingKeys::kSound, true);
}

void SoundSwitches::store() {
    settings().setBool(settingKeys::kMusic, StaticOptions::instance().musicOn);
    settings().setBool(settingKeys::kSound, StaticOptions::instance().soundOn);
    settings().flush();
}

void SoundSwitches::sphereCallBack(SphereButton* button) {
    if (button == _music) {
        setMusicOn(!StaticOptions::instance().musicOn);
    } else {
        setSoundOn(!StaticOptions::instance().soundOn);
    }
}
