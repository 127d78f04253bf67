#include "engine/render/text/FontWarmUp.h"

#include <utility>

namespace render {
namespace {

/// Those that find and open a sample's fonts: itemizing, opening their faces and loading their metrics, in regular
/// and then in bold.
constexpr std::size_t FONT_STAGES = 6;

/// Breaking a text into words loads the word lists of its scripts, once for the whole process.
void LoadWordLists(const std::vector<std::string>& samples, PangoLanguage* language) {
    for (const std::string& sample : samples) {
        std::vector<PangoLogAttr> attributes(g_utf8_strlen(sample.data(), static_cast<gssize>(sample.size())) + 1);
        pango_get_log_attrs(sample.data(), static_cast<int>(sample.size()), -1, language, attributes.data(),
                            static_cast<int>(attributes.size()));
    }
}

std::vector<std::string> WithoutEmptyOrMalformed(std::vector<std::string> samples) {
    std::erase_if(samples, [](const std::string& sample) {
        return sample.empty() || !g_utf8_validate(sample.data(), static_cast<gssize>(sample.size()), nullptr);
    });
    return samples;
}

}  // namespace

FontWarmUp::FontWarmUp(Fonts& fonts, std::vector<std::string> samples, std::string tag)
    : fonts(fonts), samples(WithoutEmptyOrMalformed(std::move(samples))), tag(std::move(tag)) {}

FontWarmUp::~FontWarmUp() {
    ForgetItems();
}

/// Each sample is itemized, its fonts' faces are opened, and their metrics loaded. The layouts, which need the word
/// lists, come last, which gives the thread time to load them.
bool FontWarmUp::Step() {
    const std::size_t count = samples.size();
    if (nextStep == 0 && count > 0) {
        wordLists = std::jthread(LoadWordLists, samples,
                                 pango_language_from_string((tag.empty() ? fonts.Language() : tag).c_str()));
    }
    if (nextStep < FONT_STAGES * count) {
        switch (nextStep % (FONT_STAGES / 2)) {
            case 0: Itemize(samples[nextStep / FONT_STAGES], nextStep % FONT_STAGES != 0); break;
            case 1: OpenFaces(); break;
            default: LoadMetrics(); break;
        }
    } else if (nextStep < (FONT_STAGES + 1) * count) {
        if (wordLists.joinable()) wordLists.join();
        LayOut(samples[nextStep - FONT_STAGES * count]);
    }
    return ++nextStep < (FONT_STAGES + 1) * count;
}

/// Finds a font for each script, which has Fontconfig sort every installed font for the script's language.
void FontWarmUp::Itemize(const std::string& sample, bool bold) {
    const OwnedObject<PangoLayout> layout = fonts.NewLayout("", tag);
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_desc_new(pango_layout_get_font_description(layout.get())));
    if (bold) pango_attr_list_insert(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    ForgetItems();
    items = pango_itemize(pango_layout_get_context(layout.get()), sample.data(), 0, static_cast<int>(sample.size()),
                          attributes.get(), nullptr);
}

/// Reads the tables of each font's file, which for a CJK font is the largest part of its first use.
void FontWarmUp::OpenFaces() const {
    for (const GList* link = items; link; link = link->next) {
        PangoFont* font = static_cast<const PangoItem*>(link->data)->analysis.font;
        if (PANGO_IS_CAIRO_FONT(font)) pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
    }
}

/// A line's height comes from the metrics of each font for the language of its run, which Pango measures on a sample
/// text of that language.
void FontWarmUp::LoadMetrics() const {
    for (const GList* link = items; link; link = link->next) {
        const auto* item = static_cast<const PangoItem*>(link->data);
        if (item->analysis.font) {
            pango_font_metrics_unref(pango_font_get_metrics(item->analysis.font, item->analysis.language));
        }
    }
}

/// What is left: shaping, the breaks between words, and the outlines of the glyphs, regular and bold.
void FontWarmUp::LayOut(const std::string& sample) {
    ForgetItems();
    const OwnedObject<PangoLayout> layout = fonts.NewLayout("", tag);
    pango_layout_set_text(layout.get(), sample.data(), static_cast<int>(sample.size()));
    pango_layout_get_lines_readonly(layout.get());
    const CairoSurface unbounded(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const CairoContext context(cairo_create(unbounded.get()));
    pango_cairo_layout_path(context.get(), layout.get());
    const Owned<PangoAttrList, pango_attr_list_unref> bold(pango_attr_list_new());
    pango_attr_list_insert(bold.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    pango_layout_set_attributes(layout.get(), bold.get());
    pango_cairo_layout_path(context.get(), layout.get());
}

void FontWarmUp::ForgetItems() {
    for (GList* link = items; link; link = link->next) pango_item_free(static_cast<PangoItem*>(link->data));
    g_list_free(std::exchange(items, nullptr));
}

}  // namespace render
