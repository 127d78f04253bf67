/*
 * Checks that pictures drawn in one run of the game are taken from the cache folder in the next,
 * and only when they still fit the art and the wanted size. Each run builds a renderer, asks it
 * for a size, a painted frame and an icon, and counts the SVG files it had to parse. A count of
 * zero therefore means that the cache supplied all three. The art and cache folders belong to the
 * fixture and outlast the runs.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/render/Renderer.h"
#include "platform/Files.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace pixels;
using platform::PixelRect;

constexpr int SIDE = 60;
constexpr PixelRect FRAME{0, 0, SIDE, SIDE};

/// Where a run shows the flag, in units, how many pixels a unit has, and the icon's width in pixels.
struct Look {
    Rect place{{10, 20}, {40, 20}};
    float scale = 1;
    int iconWidth = 4;
};

/// Two runs of the game, one after the other, as two renderers over the same art and cache folders.
class PictureCacheTest : public testing::Test {
protected:
    PictureCacheTest() { WriteFlag("#f00", "#00f"); }

    void WriteFlag(const std::string& left, const std::string& right) {
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a renderer can read it. Each raw string ends at the bracket and quote,
        // so the quote before the bracket belongs to the SVG attribute.
        std::ofstream(art.Path("flag.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"><rect width="20" height="20" fill=")"
            << left << R"("/><rect x="20" width="20" height="20" fill=")" << right << R"("/></svg>)";
    }

    /// What a run shows: the flag in a frame, as a window's icon, and its size.
    struct Run {
        Bitmap frame;
        Bitmap icon;
        Vec2 size;
        int parsed;
    };

    Run Start(const Look& look = Look(), bool cached = true) const {
        // The renderer lives only as long as this call, so nothing it holds in memory reaches the
        // next run. Whatever a later run doesn't parse must come from the folder.
        Renderer renderer(art.Path(), cached ? kept.Path("pictures") : std::string());
        Run run{.frame = Bitmap(SIDE, SIDE), .size = renderer.NaturalSize("flag")};
        const DrawItem flag{.content = Picture{"flag"},
                            .rect = look.place,
                            .toPixels = {{look.scale, 0}, {0, -look.scale}, {0, SIDE}},
                            .color = Color::White(),
                            .clip = FRAME};
        const std::vector<const DrawItem*> items{&flag};
        renderer.Paint(run.frame.View(), FRAME, Color::Black(), items);
        run.icon = renderer.Rasterize("flag", look.iconWidth, 2);
        // Read last, so that the count covers the size, the frame and the icon.
        run.parsed = renderer.SvgFilesParsed();
        return run;
    }

    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> files;
        // The iterator throws if the folder does not exist, so a cached run has to come first.
        for (const auto& entry : fs::directory_iterator(kept.Path("pictures"))) files.push_back(entry.path());
        return files;
    }

    TempFolder art;
    TempFolder kept;
};

TEST_F(PictureCacheTest, ARunAfterTheFirstTakesEveryPictureFromTheCacheWithTheSamePixels) {
    const Run first = Start();
    EXPECT_GT(first.parsed, 0);
    // The flag covers columns 10 to 50 and rows 20 to 40, with its halves meeting at column 30.
    EXPECT_EQ(first.frame.At(20, 30), RED);
    EXPECT_EQ(first.frame.At(40, 30), BLUE);
    EXPECT_THAT(first.icon.pixels, testing::ElementsAre(RED, RED, BLUE, BLUE, RED, RED, BLUE, BLUE));

    const Run second = Start();
    EXPECT_EQ(second.parsed, 0);
    EXPECT_EQ(second.frame, first.frame);
    EXPECT_EQ(second.icon, first.icon);
    EXPECT_EQ(second.size, (Vec2{40, 20}));
}

TEST_F(PictureCacheTest, AChangedSvgIsDrawnAgain) {
    Start();
    // The new colour has as many characters as the old one, so neither the file's name nor its
    // length gives the change away.
    WriteFlag("#0f0", "#00f");
    const Run changed = Start();
    EXPECT_GT(changed.parsed, 0);
    EXPECT_EQ(changed.frame.At(20, 30), GREEN);
    EXPECT_EQ(changed.icon.pixels.front(), GREEN);
}

TEST_F(PictureCacheTest, APictureAtAnotherSizeOrScaleIsDrawnForItAndNotTakenFromTheCache) {
    Start();
    const std::pair<const char*, Look> looks[] = {
        {"wider", {.place = {{5, 20}, {50, 20}}}},
        {"at a scale of 1.5", {.place = {{4, 8}, {30, 15}}, .scale = 1.5f}},
        {"a wider icon", {.iconWidth = 6}},
    };
    for (const auto& [what, look] : looks) {
        SCOPED_TRACE(what);
        // The last look keeps the frame as it was and only widens the icon from 4 to 6 pixels, so
        // one new icon is enough to need a parse.
        const Run again = Start(look);
        const Run uncached = Start(look, false);
        EXPECT_GT(again.parsed, 0);
        EXPECT_EQ(again.frame, uncached.frame);
        EXPECT_EQ(again.icon, uncached.icon);
    }
}

/// Cut short, emptied, a byte of the pixels or of the key changed, or written by another format of the cache: each is
/// drawn again, with the right pixels, and replaced.
TEST_F(PictureCacheTest, ADamagedOrForeignCacheFileIsDrawnAgainAndReplaced) {
    const Run first = Start();
    const std::vector<std::string> files = CacheFiles();
    ASSERT_EQ(files.size(), 3);  // the raster, the icon and the size
    const std::pair<const char*, std::function<void(std::string&)>> damages[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 3); }},
        {"emptied", [](std::string& bytes) { bytes.clear(); }},
        {"a pixel changed", [](std::string& bytes) { bytes.back() ^= 0x40; }},
        {"its key changed", [](std::string& bytes) { bytes[40] ^= 0x01; }},
        {"another format", [](std::string& bytes) { bytes[4] += 1; }},
    };
    for (const auto& [damage, change] : damages) {
        SCOPED_TRACE(damage);
        for (const std::string& file : files) {
            // Read afresh for each damage, so that damages do not add up. The changes index up to
            // byte 40 and need files longer than that.
            std::string bytes = *platform::files::Read(file);
            change(bytes);
            platform::files::WriteAtomicallyUnflushed(file, bytes);
        }
        const Run again = Start();
        EXPECT_GT(again.parsed, 0);
        EXPECT_EQ(again.frame, first.frame);
        EXPECT_EQ(again.icon, first.icon);
        EXPECT_EQ(again.size, first.size);
        // One more run without a parse proves that the damaged files were replaced, and leaves
        // whole ones for the next damage.
        EXPECT_EQ(Start().parsed, 0);
    }
}

TEST_F(PictureCacheTest, ACacheThatCannotBeWrittenOnlyCostsTheDrawing) {
    platform::files::WriteAtomicallyUnflushed(kept.Path("pictures"), "a file where the folder would be");
    const Run first = Start();
    const Run second = Start();
    EXPECT_EQ(second.frame, first.frame);
    EXPECT_EQ(second.icon, first.icon);
    // The second run parses again because the first one had nowhere to leave its pictures.
    EXPECT_GT(second.parsed, 0);
}

}  // namespace
