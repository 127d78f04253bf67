/*
 * Sets up Pango for laying out text in several languages. A thread started by the constructor
 * initialises Fontconfig, and the first call that needs a context waits for it and creates the
 * font map. NewLayout picks the context for a language, then builds a list of families whose CJK
 * member suits that language. Contexts are made on demand and kept, and they share one font map.
 */
#include "engine/render/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <span>

namespace render {
namespace {

struct CjkFace {
    const char* languages;
    const char* region;
};

/// The first that matches holds.
constexpr std::array<CjkFace, 4> CJK_FACES{
    {{"ja", "JP"}, {"ko", "KR"}, {"zh-hk;zh-mo", "HK"}, {"zh-tw;zh-hant", "TC"}}};

// Han characters share code points but differ in shape by region, so the language picks the face.
// "zh-tw" gives TC, while plain "zh", and also "en", falls through to SC.
const char* CjkRegion(PangoLanguage* language) {
    for (const CjkFace& face : CJK_FACES) {
        if (pango_language_matches(language, face.languages)) return face.region;
    }
    return "SC";
}

/// Nothing is hinted or rounded, so that a text has the same proportions at every scale.
OwnedObject<PangoContext> MakeContext(PangoFontMap* fontMap) {
    // The context holds a reference to its font map, so the caller may let go of its own.
    OwnedObject<PangoContext> context(pango_font_map_create_context(fontMap));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

}  // namespace

Fonts::Fonts() : configuration([] { FcInit(); }) {}

// May be called before there is a context: the tag is stored, and Context() applies it later.
// Contexts made for other tags keep their language.
void Fonts::SetLanguage(const std::string& tag) {
    language = tag;
    if (context) pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
}

bool Fonts::HasFamily(const std::string& family) {
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_context_list_families(Context(), &families, &count);
    // The array belongs to the caller, but the families in it belong to Pango and must not be
    // released.
    const Owned<PangoFontFamily*, g_free> owned(families);
    return std::ranges::any_of(std::span(families, count), [&](PangoFontFamily* each) {
        return g_ascii_strcasecmp(pango_font_family_get_name(each), family.c_str()) == 0;
    });
}

OwnedObject<PangoLayout> Fonts::NewLayout(const std::string& family, const std::string& tag) {
    PangoContext* chosen = tag.empty() || tag == language ? Context() : ContextFor(tag);
    // Family "Serif" in Japanese gives "Serif,Noto Sans,Noto Sans Thai,Noto Sans CJK JP". The
    // comma is left out with an empty family, so the list does not begin with a blank entry.
    const std::string families = fmt::format("{}{}Noto Sans,Noto Sans Thai,Noto Sans CJK {}", family,
                                             family.empty() ? "" : ",", CjkRegion(pango_context_get_language(chosen)));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    // An absolute size is in device units and does not depend on the resolution set for the font
    // map.
    pango_font_description_set_absolute_size(font.get(), SHAPING_EM * PANGO_SCALE);
    OwnedObject<PangoLayout> layout(pango_layout_new(chosen));
    pango_layout_set_font_description(layout.get(), font.get());
    return layout;
}

PangoContext* Fonts::Context() {
    if (!context) {
        // Initialisation has to be over before Pango first uses Fontconfig.
        if (configuration.joinable()) configuration.join();
        const OwnedObject<PangoFontMap> fontMap(pango_cairo_font_map_new());
        context = MakeContext(fontMap.get());
        // Assigning the tag to itself changes nothing; the call is there to pass it to the new
        // context.
        SetLanguage(language);
    }
    return context.get();
}

PangoContext* Fonts::ContextFor(const std::string& tag) {
    // A new tag gets a null entry, which is filled below. Entries are not removed, so the pointer
    // returned lasts as long as this object.
    OwnedObject<PangoContext>& other = otherContexts[tag];
    if (!other) {
        other = MakeContext(pango_context_get_font_map(Context()));
        pango_context_set_language(other.get(), pango_language_from_string(tag.c_str()));
    }
    return other.get();
}

}  // namespace render

/// Read by LeakSanitizer, for the whole program. Fontconfig keeps its configuration behind offsets instead of pointers,
/// so it looks lost; the desktop bus library keeps what the window's connection to it needs until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

// Keeps LeakSanitizer from listing the suppressions that matched when the program ends.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
