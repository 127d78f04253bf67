#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "platform/Platform.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

/// An engine with an empty scene, on a manual clock and a data folder of its own. Points are on the canvas.
class EngineTest : public testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits in the normal way and begins a new run on the same folder.
    void Restart();
    Node& Scene() { return Engine::Current().SceneRoot(); }
    void Frame();
    void Wait(float seconds);
    void Point(platform::InputEvent::Type type, Vec2 point);
    void Tap(Vec2 point);
    /// Presses, moves over a few frames, and lets go.
    void Drag(Vec2 from, Vec2 to);
    void Press(platform::Key key);

    LogWatch log;
    TempFolder folder;
    platform::ManualClock clock;
    Bitmap screen{270, 480};

private:
    void Start();

    std::unique_ptr<platform::Platform> machine;
    std::unique_ptr<Engine> engine;
};
