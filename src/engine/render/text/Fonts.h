#pragma once

#include <pango/pangocairo.h>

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
    /// An empty layout in `family`, which falls back on the game's own fonts.
    OwnedObject<PangoLayout> NewLayout(const std::string& family);

private:
    PangoContext* Context();

    std::string language = "en";
    std::jthread configuration;
    OwnedObject<PangoContext> context;
};

}  // namespace render
