/*
 * Connects the engine's life cycle to the session profile, the options, the scenes and the
 * background music.
 */
#include "Classes/core/GameApplication.h"

#include "Classes/core/CCSharedProfile.h"
#include "Classes/core/Routes.h"
#include "Classes/core/SoundUtils.h"
#include "Classes/core/StaticOptions.h"
#include "engine/graphics/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

using namespace engine;

GameApplication::~GameApplication() {
    // Scenes close first, so one that is being torn down can still reach the profile and the
    // options.
    Engine::current().closeScenes();
    CCSharedProfile::reset();
    StaticOptions::reset();
}

bool GameApplication::didFinishLaunching() {
    CCSharedProfile::setSessionProfile(CCSharedProfile::loadDefaultProfile());
    // The search order has to stand before the first sheet is looked up below.
    files().setSearchOrder({"320_480", "1024_768", "2048_1536"});
    // Buttons and windows can turn up on any screen.
    _commonSheet = pictures().loadSheet("common_v3.plist");
    director().pushScene(routes::splash());
    return true;
}

void GameApplication::didEnterBackground() {
    director().setPaused(true);
    SoundUtils::pauseBackgroundMusic();
}

void GameApplication::willEnterForeground() {
    director().setPaused(false);
    SoundUtils::resumeBackgroundMusic();
}
