/*
 * Covers the screen with a texture of dirt into which a brush rubs transparent holes.
 * makeItDirty() lays the coat and starts update(), in which the companion rubs first and then asks
 * for help. The player's strokes rub further, and after a stroke the top of the texture is
 * sampled; enough transparent pixels lead to clean(), which tells the listener and removes the
 * layer. _wiper says whose squeak is heard, and _wipingEnabled shuts out strokes while a test is
 * pending.
 */
#include "Classes/adventure/DirtyLayer.h"

#include "Classes/adventure/Avatar.h"
#include "Classes/adventure/Worlds.h"
#include "Classes/core/SoundUtils.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"

using namespace engine;

namespace {

constexpr Color kInk{22, 21, 47};
constexpr Color kMud{147, 96, 55};

// The companion rubs a hole for itself, rests, and then asks for help.
constexpr int kRubbingFrames = 60;
constexpr int kRestingFrames = 54;
// The hole grows with each frame and ends at scale 60 × 0.06 = 3.6. The call for help comes at
// frame 115, the first after 60 + 54.
constexpr float kHoleScalePerFrame = 0.06f;

constexpr float kFingerScale = 4;
/// Of the brush's size.
constexpr float kStampSpacing = 0.4f;
constexpr float kCleanPercentage = 72;

/// Only the top quarter of the screen counts. It is sampled in reading order, once every `stride` pixels.
float percentageWiped(const Image& image, int stride) {
    const int judged = image.width * image.height / 4;
    int wiped = 0;
    for (int pixel = 0; pixel < judged; pixel += stride) wiped += image.pixels[pixel].a == kTransparent;
    // Each sample stands for `stride` pixels: with 1000 judged and a stride of 10, 80 clear
    // samples make 80 %.
    return 100.0f * static_cast<float>(wiped * stride) / static_cast<float>(judged);
}

} // namespace

DirtyLayer::DirtyLayer(Avatar* companion, DirtyLayerListener* listener)
    : _companion(companion),
      _listener(listener),
      _dirt(addChild(RenderTexture::create(static_cast<int>(screenWidth()), static_cast<int>(screenHeight())))),
      _smears(Sprite::create("textura_mancha.png", screenCentre())),
      _brush(Sprite::create("largeBrush.png")),
      _touches(listenAsCover({
          .moved = [this](const Touch& touch) { wipe(touch); },
          .ended = [this](const Touch&) { liftFinger(); },
          .cancelled = [this](const Touch&) { liftFinger(); },
      })) {
    _dirt->setPosition(screenCentre());
    _brush->setBlend(kEraseBlend);
    // The hint has to exist before makeItDirty(), which hides it.
    addHint();
    makeItDirty(worlds::kSea);
}

void DirtyLayer::addHint() {
    _hint = addChild(Sprite::create("bocadillo_trampa.png"));
    _hint->place(anchor::kBottomLeft, _companion->getPosition() + _companion->getReach() - Vec2{12, 25});
    const Vec2 middle = _hint->getCentre();
    auto* finger = _hint->addChild(Sprite::create("dedo_borrar.png", middle));
    finger->run(forever(sequence(moveTo(0.15f, middle + Vec2{5, 0}), moveTo(0.15f, middle - Vec2{5, 0}))));
}

// Dirtying

void DirtyLayer::makeItDirty(int world) {
    _dirt->clear(world == worlds::kSea ? kInk : kMud, kOpaque);
    _dirt->paint(*_smears);
    _wipingEnabled = true;
    _framesDirty = 0;
    removeTutorial();
    setWiper(Wiper::Companion);
    if (_companion) _companion->cleanAnimation();
    scheduleUpdate();
}

void DirtyLayer::update(float) {
    ++_framesDirty;
    if (_framesDirty > kRubbingFrames + kRestingFrames) return askForHelp();
    if (_framesDirty <= kRubbingFrames && _companion) {
        erase(_companion->getPosition(), kHoleScalePerFrame * static_cast<float>(_framesDirty));
    }
}

void DirtyLayer::askForHelp() {
    unscheduleUpdate();
    // If the player is wiping by now, the squeak is theirs and goes on.
    if (_wiper == Wiper::Companion) setWiper(Wiper::Nobody);
    _hint->setVisible(true);
    if (_companion) _companion->hurryAnimation();
}

void DirtyLayer::removeTutorial() {
    _hint->setVisible(false);
}

// Wiping

void DirtyLayer::setWiper(Wiper wiper) {
    _wiper = wiper;
    if (wiper == Wiper::Nobody) {
        _squeak.reset();
    } else if (!_squeak) {
        // Passing from the companion to the player keeps the running loop instead of starting a
        // second one.
        _squeak = SoundUtils::playLoop(SoundEffect::WipeDirt);
    }
}

void DirtyLayer::erase(Vec2 place, float brushScale) {
    _brush->setPosition(place);
    _brush->setScale(brushScale);
    _dirt->paint(*_brush);
}

float DirtyLayer::getBrushSize() const {
    return _brush->getWidth() * kFingerScale;
}

void DirtyLayer::wipe(const Touch& touch) {
    if (!_wipingEnabled) return;
    const Vec2 stroke = touch.previous - touch.location;
    // A brush of size 80 is stamped every 32 pixels, which bridges the distance between two touch
    // points of a fast stroke. At least 1, or the loop would not advance.
    const float spacing = std::max(std::trunc(getBrushSize() * kStampSpacing), 1.0f);
    for (float along = 0; along < stroke.length(); along += spacing) {
        erase(touch.location + stroke * (along / stroke.length()), kFingerScale);
    }
    setWiper(Wiper::Player);
}

void DirtyLayer::liftFinger() {
    if (_wiper == Wiper::Nobody) return;
    setWiper(Wiper::Nobody);
    // No stroke counts until testClean() has run and opened wiping again.
    _wipingEnabled = false;
    after(0.01f, [this] { testClean(); });
}

void DirtyLayer::testClean() {
    const int stride = std::max(static_cast<int>(getBrushSize() / 2), 1);
    if (percentageWiped(_dirt->readPixels(), stride) > kCleanPercentage) return clean();
    // If clean() was called from outside in the meantime, wiping stays shut.
    _wipingEnabled = !_cleaned;
}

void DirtyLayer::clean() {
    // Both the test and the level's end may call this, but the listener is told once.
    if (std::exchange(_cleaned, true)) return;
    _wipingEnabled = false;
    // Otherwise update() could still call for help after the companion's reset.
    unscheduleUpdate();
    removeTutorial();
    setWiper(Wiper::Nobody);
    if (_companion) _companion->reset();
    if (_listener) _listener->dirtyLayerCleaned();
    run(sequence(delay(0.001f), removeSelf()));
}
