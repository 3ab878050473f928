#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

#include <map>
#include <string>

class CCProfile;

namespace engine {
class ProgressBar;
}

/// The first screen of every run: the maker's logo, a tip and the loading bar. It gives way to the title by itself.
class CCLogoSplash final : public engine::Layer {
public:
    static engine::Scene* scene() { return engine::Scene::with(create()); }
    static CCLogoSplash* create() { return engine::make<CCLogoSplash>(); }

    /// Translated. Newcomers always get the first tip; the others speak of things they have not met.
    static std::string getRandomTip();
    /// Every stored profile by its web-service user id. Of two with one id the later is kept.
    static std::map<std::string, std::shared_ptr<CCProfile>> loadProfiles();
    /// A short way to the title from a showing bar: finds the music and skips the effects.
    void loadMusicFiles();

private:
    void onEnter() override;

    void showLogo();
    void showTip();
    void loadInit();
    void soundFileStep(int step);
    void gotoNext();

    engine::Handle _sheet;
    engine::ProgressBar* _progressBar = nullptr;
};
