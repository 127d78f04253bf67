/*
 * Measures what a frame costs when nothing or almost nothing changes. One benchmark lets the
 * launched app settle and then times its frames. The other registers a scene of plain tiles and
 * recolours a single tile before each frame. Both report the painted area after the loop, to set
 * beside the time.
 */
#include <benchmark/benchmark.h>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "support/AppDriver.h"

namespace {

constexpr WindowSize WINDOW{540, 960};

int PaintedPixels() {
    int pixels = 0;
    // Areas are summed one by one, so pixels where two of them overlap would count twice.
    for (const platform::PixelRect& area : Engine::Current().Painted()) pixels += area.Area();
    return pixels;
}

/// `side` rows of `side` tiles.
void BuildTiles(Node& root, int side) {
    constexpr float PITCH = 10;
    for (int row = 0; row < side; ++row) {
        Node& line = root.AddChild("row").DockTop(PITCH, {.top = row * PITCH});
        for (int column = 0; column < side; ++column) {
            line.AddChild("tile").Place(Anchor::Left, {column * PITCH, 0}, {PITCH, PITCH}).Add<Image>();
        }
    }
}

void StillFrameOfTheHomeScreen(benchmark::State& state) {
    AppDriver game;
    game.options.size = WINDOW;
    game.Launch();
    // Keeps whatever moves in the first five seconds after launch out of the timed frames.
    game.Wait(5);
    for (auto _ : state) Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
    state.counters["pixels"] = PaintedPixels();
}
BENCHMARK(StillFrameOfTheHomeScreen);

void FrameWithOneChangedNode(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    AppDriver game;
    game.options.size = WINDOW;
    game.Start();
    Engine& engine = Engine::Current();
    engine.RegisterScene("Tiles", [side](Node& root) { BuildTiles(root, side); });
    engine.LoadScene("Tiles");
    game.Wait(1);

    Graphic& tile = *engine.SceneRoot().Child(side / 2).Child(side / 2).GetGraphic();
    for (auto _ : state) {
        // The colour flips each time, because setting the colour it already has would change
        // nothing.
        tile.SetColor(tile.GetColor() == Color::White() ? Color::Black() : Color::White());
        engine.Frame(HeadlessApp::FRAME_SECONDS);
    }
    state.counters["tiles"] = side * side;
    state.counters["pixels"] = PaintedPixels();
}
// The argument is the side, so these are 100 and 10,000 tiles.
BENCHMARK(FrameWithOneChangedNode)->Arg(10)->Arg(100);

}  // namespace
