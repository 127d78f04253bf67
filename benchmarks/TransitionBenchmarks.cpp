#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/Screen.h"
#include "framework/screen/ScreenManager.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin;
using namespace Playing;

constexpr WindowSize PHONE{540, 960};
/// Longer than any screen's slide or popup's zoom.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double FRAME_MILLISECONDS = 16;
/// As many as the window has.
constexpr int PICTURE_THREADS = 3;

/// The popups that show what the game hands them, and so are opened here only by playing.
const std::set<std::string, std::less<>> TAKE_INPUT = {"achievement_detail",
                                                       "not_enough_currency",
                                                       "daily_task_reward_popup",
                                                       "flowerDailyLoginPopup",
                                                       "flowerCollectPopup",
                                                       "flowerSeedUnlockPopup",
                                                       "flowerSeedCollectPopup",
                                                       "flowerDescPopup",
                                                       "flowerCollectAllReward",
                                                       "completed_percent_popup",
                                                       "game_over",
                                                       "pause_popup",
                                                       "smartReminderPopup",
                                                       "puzzle_complete",
                                                       "puzzle_daily_completed",
                                                       "level_up_popup",
                                                       "singlAchievementSharePopup",
                                                       "stage_complete_share",
                                                       "statsSharePopup",
                                                       "achievement_completed"};

/// The window at the desktop's scale of the benchmark's argument, 1 or 2: a phone's screen, or the same at twice the
/// density.
WindowSize WindowAtScale(const benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    return {PHONE.width * scale, PHONE.height * scale};
}

/// Once at each scale, timed by the frame measured.
void OnceAtBothScales(benchmark::internal::Benchmark* run) {
    run->ArgName("scale")->Arg(1)->Arg(2)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// The longest frame seen, and during what.
class FrameWatch {
public:
    explicit FrameWatch(AppDriver& app) : app(app) { Listen(); }

    /// Names what the frames from now on are part of.
    void During(std::string what) { now = std::move(what); }
    /// After a restart of the app, which makes its host anew.
    void Listen() {
        app.Headless().onFrame = [this](double milliseconds) {
            if (milliseconds > FRAME_MILLISECONDS) {
                ++longFrames;
                fmt::print(stderr, "{:6.1f} ms {}\n", milliseconds, now);
            }
            if (milliseconds > longest) std::tie(longest, during) = std::tie(milliseconds, now);
        };
    }

    double longest = 0;
    std::string during;
    int longFrames = 0;

private:
    AppDriver& app;
    std::string now;
};

std::vector<std::string> ScreenIds() {
    std::vector<std::string> ids;
    Engine::Current().SceneRoot().VisitComponents([&](Component& component) {
        if (const auto* screen = dynamic_cast<Screen*>(&component)) ids.push_back(screen->Id());
    });
    return ids;
}

/// Opens `what` and leaves it again, each followed by the frames that its animation takes.
void OpenAndLeave(AppDriver& app, FrameWatch& watch, const std::string& what, const std::function<void()>& open,
                  const std::function<void()>& leave) {
    watch.During("opening " + what);
    open();
    app.Wait(SETTLE_SECONDS);
    watch.During("leaving " + what);
    leave();
    app.Wait(SETTLE_SECONDS);
}

int VisitScreens(AppDriver& app, FrameWatch& watch) {
    ScreenManager& screens = *ScreenManager::Instance();
    int visited = 0;
    for (const std::string& id : ScreenIds()) {
        if (id == screens.HomeScreenId()) continue;
        OpenAndLeave(
            app, watch, "screen " + id, [&] { screens.Show(id); }, [&] { app.Back(); });
        ClearPopups(app);
        ++visited;
    }
    return visited;
}

int VisitPopups(AppDriver& app, FrameWatch& watch) {
    PopupManager& popups = *PopupManager::Instance();
    int visited = 0;
    for (const std::string& id : popups.PopupIds()) {
        if (TAKE_INPUT.contains(id)) continue;
        OpenAndLeave(
            app, watch, "popup " + id, [&] { popups.Show(id); }, [&] { popups.CloseAllPopup(); });
        ++visited;
    }
    return visited;
}

/// A game lost, a game won with what follows it, and a trip to the bricks scene and back.
void PlayThrough(AppDriver& app, FrameWatch& watch) {
    // Some popups lead to a screen of their own when they close.
    ScreenManager::Instance()->Home();
    app.Wait(SETTLE_SECONDS);
    ClearPopups(app);
    watch.During("starting a game");
    StartGame(app, "expert");
    watch.During("pausing a game");
    app.Back();
    app.Wait(SETTLE_SECONDS);
    watch.During("resuming a game");
    app.Back();
    app.Wait(SETTLE_SECONDS);
    watch.During("losing a game");
    // The back key on the pause popup may have left the game.
    if (app.ScreenId() != "game") StartGame(app, "expert");
    while (app.TopPopup().empty()) MakeMistake(app);
    app.Wait(SETTLE_SECONDS);
    watch.During("leaving a lost game");
    ClearPopups(app);
    ScreenManager::Instance()->Home();
    app.Wait(SETTLE_SECONDS);
    ClearPopups(app);

    StartGame(app, "easy");
    watch.During("winning a game");
    Solve(app);
    watch.During("leaving a won game");
    ClearPopups(app);
    app.Wait(SETTLE_SECONDS);

    watch.During("going to the bricks scene");
    Engine::Current().LoadScene("Game");
    app.Wait(2);
    watch.During("coming back from the bricks scene");
    Engine::Current().LoadScene("Main");
    app.Wait(2);
}

/// The longest frame of any change of screen or scene and of any popup, from a cold start of the app, so that what
/// each shows is laid out and rasterised for the first time. Every frame is painted, as in the window, with its picture
/// threads. Each frame over 16 ms is listed on the standard error with what it was part of.
void LongestFrameOfAnyChange(benchmark::State& state) {
    for (auto _ : state) {
        AppDriver app;
        app.options.size = WindowAtScale(state);
        app.options.pictureThreads = PICTURE_THREADS;
        LaunchPastFirstRun(app);
        FrameWatch watch(app);
        int visited = VisitScreens(app, watch);
        visited += VisitPopups(app, watch);
        PlayThrough(app, watch);
        state.SetIterationTime(watch.longest / 1000);
        state.counters["changes"] = visited;
        state.counters["frames_over_16ms"] = watch.longFrames;
        state.SetLabel(watch.during);
    }
}
BENCHMARK(LongestFrameOfAnyChange)->Apply(OnceAtBothScales);

/// The longest frame of the language popup, which names each language in its own script, opened from Settings once
/// that has been still for a moment. Its first showing is when the fonts of most of those scripts would first be
/// needed.
void OpenTheLanguagePopup(benchmark::State& state) {
    for (auto _ : state) {
        AppDriver app;
        app.options.size = WindowAtScale(state);
        LaunchPastFirstRun(app);
        app.Wait(SETTLE_SECONDS);
        app.Tap("settings");
        app.Wait(SETTLE_SECONDS);
        double longest = 0;
        app.Headless().onFrame = [&longest](double frame) { longest = std::max(longest, frame); };
        app.Tap("language");
        app.Wait(SETTLE_SECONDS);
        state.SetIterationTime(longest / 1000);
    }
}
BENCHMARK(OpenTheLanguagePopup)->Apply(OnceAtBothScales);

/// The longest frame from the tap on a language in the language popup, reached from the home screen through Settings,
/// until the new texts have settled, such as one whose script no text on screen has shown yet.
void ChooseALanguage(benchmark::State& state, const char* language) {
    for (auto _ : state) {
        AppDriver app;
        app.options.size = WindowAtScale(state);
        app.options.pictureThreads = PICTURE_THREADS;
        LaunchPastFirstRun(app);
        app.Wait(SETTLE_SECONDS);
        app.Tap("settings");
        app.Wait(SETTLE_SECONDS);
        app.Tap("language");
        app.Wait(SETTLE_SECONDS);
        FrameWatch watch(app);
        watch.During(std::string("choosing ") + language);
        app.Tap(language);
        app.Wait(SETTLE_SECONDS);
        state.SetIterationTime(watch.longest / 1000);
    }
}
BENCHMARK_CAPTURE(ChooseALanguage, japanese, "Japanese")->Apply(OnceAtBothScales);
BENCHMARK_CAPTURE(ChooseALanguage, korean, "Korean")->Apply(OnceAtBothScales);

/// The frame that builds the home screen's scene and shows it, in a fresh app.
void BuildTheMainScene(benchmark::State& state) {
    for (auto _ : state) {
        AppDriver app;
        app.options.size = PHONE;
        app.Start();
        double milliseconds = 0;
        app.Headless().onFrame = [&milliseconds](double frame) { milliseconds = frame; };
        app.WaitUntil([&app] { return app.SceneName() == "Main"; });
        state.SetIterationTime(milliseconds / 1000);
    }
}
BENCHMARK(BuildTheMainScene)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
