#pragma once

#include <pango/pangocairo.h>

#include <map>
#include <string>
#include <thread>

#include "engine/render/raster/Handles.h"

namespace render {

/// The fonts, and the language that chooses among them. Fontconfig reads its configuration and caches on a thread of
/// its own from the start, while the window opens; Pango starts when a text first needs it.
class Fonts {
public:
    Fonts();

    /// Every text is shaped at this size and scaled afterwards, so a family is looked up and loaded only once.
    static constexpr float SHAPING_EM = 128;

    const std::string& Language() const { return language; }
    void SetLanguage(const std::string& tag);
    bool HasFamily(const std::string& family);
    /// An empty layout in `family`, which falls back on the game's own fonts, for the language's texts, or for those
    /// of `Language()` when none is given. Every language shares the fonts loaded.
    OwnedObject<PangoLayout> NewLayout(const std::string& family, const std::string& tag = {});

private:
    PangoContext* Context();
    /// One of its own for a language other than `Language()`, over the same fonts.
    PangoContext* ContextFor(const std::string& tag);

    std::string language = "en";
    std::jthread configuration;
    OwnedObject<PangoContext> context;
    std::map<std::string, OwnedObject<PangoContext>, std::less<>> otherContexts;
};

}  // namespace render
