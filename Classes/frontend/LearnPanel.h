#pragma once

#include "Classes/frontend/SpellFiguresPanel.h"
#include "Classes/ui/Shake.h"

/// A spell as it would be one level on. Here that level is learnt for power points, or tried for a video.
class LearnPanel final : public SpellFiguresPanel {
public:
    static LearnPanel* create(SpellsTab& tab, std::size_t spell) { return engine::make<LearnPanel>(tab, spell); }
    LearnPanel(SpellsTab& tab, std::size_t spell);

    void sheetChanged() override;

private:
    void doAction(SpriteButton* button) override;

    void addPoints();
    void offerTrial();
    void learn();

    Node* _available = nullptr;
    Shake _shake;
};
