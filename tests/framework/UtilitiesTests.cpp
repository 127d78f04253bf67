/*
 * Checks the general helpers: time texts, screenshots, file searches, settings assets, grid
 * sizing, coordinate conversion and small text and list functions. Most tests run on the engine
 * fixture because they need its scene, clock, log or folders, while the pure functions at the end
 * need no engine. Expected values are written out as literals, so a change in rounding, separators
 * or search order shows up here.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <map>
#include <thread>

#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "framework/SingletonAsset.h"
#include "framework/Utilities.h"
#include "framework/save/SaveableObject.h"
#include "framework/utilities/FileUtilities.h"
#include "framework/utilities/General.h"
#include "framework/utilities/SceneUtilities.h"
#include "framework/utilities/Screenshots.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using namespace Pellorin::Utilities;

namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, TimerTexts) {
    struct Case {
        double seconds;
        const char *timer, *clock, *date;
    };
    // Fractions are cut off, not rounded: 309.9 is 5 minutes and 9 seconds. Negative time counts
    // as zero. 98409 seconds are 27 hours, 20 minutes and 9 seconds, or 1640 whole minutes. The
    // date form leaves out parts that are zero, drops the seconds once hours appear and then ends
    // in a space.
    for (const Case& expected : {Case{0, "00:00", "00:00:00", ""},
                                 {-5, "00:00", "00:00:00", ""},
                                 {309.9, "05:09", "00:05:09", "05m 09s"},
                                 {3601, "60:01", "01:00:01", "01h "},
                                 {98409, "1640:09", "27:20:09", "1d 03h 20m "}}) {
        EXPECT_EQ(FormatTimer(expected.seconds), expected.timer);
        EXPECT_EQ(FormatDateTimer(expected.seconds, false), expected.clock);
        EXPECT_EQ(FormatDateTimer(expected.seconds, true), expected.date);
    }
    // One second short of twelve hours. An exact value can be expected only because the test's
    // clock does not follow the real time.
    EXPECT_EQ(TodayLeftTime(), 43199);
}

TEST_F(UtilitiesTest, AScreenshotCountsFromTheLowerLeftAndReplacesItsFile) {
    // Only the foot of the screen is red, so a cut-out at 0, 0 is red only if it counts from the
    // bottom.
    Scene().AddChild("foot").DockBottom(400).Add<Image>(Shape{}, Color::Hex(0xff0000));
    Frame();
    // The full screenshot goes to the same name first; the exact 20 by 10 comparison below then
    // proves that the second save replaced it.
    SaveTexture(CaptureScreenshot(), "shot");
    const std::string path = SaveScreenshot(0, 0, 20, 10, "shot");
    EXPECT_EQ(Bitmap::DecodePng(ReadAllBytes(path)), CreateTexture(20, 10, Color::Hex(0xff0000)));
}

TEST_F(UtilitiesTest, APictureSavedInTheBackgroundIsReportedOnceWrittenAndNoFrameWaitsForIt) {
    const std::string cache = Machine().folders.cache;
    platform::files::CreateFolder(cache);
    // The file is written through a temporary one, here a pipe whose writer waits until the test reads it.
    const std::string path = cache + "/slow.png";
    ASSERT_EQ(mkfifo((path + ".tmp").c_str(), 0600), 0);
    // A folder with something in it stands where the finished picture should go, so putting the
    // file in place must fail.
    platform::files::CreateFolder(cache + "/blocked.png/in the way");
    const Bitmap picture = CreateTexture(30, 20, Color::Hex(0x3366ff));
    std::map<std::string, SavedTexture> reports;
    for (const char* name : {"slow", "blocked"}) {
        SaveTextureInBackground(picture, name, [&reports, name](const SavedTexture& saved) { reports[name] = saved; });
    }
    // Frames must keep running for a report to arrive. The limit of 2000 rounds makes a lost
    // report fail the test instead of hanging it.
    const auto waitFor = [&](const char* name) {
        for (int frame = 0; frame < 2000 && !reports.contains(name); ++frame) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reports.contains(name);
    };

    // The blocked picture was requested second but is reported while the first is still stuck in
    // its pipe, so one slow write holds up neither the frames nor another save.
    ASSERT_TRUE(waitFor("blocked"));
    EXPECT_THAT(reports["blocked"].failure, testing::HasSubstr(cache + "/blocked.png"));
    EXPECT_FALSE(reports.contains("slow"));
    // Reading lets the waiting writer go on. A pipe gives its bytes only once, so they are kept
    // here for the comparison.
    const std::string written = ReadAllBytes(path + ".tmp");
    ASSERT_TRUE(waitFor("slow"));
    EXPECT_EQ(reports["slow"].path, path);
    EXPECT_EQ(reports["slow"].failure, "");
    EXPECT_EQ(Bitmap::DecodePng(written), picture);
}

TEST_F(UtilitiesTest, FilesAreFoundDepthFirstAndListedBreadthFirst) {
    const std::string root = folder.Path("tree");
    for (const char* name : {"/a/deep", "/b"}) {
        platform::files::CreateFolder(root + name);
        WriteAllLines(root + name + "/note.txt", {"text"});
    }
    // Depth first reaches a/deep before b, though b's file lies higher up. The listing goes level
    // by level, so b's file comes first there. A missing root gives an empty list.
    EXPECT_EQ(FindFile("note", root), root + "/a/deep/note.txt");
    EXPECT_EQ(GetFilesRecursively(root, "*.txt"), (std::vector{root + "/b/note.txt", root + "/a/deep/note.txt"}));
    EXPECT_TRUE(GetFilesRecursively(root + "/none", "*").empty());
}

TEST_F(UtilitiesTest, ASettingsAssetThatIsMissingIsMadeEmptyOnce) {
    // Being local to this test, the type has no shipped asset, which forces the path that makes an
    // empty one. The second call must return the same object without logging again.
    struct Unshipped : Pellorin::SingletonAsset<Unshipped> {
        Unshipped() = default;
        explicit Unshipped(const Config&) {}
    };
    EXPECT_EQ(Unshipped::Instance(), Unshipped::Instance());
    EXPECT_EQ(log.Count("Creating the asset Unshipped"), 1);
}

TEST_F(UtilitiesTest, GridCellsFillTheirRoomAndAPointCrossesToAnotherParent) {
    Node& board = Scene().AddChild("board").Place(Anchor::BottomLeft, {}, {1000, 500});
    GridLayout& grid = board.Add<GridLayout>(GridOptions{.count = 3, .gap = {20, 10}, .padding = Insets::All(10)});
    SetGridCellSize(grid);
    // Three columns share 1000 less two gaps of 20 and a padding of 10 on each side: 940 / 3 is
    // about 313.3.
    EXPECT_NEAR(grid.Options().cellSize.x, (1000 - 2 * 20 - 20) / 3.f, 1e-3f);
    grid.SetOptions({.count = 2, .gap = {20, 10}, .padding = Insets::All(5), .fixed = GridOptions::Fixed::Rows});
    SetGridCellSize(grid);
    // With two rows fixed, the height decides: 500 less one gap of 10 and 5 of padding on each
    // side leaves 480, so 240 a row, and the cell is square.
    EXPECT_EQ(grid.Options().cellSize, (Vec2{240, 240}));

    Node& holder = Scene().AddChild("holder").Place(Anchor::BottomLeft, {200, 100}, {500, 500});
    Node& from = holder.AddChild("from").Place(Anchor::BottomLeft, {100, 100}, {10, 10});
    Node& to = Scene().AddChild("to").Place(Anchor::BottomLeft, {100, 100}, {10, 10}).SetScale(2);
    Frame();
    // On the canvas "from" is at (300, 200) and "to" at (100, 100). The difference of (200, 100)
    // is halved because "to" is scaled by 2.
    EXPECT_EQ(SwitchToRect(from, to), (Vec2{100, 50}));
}

TEST(GeneralUtilitiesTest, TextsNumbersAndLists) {
    EXPECT_EQ(CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ConvertToJsonString(Json::Object({{"a", "\"\\"}}), true), R"({\"a\":\"\"\\\"})");
    // Rows split at the line feed alone, so the carriage return stays in the last field. Empty
    // fields are kept, and the final line feed opens one more row with a single empty field.
    EXPECT_EQ(ParseCSVFile("a,,b\r\n", ','), (std::vector<std::vector<std::string>>{{"a", "", "b\r"}, {""}}));
    EXPECT_EQ(GCD(12, 18), 6);
    EXPECT_EQ(GCD(7, 0), 1);

    std::vector numbers{1, 2, 3, 4, 1};
    // The predicate names what is removed, not what is kept.
    Filter(numbers, [](int number) { return number % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector{1, 3, 1}));
    // Same length and same distinct values as the filtered list, but other counts, so comparing
    // mere membership would wrongly call them equal.
    std::vector otherCounts{3, 3, 1};
    EXPECT_FALSE(CompareLists(numbers, otherCounts));
}

}  // namespace
