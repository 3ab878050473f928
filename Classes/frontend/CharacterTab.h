#pragma once

#include "Classes/frontend/AttributeBoxes.h"
#include "Classes/frontend/EditorTab.h"

class AttributeBanner;
class IncrementableScore;

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

/// The editor's tab with the character's level, attributes and experience.
class CharacterTab final : public EditorTab {
public:
    static CharacterTab* create(ProfileTabEditor& editor) { return engine::make<CharacterTab>(editor); }
    explicit CharacterTab(ProfileTabEditor& editor);

    // Changes that have been made to the sheet already
    void showLevelUp(const growth::Gains& gains);
    void showBoughtExperience(int experience);
    void showVideoReward(growth::Attribute attribute, int gain);
    /// Jumps to the sheet's experience, and writes it in short.
    void updateExperienceBar();

private:
    void doAction(SpriteButton* button) override;
    bool interceptTouch(const engine::Touch& touch) override;

    IncrementableScore* addLevel();
    void addExperience();
    void addExperienceIcons(const Node& bar);
    void offerAttribute();
    void showGain(growth::Attribute attribute, int gain);
    void writeExperience(std::string_view pattern);

    const Ficha& _sheet;
    IncrementableScore* _level;
    AttributeBoxes _attributes;
    engine::ProgressBar* _experienceBar = nullptr;
    engine::Label* _experienceLabel = nullptr;
    AttributeBanner* _banner = nullptr;
};
