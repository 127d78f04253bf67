/*
 * Draws screenshots as a numbered grid on one image and saves it as a PNG. WriteContactSheet loads
 * the pictures before it draws, because the widest and the tallest of them set the cell size and
 * with it the size of the sheet. It then writes the title and goes through the cells, putting a
 * label and a scaled picture in each.
 */
#include "ContactSheet.h"

#include <cairo.h>
#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace look {

namespace {

// These lengths are in pixels of the finished sheet, and the pictures' scale does not touch them.
constexpr double MARGIN = 24;
constexpr double LABEL_HEIGHT = 34;
constexpr double TITLE_HEIGHT = 56;
// Grey levels from 0 for black to 1 for white, used for red, green and blue alike.
constexpr double PAPER = 0.86;
constexpr double INK = 0.12;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

Surface Load(const std::string& path) {
    Surface surface(cairo_image_surface_create_from_png(path.c_str()));
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("Cannot read the screenshot {}", path));
    }
    return surface;
}

void Write(cairo_t* cairo, const std::string& text, double x, double y, double width, const char* font) {
    PangoLayout* layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), -1);
    // Pango counts in units of 1/1024 pixel, and it needs a width before it can shorten a long
    // text with an ellipsis.
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    cairo_set_source_rgb(cairo, INK, INK, INK);
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, layout);
    pango_font_description_free(description);
    g_object_unref(layout);
}

}  // namespace

void WriteContactSheet(const std::string& title, const std::vector<Picture>& pictures, double scale, int columns,
                       const std::string& path) {
    // With no pictures the clamp below would get an upper bound of 0 under its lower bound of 1,
    // which is undefined.
    if (pictures.empty()) throw std::runtime_error(fmt::format("The sheet {} would have no pictures", path));
    std::vector<Surface> surfaces;
    double cellWidth = 0;
    double cellHeight = 0;
    for (const Picture& picture : pictures) {
        Surface& surface = surfaces.emplace_back(Load(picture.path));
        cellWidth = std::max(cellWidth, cairo_image_surface_get_width(surface.get()) * scale);
        cellHeight = std::max(cellHeight, cairo_image_surface_get_height(surface.get()) * scale);
    }
    const int count = static_cast<int>(pictures.size());
    columns = std::clamp(columns, 1, count);
    // Rounds up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows, the last with one picture.
    const int rows = (count + columns - 1) / columns;
    const double width = MARGIN + columns * (cellWidth + MARGIN);
    const double height = TITLE_HEIGHT + rows * (LABEL_HEIGHT + cellHeight + MARGIN);

    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
    cairo_t* cairo = cairo_create(sheet.get());
    cairo_set_source_rgb(cairo, PAPER, PAPER, PAPER);
    cairo_paint(cairo);
    Write(cairo, title, MARGIN, MARGIN / 2, width - 2 * MARGIN, "Sans Bold 20");
    for (int index = 0; index < count; ++index) {
        // In 3 columns, index 4 lands in column 1 of row 1, counted from 0.
        const double x = MARGIN + (index % columns) * (cellWidth + MARGIN);
        const double y = TITLE_HEIGHT + (index / columns) * (LABEL_HEIGHT + cellHeight + MARGIN);
        Write(cairo, fmt::format("{}. {}", index + 1, pictures[index].label), x, y + 4, cellWidth, "Sans 14");
        cairo_save(cairo);
        // Moving before scaling keeps the cell's position in sheet pixels. The restore below
        // undoes both, so the next label is drawn at full size.
        cairo_translate(cairo, x, y + LABEL_HEIGHT);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_surface(cairo, surfaces[index].get(), 0, 0);
        // The filter belongs to the source pattern, which is new for each picture, so it is set
        // each time.
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }
    cairo_destroy(cairo);
    if (cairo_surface_write_to_png(sheet.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("Cannot write the contact sheet {}", path));
    }
}

}  // namespace look
