/*
 * Paints shapes, pictures, meshes and texts into a small bitmap and checks the pixels, the bounds
 * and the text measurements. Many tests paint one scene in two ways, such as whole and in pieces,
 * or with and without picture threads or a font warm-up, and demand equal bitmaps; others compare
 * with areas and positions worked out by hand. The fixture writes its own SVG files and keeps one
 * renderer for a test, so its caches fill as the test goes on. Second renderers show what happens
 * without them.
 */
#include "engine/render/Renderer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <thread>

#include "platform/Errors.h"
#include "support/Pixels.h"
#include "support/TempFolder.h"

namespace {

using namespace pixels;
using platform::PixelRect;

constexpr int SIDE = 240;
constexpr PixelRect FRAME{0, 0, SIDE, SIDE};
constexpr Rect CARD{{20, 60}, {200, 120}};

// Between them these bring tags, an empty line, stacked marks above and below letters, and scripts
// that can break lines without spaces.
const std::vector<std::string> SENTENCES{
    "Fill every row, column and box with ÅÉgjy <b>one</b> to <size=44>nine</size>.",
    "Заполните каждую строку цифрами\n\nот одного до девяти",
    "ที่นี่ปู่ญี่ปุ่น เติมตัวเลขให้ครบทุกแถวทุกคอลัมน์ น้ำ",
    "每一行、每一列都填入数字。すべての行に数字を入れます。",
    "모든 행과 열에 숫자를 하나씩 채워 넣으세요",
};

/// At one pixel a unit, with the origin in the lower left corner of the frame.
DrawItem Item(DrawItem::Content content, Rect rect = CARD, Color color = Color::Black()) {
    return {.content = std::move(content),
            .rect = rect,
            .toPixels = {{1, 0}, {0, -1}, {0, SIDE}},
            .color = color,
            .clip = FRAME};
}

/// Scaled and turned about its centre.
DrawItem Posed(DrawItem item, Vec2 scale, float degrees) {
    const Vec2 center = item.rect.Center();
    const Transform pose{Vec2{scale.x, 0}.Rotated(degrees), Vec2{0, scale.y}.Rotated(degrees), center};
    // The rightmost transform applies first: the centre moves to the origin, the item is scaled
    // and turned there, moved back, and only then flipped into pixels. The rect keeps its unposed
    // numbers.
    item.toPixels = item.toPixels * pose * Transform{.origin = -center};
    return item;
}

PixelRect InkOf(const Bitmap& frame) {
    // Starts empty and grows by one pixel at a time, so a blank frame gives an empty rect.
    // Anything painted in plain white does not count as ink.
    PixelRect ink;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y) != WHITE) ink = ink.Union({x, y, 1, 1});
        }
    }
    return ink;
}

// Each of the 15 entries takes another route through the renderer or combines options, such as a
// dash with and without a stroke, or a partial fill on a gradient. A new kind of content added
// here is picked up by the tests for repainting, bounds, flat items and threads.
std::vector<DrawItem::Content> EveryKindOfContent() {
    const Fill sweep{Fill::Method::Radial, 0.7f};
    const Mesh mesh{{{.contours = {{{30, 70}, {200, 90}, {90, 170}}}, .color = Color::Hex(0x80ff40)},
                     {.contours = {{{30, 170}, {210, 150}, {120, 65}}}, .stroke = 7, .closed = false, .dash = 12}}};
    return {
        Shape{},
        Shape{.radius = 14},
        Shape{.radius = ROUND, .stroke = 5, .fill = sweep},
        Shape{.radius = 9, .stroke = 3, .dash = 8},
        Shape{.dash = 8},
        Shape{.radius = 10, .blur = 7},
        Shape{.radius = 8, .gradientTo = Color::Clear(), .gradientDirection = {1, 2}},
        Shape{.gradientTo = Color::Hex(0xff8000), .gradientDirection = {1, 0}, .fill = {.amount = 0.6f}},
        Picture{"flag"},
        Picture{.sprite = "disc", .fill = sweep},
        Picture{.sprite = "flag", .fit = Picture::Fit::Cover, .radius = 20},
        Picture{.sprite = "flag", .fit = Picture::Fit::Stretch, .slice = Insets::All(4)},
        Picture{Sprite(std::make_shared<Bitmap>(7, 5, 0x80402000))},
        Label{"Wrapped <color=#ff0000>and red</color> words", {.wrap = true}},
        std::make_shared<const Mesh>(mesh),
    };
}

std::vector<DrawItem> EveryContentInEveryPose() {
    // As it is, shrunk, enlarged, mirrored and flattened, and turned. At 1.5 the item is 300
    // pixels wide and runs off both sides of the frame.
    const std::pair<Vec2, float> poses[] = {
        {{1, 1}, 0}, {{0.8f, 0.8f}, 0}, {{1.5f, 1.5f}, 0}, {{-1, 0.3f}, 0}, {{0.6f, 0.6f}, 33}};
    std::vector<DrawItem> items;
    for (const DrawItem::Content& content : EveryKindOfContent()) {
        for (const auto& [scale, degrees] : poses) {
            // The fractions in the rect put its edges between pixels, where rounding that depends
            // on the repainted area would show.
            items.push_back(
                Posed(Item(content, {{20.3f, 60.5f}, {200, 120.4f}}, Color::Hex(0x4080c0)), scale, degrees));
        }
    }
    return items;
}

class RendererTest : public testing::Test {
protected:
    // The renderer member already exists when this body writes the files, so it has to read art
    // when it is asked for, not when it is built.
    RendererTest() {
        WriteArt("flag",
                 R"(<rect width="20" height="20" fill="#F00"/><rect x="20" width="20" height="20" fill="#00f"/>)");
        WriteArt("disc", R"(<circle cx="20" cy="10" r="10" fill="#fff"/>)");
    }

    void WriteArt(const std::string& name, const std::string& body) {
        std::ofstream(art.Path(name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">)" << body << "</svg>";
    }

    /// Repaints an area as the scene does, with only the items that touch it.
    static void Repaint(Renderer& painter, Bitmap& frame, PixelRect area, const std::vector<DrawItem>& items) {
        std::vector<const DrawItem*> touching;
        for (const DrawItem& item : items) {
            // Leaves the choice to Bounds, as the scene does. Bounds that are too small make an
            // item vanish from a piece of the frame, which a comparison with a full repaint then
            // reveals.
            if (painter.Bounds(item).Overlaps(area)) touching.push_back(&item);
        }
        painter.Paint(frame.View(), area, Color::White(), touching);
    }

    Bitmap Painted(const std::vector<DrawItem>& items) {
        Bitmap frame(SIDE, SIDE);
        Repaint(renderer, frame, FRAME, items);
        return frame;
    }

    /// Paints frames as the scene does with picture threads, each painting what the threads have since handed back,
    /// until they are done.
    static Bitmap PaintedBeside(Renderer& painter, const std::vector<DrawItem>& items, Bitmap frame = {SIDE, SIDE}) {
        // The first frame paints everything; later ones paint only the areas that the renderer
        // hands back. If it forgets an area, the old pixels stay and the final bitmap differs.
        std::vector<PixelRect> areas{FRAME};
        for (int frames = 0; frames < 100000; ++frames) {
            const auto add = [&](const std::vector<PixelRect>& more) {
                areas.insert(areas.end(), more.begin(), more.end());
            };
            add(painter.BeginFrame());
            std::vector<const DrawItem*> all;
            for (const DrawItem& item : items) all.push_back(&item);
            // The order matters: finished pictures are collected first, then the items' pictures
            // are asked for, then the frame waits as long as it may, and only then does it paint.
            // The areas from both calls are painted in this same frame.
            painter.Prepare(all);
            add(painter.AwaitPrepared(FRAME.Area()));
            for (const PixelRect area : areas) Repaint(painter, frame, area, items);
            areas.clear();
            if (!painter.IsWaiting()) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return frame;
    }

    PixelRect InkOfLabel(const Label& label, Rect rect = CARD) { return InkOf(Painted({Item(label, rect)})); }

    TempFolder art;
    // Declared after the folder because it is built from the folder's path.
    Renderer renderer{art.Path()};
};

TEST_F(RendererTest, RepaintingInPiecesWithColdCachesGivesThePixelsOfAFullRepaint) {
    // A fixed seed cuts the frame in the same way in each run, into pieces of 1 to 50 pixels a
    // side. The last ones may reach past the frame's edge.
    std::minstd_rand random(7);
    const auto pieceLength = [&] { return static_cast<int>(1 + random() % 50); };
    // A turned flag lies under each item, so that blending over different colours is compared too,
    // not just paint on white.
    const DrawItem beneath = Posed(Item(Picture{"flag"}, CARD, Color::White()), {1, 1}, 70);
    Renderer other(art.Path());
    int index = 0;
    for (DrawItem item : EveryContentInEveryPose()) {
        for (const float opacity : {1.f, 0.6f}) {
            item.opacity = opacity;
            Bitmap pieced(SIDE, SIDE);
            for (PixelRect piece; piece.y < SIDE; piece.y += piece.height) {
                piece.height = pieceLength();
                for (piece.x = 0; piece.x < SIDE; piece.x += piece.width) {
                    piece.width = pieceLength();
                    Repaint(other, pieced, piece, {beneath, item});
                }
            }
            // With five poses to a content, the index gives both: item 37 is content 37 / 5 = 7 in
            // pose 37 % 5 = 2, counted from zero, which is the second gradient shape enlarged by
            // 1.5.
            EXPECT_TRUE(pieced == Painted({beneath, item})) << "item " << index << " at opacity " << opacity;
        }
        ++index;
    }
}

TEST_F(RendererTest, EverythingShowsAndStaysWithinItsBoundsAndClip) {
    for (DrawItem item : EveryContentInEveryPose()) {
        item.clip = {10, 10, 170, 200};
        const PixelRect ink = InkOf(Painted({item}));
        const PixelRect bounds = renderer.Bounds(item);
        EXPECT_FALSE(ink.IsEmpty());
        // A union that equals one of its two parts means that this part contains the other: the
        // ink lies in the bounds, and the bounds lie in the clip.
        EXPECT_EQ(bounds.Union(ink), bounds);
        EXPECT_EQ(item.clip.Union(bounds), item.clip);
    }
}

TEST_F(RendererTest, BoundsCutNoMarksOrTailsOffATextInATightBox) {
    for (const char* text : {"ที่นี่ปู่ญี่ปุ่น ฟื้น", "jÅÉgjf", "骨直", "<size=50>ปู่ที่</size>", "ที่\nปู่"}) {
        for (const Vec2 box : {Vec2{200, 40}, Vec2{200, 5}, Vec2{200, 92}, Vec2{3, 40}}) {
            const DrawItem item =
                Item(Label{text, {.size = 40, .bold = true, .align = TextAlign::Left, .minScale = 1}}, {{20, 80}, box});
            // A minimum scale of 1 keeps the text from shrinking into its box, so in the boxes 5
            // high or 3 wide the glyphs reach far outside. The ink must stay clear of the bounds
            // on all four sides, since ink that touches an edge may have been cut there.
            const PixelRect ink = InkOf(Painted({item}));
            const PixelRect bounds = renderer.Bounds(item);
            EXPECT_TRUE(ink.x > bounds.x && ink.y > bounds.y && ink.Right() < bounds.Right() &&
                        ink.Bottom() < bounds.Bottom())
                << text << " in " << box.x << "x" << box.y;
        }
    }
}

TEST_F(RendererTest, ItemsThatAreFlatOrNowhereDrawNothing) {
    for (const DrawItem::Content& content : EveryKindOfContent()) {
        const DrawItem item = Item(content);
        EXPECT_TRUE(InkOf(Painted({Posed(item, {0, 1}, 0), Posed(item, {NAN, 1}, 0)})).IsEmpty());
        // Not quite flat, so a trace is allowed: the item shrinks to its centre at (120, 120), a
        // corner where four pixels meet.
        EXPECT_LE(InkOf(Painted({Posed(item, {1e-6f, 1e-6f}, 10)})).Area(), 4);
    }
}

TEST_F(RendererTest, SquareShapesAreCrispAndMeetWithoutASeam) {
    const Bitmap frame = Painted({Item(Shape{}, {{10, 10}, {20.5f, 10}}), Item(Shape{}, {{30.5f, 10}, {9.5f, 10}})});
    // The shapes share an edge at 30.5 and cover 10 to 40 together, 30 * 10 = 300 pixels. If each
    // blended its half of column 30, that column would be grey and only 290 would be black.
    EXPECT_EQ(std::ranges::count(frame.pixels, BLACK), 300);
    // Spans rows 229.7 to 229.9, a fifth of a pixel, and still shows as one row instead of
    // vanishing.
    EXPECT_EQ(InkOf(Painted({Item(Shape{}, {{10, 10.1f}, {50, 0.2f}})})), (PixelRect{10, 229, 50, 1}));
}

TEST_F(RendererTest, ShapesCoverTheAreaThatGeometryGivesThem) {
    const auto roundedArea = [](float width, float height, float radius) {
        // The full rectangle less what four quarter circles leave uncovered in the corners: with a
        // radius of 20, 24000 - 0.858 * 400 = 23657.
        return width * height - (4 - PI) * radius * radius;
    };
    const std::pair<Shape, float> cases[] = {
        {{.radius = 20}, roundedArea(200, 120, 20)},
        {{.radius = ROUND}, roundedArea(200, 120, 60)},
        {{.radius = 20, .stroke = 5}, roundedArea(200, 120, 20) - roundedArea(190, 110, 15)},
        {{.radius = 20, .blur = 8}, roundedArea(200, 120, 20)},
        {{.fill = {Fill::Method::BottomToTop, 0.25f}}, 6000},
        {{.fill = {Fill::Method::Radial, 0.75f}}, 18000},
    };
    for (const auto& [shape, area] : cases) {
        for (const float degrees : {0.f, 10.f}) {
            double covered = 0;
            for (const std::uint32_t pixel : Painted({Posed(Item(shape), {1, 1}, degrees)}).pixels)
                covered += 1 - (pixel & 255) / 255.0;
            EXPECT_NEAR(covered, area, area / 100) << degrees << " degrees";
        }
    }
    // A quarter of the radial fill is the upper right quarter of the card.
    EXPECT_EQ(InkOf(Painted({Item(Shape{.fill = {Fill::Method::Radial, 0.25f}})})), (PixelRect{120, 60, 100, 60}));
}

TEST_F(RendererTest, MeshTrianglesJoinWhicheverWayTheyWind) {
    const Mesh mesh{
        {{.contours = {
              {{10, 10}, {50, 10}, {50, 50}}, {{10, 10}, {10, 50}, {50, 50}}, {{20, 20}, {20, 40}, {40, 20}}}}}};
    // Two triangles of opposite winding make a 40 by 40 square, and a third lies over their shared
    // diagonal. Simply adding up windings would give 1 - 1 = 0 where the third overlaps the first
    // and leave a hole; blending along the diagonal would leave grey. Either would bring the count
    // below 1600.
    EXPECT_EQ(std::ranges::count(Painted({Item(std::make_shared<const Mesh>(mesh))}).pixels, BLACK), 1600);
}

TEST_F(RendererTest, PicturesFromThreadsThatTheFrameDoesNotWaitForEndWithTheSamePixels) {
    Renderer beside(art.Path());
    beside.SetPictureThreads(2, {});
    const std::vector<DrawItem> items = EveryContentInEveryPose();
    EXPECT_TRUE(PaintedBeside(beside, items) == Painted(items));

    // Growing by steps, as a popup does when it opens: each step shows the last one's raster until its own is ready.
    const DrawItem flag = Item(Picture{.sprite = "disc"}, CARD, Color::Hex(0x4080c0));
    Bitmap frame = PaintedBeside(beside, {Posed(flag, {0.3f, 0.3f}, 0)});
    for (const float scale : {0.45f, 0.7f, 1.f}) {
        const std::vector<DrawItem> grown{Posed(flag, {scale, scale}, 0)};
        Bitmap first(SIDE, SIDE);
        // Painted straight away, without collecting or awaiting the new size, so any ink here has
        // to come from a raster that was there before.
        Repaint(beside, first, FRAME, grown);
        EXPECT_NE(InkOf(first), PixelRect{}) << "at " << scale;
        frame = PaintedBeside(beside, grown, frame);
        EXPECT_TRUE(frame == Painted(grown)) << "at " << scale;
    }
}

TEST_F(RendererTest, AFrameWaitsForANewPictureOnlyOnceAndLessWhenItPaintsMore) {
    WriteArt("blurred", R"svg(<filter id="f"><feGaussianBlur stdDeviation="6"/></filter>
                              <rect x="5" y="5" width="30" height="10" filter="url(#f)"/>)svg");
    constexpr std::chrono::seconds WAIT{4};
    Renderer beside(art.Path());
    beside.SetPictureThreads(1, WAIT);
    // Ten times the card with a wide blur, so that drawing the picture takes much longer than the
    // waits measured here.
    const DrawItem large = Posed(Item(Picture{"blurred"}), {10, 10}, 0);
    const auto frame = [&](double pixels) {
        const auto start = std::chrono::steady_clock::now();
        beside.StartFrame();
        beside.BeginFrame();
        beside.Prepare(std::vector{&large});
        beside.AwaitPrepared(pixels);
        return std::chrono::steady_clock::now() - start;
    };
    // A frame that paints a million screens waits for microseconds, which the picture takes far longer than, and the
    // next frame, however small, does not wait for it again.
    EXPECT_LT(frame(Renderer::PICTURE_WAIT_PIXELS * 1e6), WAIT / 4);
    // A renderer that waited for the same picture again could spend up to the full four seconds
    // here.
    EXPECT_LT(frame(FRAME.Area()), WAIT / 4);
    // Guards the two times above: both would also be short if the picture had simply been finished
    // early.
    EXPECT_TRUE(beside.IsWaiting()) << "a frame waited until the picture was ready";
}

TEST_F(RendererTest, PicturesAreFittedAndTinted) {
    EXPECT_EQ(renderer.NaturalSize("flag"), (Vec2{40, 20}));
    // The flag is twice as wide as high, so it fits the 200 by 120 card as 200 by 100; the
    // alignment puts it at the bottom, in rows 80 to 180.
    EXPECT_EQ(InkOf(Painted({Item(Picture{.sprite = "flag", .align = {0.5f, 0}})})), (PixelRect{20, 80, 200, 100}));
    EXPECT_EQ(InkOf(Painted({Item(Picture{"flag", Picture::Fit::Cover})})), (PixelRect{20, 60, 200, 120}));

    const Bitmap tinted = Painted({Item(Picture{"flag"}, CARD, Color::Hex(0x8000ff))});
    // The tint multiplies each channel: full red times 0x80 gives 0x80, and full blue times 0xff
    // stays as it is.
    EXPECT_EQ(tinted.At(60, 120), 0xff800000);
    EXPECT_EQ(tinted.At(180, 120), BLUE);
    EXPECT_EQ(Painted({Item(Picture{"disc"}, CARD, Color::Hex(0xff0000))}).At(120, 120), RED);

    const Picture sliced{.sprite = "flag", .fit = Picture::Fit::Stretch, .slice = {.left = 25}};
    // The left slice keeps 25 of the picture's 40 units unstretched. The red half lies wholly
    // within it, so it stays 20 pixels wide while its height grows to 120.
    EXPECT_EQ(std::ranges::count(Painted({Item(sliced, CARD, Color::White())}).pixels, RED), 20 * 120);
}

TEST_F(RendererTest, ColourSwapsApplyAtOnceAndToWholeColoursOnly) {
    // The first swap is only the beginning of a colour and must not match. The other two would
    // undo each other if applied in turn and leave both pixels red. The file spells its red with a
    // capital F, so letter case must not matter.
    const Bitmap swapped = renderer.Rasterize({"flag", {{"#f0", "#ff"}, {"#f00", "#00f"}, {"#00f", "#f00"}}}, 2, 1);
    EXPECT_THAT(swapped.pixels, testing::ElementsAre(BLUE, RED));
    // Asked for again without swaps, to show that the swapped raster is not handed out for the
    // plain picture.
    EXPECT_THAT(renderer.Rasterize("flag", 2, 1).pixels, testing::ElementsAre(RED, BLUE));
}

TEST_F(RendererTest, ABadPictureIsAFatalErrorThatNamesTheFile) {
    WriteArt("broken", "<rect");
    for (const std::string name : {"absent", "broken"}) {
        const auto namesTheFile = testing::ThrowsMessage<platform::FatalError>(testing::HasSubstr(name + ".svg"));
        EXPECT_THAT([&] { renderer.NaturalSize(name); }, namesTheFile);
        EXPECT_THAT([&] { Painted({Item(Picture{name})}); }, namesTheFile);
        Renderer beside(art.Path());
        beside.SetPictureThreads(1, {});
        // The picture is drawn on another thread, but the error has to come out of a call on this
        // one, where the frame is painted.
        EXPECT_THAT([&] { PaintedBeside(beside, {Item(Picture{name}), Item(Picture{"flag"})}); }, namesTheFile);
    }
}

TEST_F(RendererTest, ATextNeitherShrinksNorOverflowsInItsMeasuredSize) {
    for (const std::string& sentence : SENTENCES) {
        for (const bool wrap : {false, true}) {
            // A minimum scale of 1 rules out shrinking, which could otherwise hide a measurement
            // that is too small.
            const Label label{sentence, {.size = 30, .wrap = wrap, .minScale = 1}};
            EXPECT_FALSE(renderer.HasMissingGlyphs(label));
            for (float width = 200; width < 900; width += 23.7f) {
                const Vec2 size = renderer.Measure(label, width);
                EXPECT_FALSE(renderer.Overflows(label, size)) << sentence << " at " << width;
                EXPECT_TRUE(!wrap || size.x <= width + 0.1f) << sentence << " at " << width;
                // Measuring again at the measured width must not break a line anew; a width
                // rounded down even slightly could push the last word onto another line.
                EXPECT_EQ(renderer.Measure(label, size.x).y, size.y) << sentence << " at " << width;
            }
        }
    }
}

TEST_F(RendererTest, LinesAreEquallyHighInEveryScriptAndDigitsAreCentred) {
    for (const char* text : {"a\nb", "ที่\nปู่", "骨\n한", "a\n"}) {
        // Two lines of size 50 are 130 high, so a line takes 1.3 times its size in each script.
        // The last text shows that a closing line break adds an empty line.
        EXPECT_FLOAT_EQ(renderer.Measure({text, {.size = 50}}, 1000).y, 130) << text;
    }
    const PixelRect digit = InkOfLabel({"8", {.size = 80}});
    EXPECT_NEAR(digit.x + digit.width / 2.0, 120, 1);
    EXPECT_NEAR(digit.y + digit.height / 2.0, 120, 1);
}

TEST_F(RendererTest, ATextShrinksThenWrapsOrIsCut) {
    struct Case {
        const char* text;
        bool wrap;
        Vec2 box;
        bool overflows;
        int lines;
    };
    const Case cases[] = {
        {"HHHH", false, {200, 30}, false, 1},
        {"HHHH HHHH", false, {150, 30}, false, 1},
        {"HHHH HHHH HHHH HHHH", false, {150, 120}, true, 1},
        {"HHHH\nHHHH\nHHHH", false, {150, 60}, true, 2},
        {"HHHH HHHH", true, {150, 120}, false, 2},
        {"HHHHHHHH", true, {150, 120}, false, 1},
        {"HHHHHHHHHHHHHH", true, {150, 120}, false, 2},
        {"HHHH HHHH HHHH HHHH HHHH HHHH", true, {150, 60}, true, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const Label label{each.text, {.size = 30, .wrap = each.wrap}};
        const PixelRect ink = InkOfLabel(label, {{20, 60}, each.box});
        EXPECT_EQ(renderer.Overflows(label, each.box), each.overflows);
        // Capital H has no tail, so one line at size 30 or less stays under 30 rows of ink and two
        // lines exceed it. The check cannot tell two lines from three.
        EXPECT_EQ(ink.height > 30 ? 2 : 1, each.lines);
        EXPECT_LE(ink.width, each.box.x);
        EXPECT_LE(ink.height, each.box.y);
    }
    EXPECT_TRUE(renderer.Overflows({"H", {.size = 30}}, {200, 15}));
}

TEST_F(RendererTest, TagsStyleTheTextAndAnythingElseIsLiteral) {
    const auto painted = [&](const char* text, TextStyle style = {}, Color color = Color::Black()) {
        return Painted({Item(Label{text, style}, CARD, color)});
    };
    EXPECT_TRUE(painted("<b>Hi</b>") == painted("Hi", {.bold = true}));
    // The base colour is fully clear, so the text shows only if the tag replaces the alpha along
    // with the colour.
    EXPECT_TRUE(painted("<color=#ff0000>Hi</color>", {}, Color::Clear()) == painted("Hi", {}, Color::Hex(0xff0000)));
    EXPECT_NEAR(InkOfLabel({"<size=72>Hi</size>"}).width, InkOfLabel({"Hi", {.size = 72}}).width, 1);
    // Each closing tag returns to the colour around it: red, then blue inside it, then the black
    // of the label once both are closed.
    EXPECT_THAT(painted("<color=#ff0000>H<color=#0000ff>H</color></color>H").pixels,
                testing::IsSupersetOf({RED, BLUE, BLACK}));

    const float plainWidth = renderer.Measure({"a"}, 1000).x;
    // Unknown, unclosed, unopened and malformed tags must show as text and therefore measure wider
    // than the lone letter. The last entry holds bytes that are not valid UTF-8, which must take
    // up room as well.
    for (const char* text : {"a<", "a&", "<i>a", "a</b>", "<color=red>a", "<size=-3>a", "<size=>a", "a\xff\xe0"}) {
        EXPECT_GT(renderer.Measure({text}, 1000).x, plainWidth) << text;
    }
}

TEST_F(RendererTest, TheLanguagePicksTheGlyphFormsAndFontsCanBeAskedAbout) {
    renderer.SetLanguage("ja");
    const Bitmap japanese = Painted({Item(Label{"骨直"})});
    // Both languages share these code points but draw them differently. The same renderer is used
    // on purpose: glyphs kept from the Japanese painting must not turn up after the switch.
    renderer.SetLanguage("zh-CN");
    EXPECT_FALSE(Painted({Item(Label{"骨直"})}) == japanese);

    EXPECT_TRUE(renderer.HasMissingGlyphs({"\U0010fffd"}));
    EXPECT_TRUE(renderer.HasFontFamily("Noto Sans"));
    EXPECT_FALSE(renderer.HasFontFamily("No Such Family"));
}

TEST_F(RendererTest, AWarmUpEndsAndChangesNoTextItLoadedAheadOf) {
    std::vector<std::string> samples = SENTENCES;
    // Adds an empty text, invalid UTF-8 and a character from a private range, none of which may
    // stop the warm-up or keep it going for ever.
    samples.insert(samples.end(), {"", "a\xff\xe0", "\U0010fffd"});
    Renderer cold(art.Path());
    // One left with a step taken, while its thread loads the word lists.
    cold.WarmUpFonts(samples);
    cold.ContinueWarmUp({});
    // Starts over while the first warm-up is unfinished. The renderer is then left with this
    // second one unfinished too, so its destruction has to cope with that.
    cold.WarmUpFonts(samples);
    cold.ContinueWarmUp({});
    renderer.WarmUpFonts(samples);
    // With eight samples, the loop fails the test after 80 steps instead of hanging.
    std::size_t steps = 1;
    while (renderer.ContinueWarmUp({})) ASSERT_LE(++steps, 10 * samples.size()) << "the warm-up goes on";
    EXPECT_FALSE(renderer.ContinueWarmUp({}));

    Renderer fresh(art.Path());
    for (const std::string& sentence : SENTENCES) {
        const Label label{sentence, {.size = 26, .wrap = true}};
        // The warmed renderer is held against one that loads its fonts only now, so a font or line
        // break chosen differently by the warm-up would show in the height or the pixels.
        EXPECT_EQ(renderer.Measure(label, 200).y, fresh.Measure(label, 200).y) << sentence;
        const DrawItem item = Item(label);
        const DrawItem* const items[] = {&item};
        Bitmap frame(SIDE, SIDE);
        fresh.Paint(frame.View(), FRAME, Color::White(), items);
        EXPECT_TRUE(Painted({item}) == frame) << sentence;
    }
}

/// Loaded ahead for another language than the current one, as when a player picks it: once it is the renderer's, the
/// texts measure and paint as they do in a renderer that had it from the start, with that language's glyph forms.
TEST_F(RendererTest, AWarmUpForTheNextLanguageMeasuresAndPaintsAsThatLanguageDoes) {
    const std::vector<Label> labels{{"骨直"}, {"日本語の文字", {.size = 40}}, {"English"}};
    std::vector<std::string> samples;
    for (const Label& label : labels) samples.push_back(label.text);
    renderer.WarmUpFonts(samples, "ja", labels);
    while (renderer.ContinueWarmUp({})) continue;
    // Set only after the warm-up has ended, so what was loaded ahead must have been stored for
    // Japanese and not for the language that was current then.
    renderer.SetLanguage("ja");

    Renderer fresh(art.Path());
    fresh.SetLanguage("ja");
    for (const Label& label : labels) {
        EXPECT_EQ(renderer.Measure(label, 0), fresh.Measure(label, 0)) << label.text;
        const DrawItem item = Item(label);
        const DrawItem* const items[] = {&item};
        Bitmap frame(SIDE, SIDE);
        fresh.Paint(frame.View(), FRAME, Color::White(), items);
        EXPECT_TRUE(Painted({item}) == frame) << label.text;
    }
}

TEST(BitmapTest, SurvivesAPngAndRejectsOtherBytes) {
    // A PNG starts with 8 bytes of signature, 8 of chunk length and type, 8 of width and height
    // and 1 of bit depth, so the colour type is at offset 25.
    constexpr std::size_t COLOR_TYPE_BYTE = 25;
    std::uint32_t frame[] = {0, 0x123456, 0xabcdef, 0, 0x654321, 0xffffff};
    Bitmap bitmap = Bitmap::CopyOf({frame, 3, 2, 3}, {1, 0, 5, 2});
    // The area asks for 5 columns from column 1 on, but the frame has only 3, so the copy is cut
    // to 2 by 2. The source pixels have no alpha, and the copy makes them opaque.
    EXPECT_THAT(bitmap.pixels, testing::ElementsAre(0xff123456, 0xffabcdef, 0xff654321, WHITE));
    EXPECT_EQ(Bitmap::DecodePng(bitmap.EncodePng()), bitmap);
    // Type 2 is RGB without alpha, which is enough for an opaque bitmap. The translucent pixel set
    // next needs its alpha to survive the round trip.
    EXPECT_EQ(bitmap.EncodePng()[COLOR_TYPE_BYTE], 2);

    bitmap.At(0, 1) = 0x80402010;
    EXPECT_EQ(Bitmap::DecodePng(bitmap.EncodePng()), bitmap);
    EXPECT_THROW(Bitmap::DecodePng("not a picture"), platform::FileError);
    // Fifty bytes keep the signature and the 25 byte header chunk whole and break off after them,
    // so the size can be read but not the pixels.
    EXPECT_THROW(Bitmap::DecodePng(bitmap.EncodePng().substr(0, 50)), platform::FileError);
}

}  // namespace
