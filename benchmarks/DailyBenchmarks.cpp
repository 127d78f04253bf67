#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "framework/save/SaveManager.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "play/daily/DailyManager.h"
#include "play/daily/DayPuzzles.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin::Sudoku;
using namespace Playing;

/// The driver's first day.
constexpr Date TODAY{2026, 3, 9};
constexpr int A_YEAR = 365;
/// From the first day of the calendar to yesterday.
const int EVERY_DAY_SINCE_2021 = TODAY.DaysSince({DailyManager::FIRST_YEAR, 1, 1});

void PlayToday(AppDriver& app) {
    ClearPopups(app);
    app.Tap("tab_daily");
    app.Wait(0.5);
    app.Tap("play_day");
    WaitUntilPlaying(app);
}

/// The app with a daily file in which each of the `days` before today was won, each like a game really played.
void LaunchWithDays(AppDriver& app, int days) {
    LaunchPastFirstRun(app);
    PlayToday(app);
    Solve(app);
    app.Quit();
    const Json won = app.SaveFile("daily_manager")["allDayPuzzleDatas"][0]["data"];

    Json saved = Json::Array();
    for (Date day = TODAY.AddDays(-days); day < TODAY; day = day.AddDays(1)) {
        saved.Add(Json::Object({{"key", DayPuzzles::KeyOf(day)}, {"data", won}}));
    }
    app.WriteSaveFile("daily_manager", Json::Object({{"allDayPuzzleDatas", std::move(saved)}}).ToString());
    app.Launch();
    ClearPopups(app);
}

/// One autosave of every saved manager after a second of play, with the daily file as large as `days` make it.
void AutosaveWithDays(benchmark::State& state, bool inDailyGame) {
    AppDriver app;
    LaunchWithDays(app, static_cast<int>(state.range(0)));
    inDailyGame ? PlayToday(app) : StartGame(app, "medium");
    Pellorin::SaveManager& saves = *Pellorin::SaveManager::Instance();
    saves.Save();
    for (auto _ : state) {
        Puzzle().elapsedTime += 1;
        const auto start = std::chrono::steady_clock::now();
        saves.Save();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["file_MB"] =
        static_cast<double>(std::filesystem::file_size(app.SaveFilePath("daily_manager"))) / 1e6;
}
BENCHMARK_CAPTURE(AutosaveWithDays, normal_game, false)
    ->Arg(A_YEAR)
    ->Arg(EVERY_DAY_SINCE_2021)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutosaveWithDays, daily_game, true)
    ->Arg(A_YEAR)
    ->Arg(EVERY_DAY_SINCE_2021)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Goes to the scene, and gives the longest frame of that and of the two seconds after, in seconds.
double LongestFrameOfGoingTo(AppDriver& app, const char* scene) {
    double longest = 0;
    app.Headless().onFrame = [&longest](double milliseconds) { longest = std::max(longest, milliseconds); };
    Engine::Current().LoadScene(scene);
    app.Wait(2);
    app.Headless().onFrame = nullptr;
    return longest / 1000;
}

/// The longest frame of leaving a daily game for the bricks scene, which saves what the home scene leaves behind.
void GoToBricksWithDays(benchmark::State& state) {
    AppDriver app;
    LaunchWithDays(app, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        PlayToday(app);
        Puzzle().elapsedTime += 1;
        state.SetIterationTime(LongestFrameOfGoingTo(app, "Game"));
        Engine::Current().LoadScene("Main");
        app.Wait(2);
    }
}
BENCHMARK(GoToBricksWithDays)->Arg(EVERY_DAY_SINCE_2021)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The longest frame of coming back from the bricks scene, which builds the home scene and loads the daily file again.
void ComeBackHomeWithDays(benchmark::State& state) {
    AppDriver app;
    LaunchWithDays(app, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Engine::Current().LoadScene("Game");
        app.Wait(2);
        state.SetIterationTime(LongestFrameOfGoingTo(app, "Main"));
    }
}
BENCHMARK(ComeBackHomeWithDays)
    ->Arg(A_YEAR)
    ->Arg(EVERY_DAY_SINCE_2021)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// What the daily manager does with its file when it loads it: read it, parse it and rebuild every day.
void LoadDailyFile(benchmark::State& state) {
    AppDriver app;
    LaunchWithDays(app, static_cast<int>(state.range(0)));
    const std::string path = app.SaveFilePath("daily_manager");
    for (auto _ : state) {
        const Json saved = *Json::Parse(*platform::files::Read(path));
        const DayPuzzles days = DayPuzzles::FromSave(saved["allDayPuzzleDatas"]);
        benchmark::DoNotOptimize(days.Find({2021, 1, 1}));
    }
}
BENCHMARK(LoadDailyFile)->Arg(A_YEAR)->Arg(EVERY_DAY_SINCE_2021)->Unit(benchmark::kMillisecond);

}  // namespace
