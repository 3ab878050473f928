/*
 * Times one step over three calls: stepStarted clears the frame and notes the scene, draw closes
 * the logic time and may draw, and stepEnded closes the whole and decides whether the screen was
 * changing. A drawn step is rendered twice on one canvas, through the renderer and then by
 * replaying the same draw list, and the second pass is taken off the step's time.
 */
#include "tools/bench/FrameMeter.h"

#include "engine/Engine.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Rgba kBackdrop{0, 0, 0, kOpaque};

} // namespace

FrameMeter::FrameMeter() : _steadyScreen(runningScreenName()) {}
FrameMeter::~FrameMeter() = default;

void FrameMeter::startScenario() {
    _frames.clear();
    _drawEvery = 1;
}

void FrameMeter::stepStarted() {
    _frame = {};
    _notOurs = 0;
    _drawn = false;
    _sceneAtStart = director().getRunningScene();
    _changingAtStart = director().isChangingScene();
    _stepStart = BenchClock::now();
}

void FrameMeter::draw() {
    _frame.logic = secondsBetween(_stepStart, BenchClock::now());
    // With 20, the steps counted 0, 20, 40 and so on are drawn. The test for 0 must come first, as
    // it keeps the remainder from dividing by zero.
    if (_drawEvery > 0 && _steps++ % _drawEvery == 0) _drawn = drawFrame(_frame);
}

void FrameMeter::stepEnded() {
    _frame.whole = secondsBetween(_stepStart, BenchClock::now()) - _notOurs;
    if (_drawn) _frames.push_back(_frame);

    const bool changing =
        _changingAtStart || director().isChangingScene() || director().getRunningScene() != _sceneAtStart;
    // A changing step sets this to 0, so it and the 30 after it count as the change. Only the 31st
    // renews the steady name, which until then still tells where the change came from.
    _stepsSettled = changing ? 0 : _stepsSettled + 1;
    const bool changed = _stepsSettled <= kSettlingSteps;
    if (changed && !_openedByScript && _frame.whole > _slowestChange.seconds) {
        _slowestChange = {_steadyScreen, runningScreenName(), _frame.whole};
    }
    if (!changed) {
        _steadyScreen = runningScreenName();
        _openedByScript = false;
    }
}

bool FrameMeter::drawFrame(Frame& frame) {
    Device* device = renderer().getDevice();
    if (!device) return false;
    if (!_canvas) _canvas = Renderer::createCanvas(screenSize(), kPixelsPerPoint);

    const auto start = BenchClock::now();
    const DrawList& list = renderer().buildFrame(kPixelsPerPoint);
    frame.building = secondsBetween(start, BenchClock::now());
    for (const DrawList::Batch& batch : list.getBatches()) frame.drawCalls += batch.probe ? 0 : 1;
    renderer().clear(*_canvas, kBackdrop);
    renderer().draw(list, *_canvas);
    finish();

    // Recording belongs to the yardstick but is not SDL's work, so it counts in _notOurs and not
    // in directly.
    const auto yardstickStart = BenchClock::now();
    _replay.record(list, *device);
    const auto replayStart = BenchClock::now();
    renderer().clear(*_canvas, kBackdrop);
    _replay.play(device->getRenderer());
    finish();
    const auto yardstickEnd = BenchClock::now();
    frame.directly = secondsBetween(replayStart, yardstickEnd);
    _notOurs = secondsBetween(yardstickStart, yardstickEnd);
    return true;
}

// Reading a pixel back cannot be done before the picture is complete.
void FrameMeter::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(renderer().getDevice()->getRenderer(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}
