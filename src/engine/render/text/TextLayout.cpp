/*
 * Breaks a label into lines with Pango and works out its sizes and glyph outlines. Text is shaped
 * at one size, `Fonts::SHAPING_EM`, and `shrink` is applied to lengths afterwards, so no trial
 * size needs another font. Pango's lines become invalid when its text, attributes or width change,
 * so `ReadLines` must follow each change; it fills `lines`, from which sizes, baselines and
 * outlines are computed. `FitInto` tries full size, then shrinking, then breaks inside words or an
 * ellipsis.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>

namespace render {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.3f;
constexpr float CAP_HEIGHT = 0.714f;
// This centres the capitals in the line: (1.3 - 0.714) / 2 = 0.293 em above them plus their own
// 0.714 puts the baseline 1.007 em below the line's top.
constexpr float BASELINE = (LINE_HEIGHT + CAP_HEIGHT) / 2;
/// How far the tallest stack of marks and the deepest tail reach from the middle of the capitals.
constexpr float INK_REACH = 0.95f;
constexpr float SIDE_BEARING = 0.15f;
constexpr float WIDEST_GLYPH = 1.2f;
/// Between the figures of a tight number.
constexpr float TIGHT_FIGURE_SPACING = -0.07f;

/// In canvas units: what layout arithmetic may lose of a measured size.
constexpr float FIT_TOLERANCE = 0.05f;
constexpr float LEAST_SIZE = 0.01f;
constexpr float LEAST_SHRINK = 0.05f;
constexpr int SHRINK_SEARCH_STEPS = 5;
// Within the range of `int`, so the cast in `SetWidth` cannot overflow. Wider or infinite widths
// become -1, which Pango reads as no limit.
constexpr float WIDEST_PANGO_WIDTH = 1e9f;
constexpr const char* ELLIPSIS = "…";

float ShareOf(TextAlign align) {
    return align == TextAlign::Left ? 0 : (align == TextAlign::Center ? 0.5f : 1);
}

float ShareOf(TextVAlign align) {
    return align == TextVAlign::Top ? 0 : (align == TextVAlign::Middle ? 0.5f : 1);
}

void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = static_cast<guint>(start);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_insert(list, attribute);
}

/// Korean has spaces between its words, yet Unicode's default rules break it after any syllable.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        bool isKorean = false;
        for (const char* letter = &text[start]; letter < text.data() + end; letter = g_utf8_next_char(letter)) {
            isKorean |= g_unichar_get_script(g_utf8_get_char(letter)) == G_UNICODE_SCRIPT_HANGUL;
        }
        // One Hangul letter is enough to keep the whole word together, with any other letters in
        // it.
        if (isKorean) AddAttribute(list, pango_attr_allow_breaks_new(false), start, end);
        start = end + 1;
    }
}

/// Takes the last letter off, with its marks.
void DropLastLetter(std::string& text) {
    while (!text.empty()) {
        const char* last = g_utf8_prev_char(text.data() + text.size());
        const bool isMark = g_unichar_ismark(g_utf8_get_char(last));
        text.resize(last - text.data());
        if (!isMark) return;
    }
}

}  // namespace

TextLayout::TextLayout(Fonts& fonts, const Label& label, const std::string& tag)
    : style(label.style), rich(label), layout(fonts.NewLayout(style.family, tag)) {
    style.size = std::max(style.size, LEAST_SIZE);
    style.minScale = std::clamp(style.minScale, LEAST_SHRINK, 1.f);
    SetText(rich.text, style.wrap);
    // `WrapTo` does nothing for such a text, so its lines must be read here. A wrapping one has
    // none until a width is set.
    if (!style.wrap) ReadLines();
}

Vec2 TextLayout::Overhang(float em, Vec2 box) {
    // An em of 20 in a box of 100 by 30 gives max(3, 24 - 100) = 3 sideways and 19 - 20 / 2 = 9 up
    // and down.
    return {std::max(em * SIDE_BEARING, em * WIDEST_GLYPH - box.x), em * INK_REACH - std::min(em, box.y) / 2};
}

void TextLayout::WrapTo(float width) {
    if (!style.wrap) return;
    SetWidth(width + FIT_TOLERANCE);
    // A word that sticks out widens the text, and the other lines then break as they will at that width.
    while (Size().x > width + FIT_TOLERANCE) {
        width = Size().x;
        SetWidth(width + FIT_TOLERANCE);
    }
}

bool TextLayout::FitInto(Vec2 box) {
    box += {FIT_TOLERANCE, FIT_TOLERANCE};
    if (FitsAt(1, box) || ShrinkToFit(box)) return true;

    if (style.wrap) {
        // Breaks inside words are the last resort, so the attributes that kept Korean words whole
        // have to go too.
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        SetText(rich.text, false);
    } else {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
    SetWidth(box.x);
    std::size_t lineCount = lines.size();
    while (lineCount > 1 && HeightNeeded(lineCount) > box.y) --lineCount;
    // With no line to drop, a wrapping text may fit now that its words can break. Any other was
    // too large even at its least scale.
    if (lineCount == lines.size()) return style.wrap && Size().x <= box.x && HeightNeeded(lineCount) <= box.y;
    CutAfter(lineCount);
    return false;
}

Vec2 TextLayout::Size() const {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.em * LINE_HEIGHT};
    return size * shrink;
}

bool TextLayout::HasMissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(layout.get()) > 0;
}

float TextLayout::FirstBaseline(Vec2 box) const {
    const float spare = box.y - Size().y;
    // A text taller than its box is centred whatever its alignment. At full size, one line of 20
    // in the middle of a box 40 high has 7 above it, so its baseline is at 7 + 20.14 = 27.14.
    return spare * (spare > 0 ? ShareOf(style.vAlign) : 0.5f) + lines.front().em * shrink * BASELINE;
}

std::vector<TextLayout::Outline> TextLayout::Outlines(float boxWidth, float pixelsPerUnit) const {
    // Cairo drops the glyphs that lie outside its surface, so this one has no bounds.
    const CairoSurface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext context(cairo_create(unbounded.get()));
    const double shapedPerPixel = Fonts::SHAPING_EM / (style.size * shrink * pixelsPerUnit);
    std::vector<Outline> outlines;
    for (const RichText::Span& span : rich.spans) {
        if (std::ranges::find(outlines, span.color, &Outline::color) != outlines.end()) continue;
        cairo_identity_matrix(context.get());
        cairo_new_path(context.get());
        Trace(context.get(), span.color, boxWidth, pixelsPerUnit);
        // Cairo reads the traced points back through the current matrix, so scaling after tracing
        // turns shaped units into pixels in the copy.
        cairo_scale(context.get(), shapedPerPixel, shapedPerPixel);
        outlines.push_back({span.color, CairoPath(cairo_copy_path(context.get()))});
    }
    return outlines;
}

void TextLayout::Trace(cairo_t* context, const std::optional<Color>& color, float boxWidth, float pixelsPerUnit) const {
    const float shapedPerUnit = Fonts::SHAPING_EM / (style.size * shrink);
    float lineTop = -lines.front().em * shrink * BASELINE;
    for (const Line& line : lines) {
        // Only the drawn baseline is rounded, not `lineTop`, so errors do not add up: unshrunk
        // lines of 16 at one pixel per unit lie at 0, 20.8 and 41.6 and are drawn at 0, 21 and 42.
        const float baseline = std::round((lineTop + line.em * shrink * BASELINE) * pixelsPerUnit) / pixelsPerUnit;
        double x = (boxWidth - line.width * shrink) * ShareOf(style.align) * shapedPerUnit;
        for (const GSList* link = line.glyphs->runs; link; link = link->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(link->data);
            if (rich.SpanAt(run->item->offset).color == color) {
                cairo_move_to(context, x, baseline * shapedPerUnit);
                pango_cairo_glyph_string_path(context, run->item->analysis.font, run->glyphs);
            }
            // Runs of other colours still move `x`, or the outlines would not line up.
            x += pango_units_to_double(pango_glyph_string_get_width(run->glyphs));
        }
        lineTop += line.em * shrink * LINE_HEIGHT;
    }
}

void TextLayout::SetText(const std::string& text, bool keepWordsWhole) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t index = 0; index < rich.spans.size(); ++index) {
        const RichText::Span& span = rich.spans[index];
        const std::size_t end = index + 1 < rich.spans.size() ? rich.spans[index + 1].start : G_MAXUINT;
        const auto add = [&](PangoAttribute* attribute) { AddAttribute(attributes.get(), attribute, span.start, end); };
        if (span.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        // Relative, because the font is shaped at one size: a span of 30 in a style of 20 gets
        // 1.5.
        if (span.size > 0 && span.size != style.size) add(pango_attr_scale_new(span.size / style.size));
        // This only makes the span a run of its own. Its colour is applied when it is drawn.
        if (span.color) add(pango_attr_foreground_new(static_cast<guint16>(index), 0, 0));
    }
    if (style.tightFigures) {
        AddAttribute(attributes.get(), pango_attr_font_features_new("pnum"), 0, G_MAXUINT);
        const float spacing = TIGHT_FIGURE_SPACING * Fonts::SHAPING_EM * PANGO_SCALE;
        AddAttribute(attributes.get(), pango_attr_letter_spacing_new(static_cast<int>(spacing)), 0, G_MAXUINT);
    }
    if (keepWordsWhole) KeepKoreanWordsWhole(attributes.get(), text);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout.get(), attributes.get());
}

void TextLayout::SetWidth(float width) {
    // Pango knows nothing of `shrink`, so the limit is enlarged instead: 100 units at 0.5 let it
    // fill 200 unshrunk ones. A negative width is raised to 0 so that it cannot turn into -1,
    // which means no limit.
    const float pangoWidth = std::max(width, 0.f) / (UnitsPerPangoUnit() * shrink);
    pango_layout_set_width(layout.get(), pangoWidth < WIDEST_PANGO_WIDTH ? static_cast<int>(pangoWidth) : -1);
    ReadLines();
}

void TextLayout::ReadLines() {
    lines.clear();
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        Line line{static_cast<PangoLayoutLine*>(link->data), 0, 0};
        for (const GSList* runLink = line.glyphs->runs; runLink; runLink = runLink->next) {
            const auto* run = static_cast<const PangoGlyphItem*>(runLink->data);
            line.width += pango_glyph_string_get_width(run->glyphs) * UnitsPerPangoUnit();
            line.em = std::max(line.em, rich.SpanAt(run->item->offset).size);
        }
        // A blank line has no runs, yet it needs a height: it takes the size in force where it
        // starts.
        if (!line.glyphs->runs) line.em = rich.SpanAt(line.glyphs->start_index).size;
        lines.push_back(line);
    }
}

/// When nothing fits, the text is left at its smallest.
bool TextLayout::ShrinkToFit(Vec2 box) {
    if (!style.wrap) {
        // Both are measured at full size, which `FitsAt(1)` has just set. A text 200 wide in a box
        // of 120 needs 0.6.
        const float needed = std::min(box.x / Size().x, box.y / HeightNeeded(lines.size()));
        shrink = std::max(style.minScale, needed);
        return needed >= style.minScale;
    }
    float fitting = style.minScale;
    float tooLarge = 1;
    if (!FitsAt(fitting, box)) return false;
    // `fitting` has been seen to fit and `tooLarge` to fail, at first in `FitInto`. Between 0.5
    // and 1, five halvings leave a gap of 0.5 / 32, about 0.016.
    for (int step = 0; step < SHRINK_SEARCH_STEPS; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (FitsAt(middle, box) ? fitting : tooLarge) = middle;
    }
    // The last trial may have been too large, so this brings `shrink` and the lines back to the
    // best that fits.
    return FitsAt(fitting, box);
}

bool TextLayout::FitsAt(float trialShrink, Vec2 box) {
    // Set first, because `SetWidth` divides by it.
    shrink = trialShrink;
    if (style.wrap) SetWidth(box.x);
    return Size().x <= box.x && HeightNeeded(lines.size()) <= box.y;
}

float TextLayout::HeightNeeded(std::size_t count) const {
    // Two lines of 20 take 52, less 3 of leading above the first and 3 below the last, which
    // leaves 46. `count` must be at least 1.
    float height = -(lines.front().em + lines[count - 1].em) * (LINE_HEIGHT - 1) / 2;
    for (std::size_t index = 0; index < count; ++index) height += lines[index].em * LINE_HEIGHT;
    return height * shrink;
}

void TextLayout::CutAfter(std::size_t lineCount) {
    const PangoLayoutLine* last = lines[lineCount - 1].glyphs;
    std::string kept = rich.text.substr(0, last->start_index + last->length);
    while (true) {
        while (kept.ends_with(' ')) kept.pop_back();
        SetText(kept + ELLIPSIS, false);
        ReadLines();
        // The width still holds, so the ellipsis may push a word onto one more line; letters then
        // go until it does not. With none left the ellipsis stands alone.
        if (lines.size() <= lineCount || kept.empty()) return;
        DropLastLetter(kept);
    }
}

float TextLayout::UnitsPerPangoUnit() const {
    return style.size / (Fonts::SHAPING_EM * PANGO_SCALE);
}

}  // namespace render
