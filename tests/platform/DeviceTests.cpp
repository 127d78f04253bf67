#include <gmock/gmock.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <set>
#include <thread>

#include "platform/Desktop.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Headless.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WavClip.h"
#include "platform/Window.h"
#include "platform/WindowLoss.h"
#include "support/LogWatch.h"
#include "support/OtherXClient.h"
#include "support/TempFolder.h"

// Xlib's names would clash with gtest's, were it included first.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

std::string SoundPath(const std::string& id) {
    return Folders::Under(".").assets + "/sounds/" + id + ".wav";
}

TEST(Audio, ASilentClipLastsAsLongAsARealOne) {
    ManualClock clock(0);
    SilentAudio audio(clock);
    const auto once = audio.Play(SoundPath("level-up"), {});
    const auto fast = audio.Play(SoundPath("level-up"), {.pitch = 2});
    const auto looped = audio.Play(SoundPath("level-up"), {.loop = true});
    const double seconds = WavClip::Load(SoundPath("level-up")).Seconds();
    clock.Advance(seconds * 0.75);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());
    clock.Advance(seconds);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_EQ(audio.played.back(), "level-up");
}

TEST(Audio, AMissingOrMalformedClipIsNamed) {
    const TempFolder folder;
    files::Append(folder.Path("cut.wav"), files::Read(SoundPath("level-up"))->substr(0, 1000));
    files::Append(folder.Path("text.wav"), "not a sound");
    for (const char* name : {"cut.wav", "text.wav", "missing.wav"}) {
        EXPECT_THAT([&] { WavClip::Load(folder.Path(name)); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(name)));
    }
}

TEST(Desktop, OpensOnlyWebAddressesAndEscapedFiles) {
    EXPECT_TRUE(IsWebAddress("https://example.com/a?b=c"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:go('https://')"}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
    }
    EXPECT_EQ(FileUri("/my shots/é#1.png"), "file:///my%20shots/%C3%A9%231.png");
}

TEST(Desktop, SaysWhenNothingOpensAnAddress) {
    TempFolder folder;
    const std::string path = getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);
    LogWatch log;
    EXPECT_FALSE(OpenDesktop()->OpenUrl("https://example.com/rate"));
    EXPECT_EQ(log.Count("Cannot open https://example.com/rate: there is no xdg-open"), 1);

    // An opener that finds no browser, at once or after a while.
    files::Append(folder.Path("xdg-open"), "#!/bin/sh\ncase $1 in *slow) /bin/sleep 0.5 ;; esac\nexit 3\n");
    std::filesystem::permissions(folder.Path("xdg-open"), std::filesystem::perms::owner_all);
    auto desktop = OpenDesktop();
    EXPECT_TRUE(desktop->OpenUrl("https://example.com/killer"));
    for (int tries = 0; tries < 100 && log.Count("Cannot open https://example.com/killer") == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(log.Count("Cannot open https://example.com/killer: xdg-open failed"), 1);

    // Once the desktop has gone, as when the game ends, an opener that was still running says nothing.
    EXPECT_TRUE(desktop->OpenUrl("https://example.com/slow"));
    desktop.reset();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_EQ(log.Count("Cannot open https://example.com/slow"), 0);
    setenv("PATH", path.c_str(), 1);
}

TEST(Window, RefusesToRunUnseen) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_THROW(Window("Sudoku", 540, 960, 1, [] {}), FatalError);
}

/// The line must not call the game saved when the writer, on its own thread or not, failed.
TEST(WindowLoss, SavesThenEndsWithALineThatSaysWhetherSavingWentWell) {
    const auto endAfter = [](std::function<void()> save) {
        Log::SetTerminalLevel(Log::Level::Warning);
        WindowLoss(std::move(save)).End("Lost the display");
    };
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "Lost the display. The game is saved and quits"},
        {[] { std::thread([] { Log::Error("The disk is full"); }).join(); }, "Lost the display. Saving the game met"},
        {[] { throw std::runtime_error("No"); }, "Lost the display. Saving the game met"},
    };
    for (const auto& [save, line] : cases) {
        EXPECT_EXIT(endAfter(save), testing::ExitedWithCode(EXIT_FAILURE), line);
    }
}

/// A display of the test's own while it lives. DISPLAY names it.
class OwnDisplay {
public:
    OwnDisplay() {
        const int started = std::system(
            fmt::format("cd '{}' && {{ Xvfb -displayfd 4 -nolisten tcp -screen 0 800x1000x24 4>display 2>/dev/null & "
                        "echo $! >server; }}",
                        folder.Path())
                .c_str());
        for (int wait = 0; started == 0 && wait < 200 && files::Read(folder.Path("display")).value_or("").empty();
             ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::string number = files::Read(folder.Path("display")).value_or("");
        std::erase(number, '\n');
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~OwnDisplay() {
        std::system(fmt::format("kill $(cat '{}')", folder.Path("server")).c_str());
        unsetenv("DISPLAY");
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    const TempFolder folder;
};

/// Destroyed by another program while the game waits with nothing to draw, and holds neither the keyboard's focus nor
/// the pointer, the window is named by no request of the game's, and so by no X error: the event of its destruction
/// alone tells of it, and the run ends once saved.
TEST(WindowLoss, AWindowDestroyedWhileNothingIsDrawnEndsTheRunOnceSaved) {
    if (std::system("command -v Xvfb xdotool python3 >/dev/null") != 0) {
        GTEST_SKIP() << "Xvfb, xdotool and python3 are not installed";
    }
    const OwnDisplay display;
    files::Append(display.folder.Path("destroy-window.py"), DESTROY_WINDOW_SCRIPT);
    files::Append(display.folder.Path("focus-no-window.py"), FOCUS_NO_WINDOW_SCRIPT);
    const auto destroyedWhileWaiting = [&display] {
        Log::SetTerminalLevel(Log::Level::Warning);
        Window window("Sudoku, to be destroyed", 540, 960, 1, [] { std::fputs("Saving\n", stderr); });
        // Each step's events are read before the next.
        const auto then = [&](const std::string& step) {
            for (int wait = 0; wait < 10; ++wait) window.WaitForEvents(0.05);
            std::system(fmt::format("cd '{}' && {}", display.folder.Path(), step).c_str());
        };
        then("xdotool mousemove 0 0 && python3 focus-no-window.py");
        then("python3 destroy-window.py \"$(xdotool search --name '^Sudoku, to be')\"");
        then("true");
    };
    EXPECT_EXIT(destroyedWhileWaiting(), testing::ExitedWithCode(EXIT_FAILURE),
                "Saving\n.*Another program destroyed the game's window. The game is saved and quits");
}

/// SDL wakes its own wait by sending the window a message on a second connection whenever an event comes in, a close
/// among them; the server may take that message only once the game, quitting, has destroyed the window. The error it
/// answers is no loss of the window, and must not end the run as Xlib would.
TEST(WindowLoss, ARequestThatNamesTheWindowOnceTheGameHasDestroyedItIsHarmless) {
    if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "Xvfb is not installed";
    const OwnDisplay display;
    const auto closeThenHearOfTheWindow = [] {
        WindowLoss loss([] { std::fputs("Saving\n", stderr); });
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) std::_Exit(2);
        SDL_Window* window = SDL_CreateWindow("Sudoku", 0, 0, 540, 960, 0);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!window || !SDL_GetWindowWMInfo(window, &info)) std::_Exit(3);
        loss.Watch(window);
        loss.Watch(nullptr);
        SDL_DestroyWindow(window);
        Display* other = XOpenDisplay(nullptr);
        XEvent message{};
        message.xclient = {.type = ClientMessage, .window = info.info.x11.window, .format = 8};
        XSendEvent(other, info.info.x11.window, False, NoEventMask, &message);
        XSync(other, False);
        XCloseDisplay(other);
        SDL_Quit();
        std::fputs("Quit in good order\n", stderr);
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(closeThenHearOfTheWindow(), testing::ExitedWithCode(EXIT_SUCCESS), "^Quit in good order\n$");
}

TEST(Random, RepeatsForASeedAndKeepsToItsRanges) {
    Random random(7);
    const std::string guid = random.Guid();
    EXPECT_EQ(guid, Random(7).Guid());
    EXPECT_NE(guid, Random(8).Guid());
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.Range(-2, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace platform
