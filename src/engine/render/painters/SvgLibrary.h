#pragma once

#include <librsvg/rsvg.h>

namespace render {

/// The SVG library, opened when the first picture is drawn that no cache holds: its code alone takes megabytes, which
/// a start that finds every picture cached never touches. Only its types come from its header; the game does not link
/// to it.
class SvgLibrary {
public:
    /// Opens it on the first call, from any thread. Throws `platform::FatalError` when it cannot be opened.
    static const SvgLibrary& Get();
    /// Whether this process has opened it.
    static bool IsOpen();

    RsvgHandle* (*newFromData)(const guint8* data, gsize length, GError** error) = nullptr;
    gboolean (*intrinsicSizeInPixels)(RsvgHandle* svg, gdouble* width, gdouble* height) = nullptr;
    void (*intrinsicDimensions)(RsvgHandle* svg, gboolean* hasWidth, RsvgLength* width, gboolean* hasHeight,
                                RsvgLength* height, gboolean* hasViewBox, RsvgRectangle* viewBox) = nullptr;
    gboolean (*renderDocument)(RsvgHandle* svg, cairo_t* context, const RsvgRectangle* viewport,
                               GError** error) = nullptr;

private:
    SvgLibrary();
};

}  // namespace render
