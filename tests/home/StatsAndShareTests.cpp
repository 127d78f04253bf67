/*
 * Checks the statistics tabs and the cards that turn statistics, achievements or a finished puzzle
 * into a picture. Sharing runs from a tap on the card through a screenshot to a PNG in the cache
 * folder, written in the background, after which the close and open buttons appear. Tests must
 * therefore wait for those buttons before they read the file. The harder cases interfere with that
 * path: late pictures, the back key, quitting in the middle of writing and a write that fails.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/HeadlessApp.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "framework/popup/PopupManager.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "platform/Platform.h"
#include "progression/achievements/AchievementManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin;
using namespace Pellorin::Sudoku;

class StatsAndShare : public AppTest {
protected:
    /// Three easy games, of which two were won, in 100 and 151 seconds.
    void OpenEasyStatistics() {
        Playing::LaunchPastFirstRun(*this);
        // The numbers are chosen to show the rounding: 2 of 3 won is 66.66667%, 251 s over two
        // wins is 125.5 and shows as 02:05, and a score of 1001 over two wins shows as 500.
        PuzzleGroupData& easy = *Playing::Game().GetPuzzleGroup("easy");
        easy.SetPuzzlesStarted(3);
        easy.SetPuzzlesCompleted(2);
        easy.SetMinTime(100);
        easy.SetTotalTime(251);
        easy.SetTotalScore(1001);
        Tap("tab_stats");
        Wait(0.3);
        Tap("stats_easy");
    }

    static std::filesystem::path PictureNamed(const std::string& name) {
        return std::filesystem::path(Machine().folders.cache) / (name + ".png");
    }
};

TEST_F(StatsAndShare, ATabShowsItsGroupAndEachVisitStartsOnTheDailyTab) {
    OpenEasyStatistics();
    EXPECT_EQ(TextOf("win_rate_value"), "66.66667%");
    EXPECT_EQ(TextOf("best_time_value"), "01:40");
    EXPECT_EQ(TextOf("averagw_time_value"), "02:05");
    EXPECT_EQ(TextOf("stats_average_score_value"), "500");

    Tap("tab_home");
    Tap("tab_stats");
    Wait(0.3);
    EXPECT_FALSE(IsTappable("stats_daily"));
    EXPECT_TRUE(IsTappable("stats_easy"));
    // No daily game has been played, so the rates have nothing to divide by and have to come out
    // as zero.
    EXPECT_EQ(TextOf("win_rate_value"), "0%");
    EXPECT_EQ(TextOf("averagw_time_value"), "00:00");
}

TEST_F(StatsAndShare, TheKillerEditionHasATabForEachOfItsGroups) {
    options.packageId = KILLER_PACKAGE_ID;
    OpenEasyStatistics();
    EXPECT_EQ(TextOf("games_started_value"), "3");
    EXPECT_TRUE(IsTappable("stats_expert"));
    EXPECT_FALSE(IsVisible("stats_16x16"));
}

TEST_F(StatsAndShare, EachCardWritesItsPictureAndCloses) {
    Playing::LaunchPastFirstRun(*this);
    PuzzleGroupData& easy = *Playing::Game().GetPuzzleGroup("easy");
    AchievementData* achievement = &AchievementManager::Instance()->achievementDatas.front();
    struct Case {
        std::string popup;
        PopupData input;
        std::string file;
    };
    for (const Case& card : {Case{"playInfoSharePopup", {}, "ShareBrain"},
                             Case{"singlAchievementSharePopup", PopupData(achievement, 0), "ShareAchievement"},
                             Case{"stage_complete_share", PopupData(easy.GetPuzzle(), false), "ShareComplete"},
                             Case{"statsSharePopup", PopupData(&std::as_const(easy)), "ShareInfo"}}) {
        SCOPED_TRACE(card.popup);
        PopupManager::Instance()->Show(card.popup, card.input);
        Wait(0.3);
        Tap("share_card");
        WaitUntil([this] { return IsTappable("share_close"); });
        // Decoding proves that the file is a complete PNG, and its width shows that the picture
        // spans the whole screen.
        EXPECT_EQ(Bitmap::DecodePng(platform::files::Read(PictureNamed(card.file)).value()).width, options.size.width);
        Tap("share_close");
        Wait(0.5);
        EXPECT_EQ(TopPopup(), "");
    }
}

/// A picture that a frame had no time to wait for shows in a later frame, and so would be missing from a screenshot of
/// the first: here every new picture is late.
TEST_F(StatsAndShare, TheSharedPictureWaitsForThePicturesOfTheSharingLook) {
    OpenEasyStatistics();
    const auto share = [this] {
        Tap("share_stats");
        Wait(0.5);
        AwaitPictures();
        Tap("share_card");
        TapWhenReady("share_close");
        Wait(0.5);
        return Bitmap::DecodePng(platform::files::Read(PictureNamed("ShareInfo")).value());
    };
    // Taken with the usual allowance for loading, as the reference. The second picture is made
    // with no time allowed, and matches it only if the card waits for its pictures before the
    // screenshot.
    const Bitmap drawnAtOnce = share();
    Engine::Current().GetRenderer().SetPictureThreads(1, std::chrono::microseconds(0));
    EXPECT_TRUE(share() == drawnAtOnce);
}

/// The card has no back button while it is being shared, so the back key cannot cancel it either.
TEST_F(StatsAndShare, TheBackKeyWaitsUntilTheShareSheetHasThePicture) {
    Playing::LaunchPastFirstRun(*this);
    std::vector<bool> closings;
    PopupManager::Instance()->Show("statsSharePopup",
                                   PopupData(&std::as_const(*Playing::Game().GetPuzzleGroup("easy"))),
                                   [&closings](bool cancelled, const PopupData&) { closings.push_back(cancelled); });
    Wait(0.3);
    Tap("share_card");
    Back();
    TapWhenReady("share_open");
    // One entry means the popup closed once, and false that it was not cancelled: the back key
    // pressed during sharing had no effect, then or later.
    EXPECT_THAT(closings, testing::ElementsAre(false));
    const auto& desktop = dynamic_cast<platform::RecordingDesktop&>(*Machine().desktop);
    ASSERT_THAT(desktop.opened, testing::ElementsAre(PictureNamed("ShareInfo").string()));
    EXPECT_EQ(Bitmap::DecodePng(platform::files::Read(desktop.opened[0]).value()).height, options.size.height);
}

/// The picture is written through a temporary file, here a pipe that takes a page at a time, and so holds the writing
/// up until the test reads it, 0.3 s after it began.
TEST_F(StatsAndShare, QuittingWhileThePictureIsWrittenFinishesItFirst) {
    OpenEasyStatistics();
    Tap("share_stats");
    Wait(0.3);
    const std::string temporary = PictureNamed("ShareInfo").string() + ".tmp";
    platform::files::CreateFolder(Machine().folders.cache);
    ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0);
    // Opening for both reading and writing does not block on a pipe without a partner, and it
    // gives the app's writer a reader to connect to. The pipe is then cut to one page, so the
    // writer soon stalls.
    const int peek = open(temporary.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fcntl(peek, F_SETPIPE_SZ, getpagesize()), 0);
    std::atomic<bool> writing = false;
    std::atomic<bool> read = false;
    std::string written;
    // Starts after the assertions above, since a failed one returns from the test, and destroying
    // a thread that was not joined ends the process. The two atomics carry progress between the
    // threads; the plain string may be read only after the join.
    std::thread reader([&] {
        pollfd waiting{.fd = peek, .events = POLLIN};
        writing = poll(&waiting, 1, 5000) == 1;
        // The end of the file comes only once no one else holds the pipe open for writing.
        const int pipe = open(temporary.c_str(), O_RDONLY | O_NONBLOCK);
        close(peek);
        // Clears the non-blocking mode, so that reads wait for more data instead of failing while
        // the writer is between two pages.
        fcntl(pipe, F_SETFL, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::array<char, 4096> chunk{};
        for (ssize_t count = 0; (count = ::read(pipe, chunk.data(), chunk.size())) > 0;)
            written.append(chunk.data(), count);
        close(pipe);
        read = true;
    });
    Tap("share_card");
    // Since no game time passes here while a background job runs, a frame would wait for the whole picture.
    for (int frame = 0; frame < 10 && !writing; ++frame) {
        // Gives the background job up to a second of real time before each frame, and lets a frame
        // pass only if nothing has been written yet.
        for (int tries = 0; tries < 1000 && !writing; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!writing) Wait(HeadlessApp::FRAME_SECONDS);
    }
    // Has to be noted before Quit. If it is already true, a frame waited for the whole picture,
    // and quitting was not tested at all.
    const bool frameWaited = read;

    Quit();
    EXPECT_TRUE(read);
    reader.join();
    EXPECT_TRUE(writing);
    EXPECT_FALSE(frameWaited);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    // Renaming put the pipe itself in the picture's place, so the bytes are checked as the reader
    // collected them, not through the file.
    EXPECT_EQ(Bitmap::DecodePng(written).width, options.size.width);
}

TEST_F(StatsAndShare, AFailedShareSaysSoAndCanBeTriedAgain) {
    options.locale = "nl_NL";
    OpenEasyStatistics();
    Tap("share_stats");
    Wait(0.3);
    EXPECT_EQ(TextOf("win_rate_value"), "66,7%");

    // A folder that is not empty cannot be replaced by a file, so the write fails at its last
    // step, when the picture should take its name.
    std::filesystem::create_directories(PictureNamed("ShareInfo") / "in the way");
    Tap("share_card");
    Wait(0.5);
    EXPECT_TRUE(log.TakeError("Could not share ShareInfo"));
    EXPECT_TRUE(IsVisible("toast_text"));
    EXPECT_FALSE(IsVisible("velmora_sudoku_text"));

    std::filesystem::remove_all(PictureNamed("ShareInfo"));
    Tap("share_card");
    TapWhenReady("share_close");
    EXPECT_TRUE(std::filesystem::is_regular_file(PictureNamed("ShareInfo")));
}

}  // namespace
