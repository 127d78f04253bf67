/*
 * Runs an Engine frame by frame on a manual clock, drawing into a bitmap. Each input is posted and
 * followed by one frame, so it has been handled when the call returns. Folder and clock survive
 * Restart; the machine and the engine are rebuilt.
 */
#include "support/EngineTest.h"

using Input = platform::InputEvent::Type;

EngineTest::EngineTest() : clock(platform::Clock::ToUnixSeconds({{2026, 3, 9}, 12 * 3600})) {
    Start();
}

EngineTest::~EngineTest() {
    engine->Shutdown();
}

void EngineTest::Start() {
    machine = std::make_unique<platform::Platform>(
        platform::Platform::Setup{.folders = platform::Folders::Under(folder.Path()), .seed = 1, .clock = &clock});
    engine = std::make_unique<Engine>();
    engine->SetSurface(screen.View());
}

void EngineTest::Restart() {
    // Taken down in the reverse order of Start: the engine goes while the platform beneath it
    // still exists.
    engine->Shutdown();
    engine.reset();
    machine.reset();
    Start();
}

void EngineTest::Frame() {
    clock.Advance(FRAME);
    engine->Frame(FRAME);
}

void EngineTest::Wait(float seconds) {
    // Rounds to whole frames: 0.1 s gives 6, and 0.005 s gives none.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) Frame();
}

void EngineTest::Point(Input type, Vec2 point) {
    const Vec2 pixel = engine->CanvasToPixels().Apply(point);
    engine->Post({.type = type, .x = pixel.x, .y = pixel.y});
    Frame();
}

void EngineTest::Tap(Vec2 point) {
    Point(Input::PointerDown, point);
    Point(Input::PointerUp, point);
}

void EngineTest::Drag(Vec2 from, Vec2 to) {
    constexpr int STEPS = 10;
    Point(Input::PointerDown, from);
    // The float divisor avoids integer division; step 1 lies a tenth of the way along and step 10
    // exactly on `to`.
    for (int step = 1; step <= STEPS; ++step) Point(Input::PointerMove, Lerp(from, to, step / float{STEPS}));
    Point(Input::PointerUp, to);
}

void EngineTest::Press(platform::Key key) {
    engine->Post({.type = Input::KeyDown, .key = key});
    Frame();
}
