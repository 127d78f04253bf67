#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/HeadlessApp.h"
#include "framework/popup/PopupManager.h"
#include "progression/achievements/AchievementManager.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin;
using namespace Pellorin::Sudoku;

constexpr WindowSize PHONE{540, 960};
/// Longer than a popup's zoom.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double FRAME_MILLISECONDS = 16;
/// As many as the window has.
constexpr int PICTURE_THREADS = 3;

/// The longest frame of each card's share, from the card's opening to the share sheet's closing, in a window of the
/// desktop's scale of the argument, 1 or 2. The picture is written while the frames go on, so only what the frames
/// themselves do counts. Each frame over 16 ms is listed on the standard error with the card that it was part of.
void ShareEachCard(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        AppDriver app;
        app.options.size = {PHONE.width * scale, PHONE.height * scale};
        app.options.pictureThreads = PICTURE_THREADS;
        Playing::LaunchPastFirstRun(app);
        PuzzleGroupData& easy = *Playing::Game().GetPuzzleGroup("easy");
        AchievementData* achievement = &AchievementManager::Instance()->achievementDatas.front();
        const std::vector<std::tuple<std::string, PopupData>> cards = {
            {"statsSharePopup", PopupData(&std::as_const(easy))},
            {"stage_complete_share", PopupData(easy.GetPuzzle(), false)},
            {"playInfoSharePopup", {}},
            {"singlAchievementSharePopup", PopupData(achievement, 0)}};

        double longest = 0;
        std::string during;
        int longFrames = 0;
        std::string now;
        app.Headless().onFrame = [&](double milliseconds) {
            if (milliseconds > FRAME_MILLISECONDS) {
                ++longFrames;
                fmt::print(stderr, "{:6.1f} ms {}\n", milliseconds, now);
            }
            if (milliseconds > longest) std::tie(longest, during) = std::tie(milliseconds, now);
        };
        for (const auto& [popup, input] : cards) {
            now = "opening " + popup;
            PopupManager::Instance()->Show(popup, input);
            app.Wait(SETTLE_SECONDS);
            app.AwaitPictures();
            now = "sharing " + popup;
            app.Tap("share_card");
            app.WaitUntil([&app] { return app.IsTappable("share_close"); });
            app.Wait(SETTLE_SECONDS);
            now = "closing the share sheet of " + popup;
            app.Tap("share_close");
            app.Wait(SETTLE_SECONDS);
        }
        state.SetIterationTime(longest / 1000);
        state.counters["frames_over_16ms"] = longFrames;
        state.SetLabel(during);
    }
}
BENCHMARK(ShareEachCard)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
