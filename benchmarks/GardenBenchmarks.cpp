#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"
#include "framework/popup/PopupManager.h"
#include "garden/FlowerManager.h"
#include "garden/GardenIds.h"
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

ScrollView& BookList() {
    return *Engine::Current().SceneRoot().Find("book_list")->GetInParent<ScrollView>();
}

/// From the tap that opens the book to the end of its second frame, with nothing rasterised before: a new run for
/// each opening. The book must be whole by then.
void FlowerBookOpensCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        AppDriver game;
        game.options.size = PHONE;
        game.Launch();
        BlossomEverything(*FlowerManager::Instance());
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
BENCHMARK(FlowerBookOpensCold)->Unit(benchmark::kMillisecond)->Iterations(5);

/// One frame of a scroll through the whole book at two screens a second, down and back up. The first pass down
/// rasterises each picture as it comes into view.
void FlowerBookScrollFrame(benchmark::State& state) {
    AppDriver game;
    game.options.size = PHONE;
    game.Launch();
    BlossomEverything(*FlowerManager::Instance());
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
BENCHMARK(FlowerBookScrollFrame)->Unit(benchmark::kMillisecond);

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
