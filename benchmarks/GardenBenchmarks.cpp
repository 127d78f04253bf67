#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "garden/FlowerManager.h"
#include "garden/GardenConfig.h"
#include "garden/GardenIds.h"
#include "garden/book/BookPictures.h"
#include "platform/Platform.h"
#include "support/AppDriver.h"

namespace {

/// What the home screen does in every frame, with a whole collection to look through and a flower on show.
void GardenRefreshAtHome(benchmark::State& state) {
    AppDriver game;
    game.Launch();
    FlowerManager& garden = *FlowerManager::Instance();
    for (FlowerList seeds = garden.UnlockSeeds(); !seeds.empty(); seeds = garden.UnlockSeeds()) {
        for (Flower* seed : seeds) seed->flowerState = FlowerState::Blossom;
        garden.ShowAtHome(*seeds.back());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(garden.LeftTimeFreeBoosterTime() + garden.GetLeftTime());
        garden.CallStateChange();
    }
}
BENCHMARK(GardenRefreshAtHome);

}  // namespace

namespace {

constexpr WindowSize PHONE{540, 960};

void BlossomEverything(FlowerManager& garden) {
    for (FlowerList seeds = garden.UnlockSeeds(); !seeds.empty(); seeds = garden.UnlockSeeds()) {
        for (Flower* seed : seeds) seed->flowerState = FlowerState::Blossom;
    }
}

/// A visit to the garden that lasts until it has drawn the book's blossoms on another thread.
void VisitGarden(AppDriver& game) {
    FlowerManager::Instance()->SetIsFirst(false);
    Pellorin::ScreenManager::Instance()->Show(GardenIds::SCREEN);
    game.WaitUntil([] { return RunWide<BookPictures>().IsReady(); }, 3600);
    Pellorin::PopupManager::Instance()->CloseAllPopup();
}

ScrollView& BookList() {
    return *Engine::Current().SceneRoot().Find("book_list")->GetInParent<ScrollView>();
}

/// From the tap that opens the book to the end of its second frame, in a new run each time: with nothing rasterised
/// yet, or after a few seconds in the garden, which draws the book's blossoms on another thread.
void FlowerBookOpensCold(benchmark::State& state) {
    const bool visitGarden = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        AppDriver game;
        game.options.size = PHONE;
        game.Launch();
        BlossomEverything(*FlowerManager::Instance());
        if (visitGarden) VisitGarden(game);
        game.Wait(1);
        state.ResumeTiming();
        Pellorin::PopupManager::Instance()->Show(GardenIds::BOOK);
        Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
        Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
        state.PauseTiming();
        game.Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(FlowerBookOpensCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

/// One frame of a scroll through the whole book at two screens a second, down and back up, with or without a visit
/// to the garden first. Without, the first pass down rasterises each picture as it comes into view.
void FlowerBookScrollFrame(benchmark::State& state) {
    AppDriver game;
    game.options.size = PHONE;
    game.Launch();
    BlossomEverything(*FlowerManager::Instance());
    if (state.range(0) != 0) VisitGarden(game);
    Pellorin::PopupManager::Instance()->Show(GardenIds::BOOK);
    game.Wait(1);
    ScrollView& list = BookList();
    const float step = 2 * 1920.f / 60;
    float direction = 1;
    double slowest = 0;
    for (auto _ : state) {
        if (list.Offset() >= list.MaxOffset()) direction = -1;
        if (list.Offset() <= 0) direction = 1;
        list.SetOffset(list.Offset() + direction * step);
        const auto start = std::chrono::steady_clock::now();
        Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["screens"] = list.MaxOffset() / 1920.f;
}
BENCHMARK(FlowerBookScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The same, once the book's pictures have been rasterised by an earlier opening.
void FlowerBookOpensWarm(benchmark::State& state) {
    AppDriver game;
    game.options.size = PHONE;
    game.Launch();
    BlossomEverything(*FlowerManager::Instance());
    game.Wait(1);
    for (auto _ : state) {
        Pellorin::PopupManager::Instance()->Show(GardenIds::BOOK);
        Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
        Engine::Current().Frame(HeadlessApp::FRAME_SECONDS);
        state.PauseTiming();
        Pellorin::PopupManager::Instance()->CloseAllPopup();
        game.Wait(0.5);
        state.ResumeTiming();
    }
}
BENCHMARK(FlowerBookOpensWarm)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

/// The first rasterisation of each of the collection's blossoms, at the size of a tile of the book on a phone.
void FlowerBlossomRasterisedCold(benchmark::State& state) {
    AppDriver game;
    game.options.size = PHONE;
    game.Launch();
    const std::vector<Flower>& flowers = RunWide<GardenConfig>().flowers;
    std::size_t next = 0;
    Renderer renderer(Machine().AssetPath("art"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            renderer.Rasterize(FlowerManager::GetBigFlowerSprite(flowers[next++ % flowers.size()]), 70, 117));
    }
}
BENCHMARK(FlowerBlossomRasterisedCold)->Unit(benchmark::kMillisecond);

}  // namespace
