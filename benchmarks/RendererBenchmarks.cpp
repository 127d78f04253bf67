/*
 * Times the renderer alone, on display lists built by hand, with no app or scene behind them. A
 * screen object holds the items, the renderer and the bitmap they are painted into. Items are laid
 * out in canvas units, and the width given as the argument sets their scale in pixels. The list is
 * built once before the timed loop, which paints it whole on each pass.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"

namespace {

constexpr Vec2 CANVAS{1080, 1920};
constexpr Color INK = Color::Hex(0x1f2d4d);
constexpr Color ACCENT = Color::Hex(0x2f6fe0);

/// A display list, and a frame of the given width to paint it into.
class Screen {
public:
    // Multiplying before dividing keeps the integer height exact: 540 gives 960 at scale 0.5, and
    // 1080 gives 1920 at scale 1.
    explicit Screen(int width) : frame(width, width * 16 / 9), scale(width / CANVAS.x) {
        renderer.SetPixelsPerUnit(scale);
    }

    void Add(DrawItem::Content content, Rect rect, Color color) {
        items.push_back({std::move(content), rect, ToPixels(), color, 1, Frame()});
    }

    /// Zooms and fades the items from `first` on, about the middle of the canvas.
    void Animate(std::size_t first, float zoom, float opacity) {
        for (std::size_t index = first; index < items.size(); ++index) {
            // Starts from the plain transform, not the item's last one, so zooms don't compound.
            // The shift keeps the middle in place: at zoom 0.7 it is 162 across, and 540 * 0.7 +
            // 162 is 540 again.
            items[index].toPixels = ToPixels() * Transform{{zoom, 0}, {0, zoom}, CANVAS * ((1 - zoom) / 2)};
            items[index].opacity = opacity;
        }
    }

    void Paint() {
        std::vector<const DrawItem*> list;
        // The pointers lead into the items' own vector, so nothing may be added to it until the
        // paint is done.
        for (const DrawItem& item : items) list.push_back(&item);
        renderer.Paint(frame.View(), Frame(), Color::Hex(0xf2f6fd), list);
    }

    std::size_t ItemCount() const { return items.size(); }

private:
    // Canvas y runs up and pixel y runs down, hence the negative scale and the shift by the full
    // height: y 0 lands on the bottom edge, y 1920 on row 0.
    Transform ToPixels() const { return {{scale, 0}, {0, -scale}, {0, CANVAS.y * scale}}; }
    platform::PixelRect Frame() const { return {0, 0, frame.width, frame.height}; }

    Renderer renderer{""};
    Bitmap frame;
    float scale;
    std::vector<DrawItem> items;
};

/// 16x16 cells, with 1,536 rectangles and 3,072 notes.
void AddBoard(Screen& screen) {
    constexpr float CELL = 64;
    const auto placeOf = [](int index, int perRow) {
        return Vec2{static_cast<float>(index % perRow), static_cast<float>(index / perRow)};
    };
    for (int cell = 0; cell < 256; ++cell) {
        // Sixteen cells of 64 are 1024 wide, which leaves 28 on either side of the 1080.
        const Vec2 corner = Vec2{28, 500} + placeOf(cell, 16) * CELL;
        screen.Add(Shape{}, {corner, {CELL, CELL}}, Color::White());
        screen.Add(Shape{}, {corner, {CELL, CELL}}, ACCENT.WithAlpha(0.1f));
        // Offsets 0 and 62 give the cell's four edges, each 2 thick. With the two fills that makes
        // six rectangles a cell.
        for (const float offset : {0.f, CELL - 2}) {
            screen.Add(Shape{}, {corner + Vec2{offset, 0}, {2, CELL}}, INK);
            screen.Add(Shape{}, {corner + Vec2{0, offset}, {CELL, 2}}, INK);
        }
        // Twelve notes a cell, 5 to 16, in a grid of four columns. The row for 1 to 4 stays empty.
        for (int note = 4; note < 16; ++note) {
            screen.Add(Label{std::to_string(note + 1), {.size = 15}}, {corner + placeOf(note, 4) * 16, {16, 16}}, INK);
        }
    }
}

void AddPopup(Screen& screen) {
    screen.Add(Shape{.radius = 40, .blur = 32}, {{90, 390}, {900, 1100}}, INK.WithAlpha(0.3f));
    screen.Add(Shape{.radius = 40}, {{90, 410}, {900, 1100}}, Color::White());
    screen.Add(Picture{Sprite(std::make_shared<Bitmap>(8, 8, 0xff40a060))}, {{340, 960}, {400, 400}}, Color::White());
    screen.Add(Label{"Game over", {.size = 72, .bold = true}}, {{140, 1380}, {800, 100}}, INK);
    screen.Add(Label{"You have made three mistakes and lost this game. Take a second chance, or start a new one.",
                     {.wrap = true}},
               {{140, 780}, {800, 160}}, INK);
    for (const float y : {460.f, 620.f}) {
        screen.Add(Shape{.radius = ROUND, .gradientTo = INK}, {{140, y}, {800, 130}}, ACCENT);
        screen.Add(Label{"Second chance", {.size = 48, .bold = true}}, {{140, y}, {800, 130}}, Color::White());
    }
}

void PaintBoardFullOfNotes(benchmark::State& state) {
    Screen screen(static_cast<int>(state.range(0)));
    AddBoard(screen);
    // The first paint stays out of the timing, along with any work the renderer does only once.
    screen.Paint();
    for (auto _ : state) screen.Paint();
}
BENCHMARK(PaintBoardFullOfNotes)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void PaintPopupZoomingOverBoard(benchmark::State& state) {
    constexpr int FRAMES = 15;
    Screen screen(static_cast<int>(state.range(0)));
    AddBoard(screen);
    screen.Add(Shape{}, {{}, CANVAS}, INK.WithAlpha(0.5f));
    // Taken after the dimming layer is added, so that layer and the board keep their size and
    // opacity while the popup animates.
    const std::size_t firstOfPopup = screen.ItemCount();
    AddPopup(screen);
    screen.Paint();
    int frame = 0;
    for (auto _ : state) {
        // Runs from 1/15 to 1 and then starts over, so the zoom goes from 0.72 to 1 and no frame
        // has a popup of zero opacity.
        const float progress = static_cast<float>(frame++ % FRAMES + 1) / FRAMES;
        screen.Animate(firstOfPopup, Lerp(0.7f, 1.f, progress), progress);
        screen.Paint();
    }
}
BENCHMARK(PaintPopupZoomingOverBoard)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
