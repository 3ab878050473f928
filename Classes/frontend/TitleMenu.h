#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

/// The title's menu: the box with the player's name, and START, LIKE and EXIT below it.
class TitleMenu final : public engine::Layer {
public:
    enum class Choice { None, Profile, Start, Exit, Like };

    static TitleMenu* create() { return engine::make<TitleMenu>(); }
    TitleMenu();

    /// Shows the session profile's name, or nothing when there is none.
    void refreshProfileName();
    Choice choiceAt(const engine::Touch& touch) const;

private:
    void addProfileBox();
    Node* addOption(std::string_view text, float top);
    void addThumb();

    Node* _profileBox = nullptr;
    engine::Label* _profileName = nullptr;
    Node* _start = nullptr;
    Node* _like = nullptr;
    Node* _thumb = nullptr;
    Node* _exit = nullptr;
};
