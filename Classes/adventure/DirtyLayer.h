#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Layer.h"

class Avatar;

namespace engine {
class RenderTexture;
class Sprite;
} // namespace engine

class DirtyLayerListener {
public:
    virtual ~DirtyLayerListener() = default;

    virtual void dirtyLayerCleaned() = 0;
};

/// The mud or ink that a trap throws over the screen. It takes every touch until the player has wiped it away.
class DirtyLayer final : public engine::Layer {
public:
    /// The first coat is always ink. Its smears are in the loaded trap sheet. The listener may be null.
    static DirtyLayer* create(Avatar* companion, DirtyLayerListener* listener) {
        return engine::make<DirtyLayer>(companion, listener);
    }
    DirtyLayer(Avatar* companion, DirtyLayerListener* listener);

    /// A fresh coat, in that world's colour.
    void makeItDirty(int world);
    /// Tells the listener and goes, however much dirt is left.
    void clean();
    void removeTutorial();

private:
    /// Who is making the squeak.
    enum class Wiper { Nobody, Companion, Player };

    void update(float seconds) override;
    void addHint();
    void askForHelp();
    void setWiper(Wiper wiper);
    void erase(engine::Vec2 place, float brushScale);
    float getBrushSize() const;
    void wipe(const engine::Touch& touch);
    void liftFinger();
    void testClean();

    engine::Weak<Avatar> _companion;
    engine::Weak<DirtyLayerListener> _listener;
    engine::RenderTexture* _dirt;
    engine::Node* _hint = nullptr;
    engine::Ref<engine::Sprite> _smears;
    engine::Ref<engine::Sprite> _brush;
    engine::Listener _touches;
    engine::Handle _squeak;

    Wiper _wiper = Wiper::Nobody;
    int _framesDirty = 0;
    bool _wipingEnabled = true;
    bool _cleaned = false;
};
