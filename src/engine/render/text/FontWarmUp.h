#pragma once

#include <string>
#include <thread>
#include <vector>

#include "engine/render/text/Fonts.h"

namespace render {

/// Loads ahead what the first showing of some texts would load, in steps of a few milliseconds at most: for each
/// script, the fallback font that Fontconfig picks, its face, metrics and shaping data, and the outlines of the
/// samples' glyphs. The word lists by which some scripts break their lines (Thai's takes some 8 ms) load on a thread
/// of their own: Pango guards them with a lock, so a text that needs one meanwhile only waits for it.
class FontWarmUp {
public:
    /// For texts in the language of `tag`, or of the fonts' own language when none is given. Each sample is also
    /// loaded in bold.
    FontWarmUp(Fonts& fonts, std::vector<std::string> samples, std::string tag = {});
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    ~FontWarmUp();

    /// False once everything is loaded.
    bool Step();

private:
    void Itemize(const std::string& sample, bool bold);
    void OpenFaces() const;
    void LoadMetrics() const;
    void LayOut(const std::string& sample);
    void ForgetItems();

    Fonts& fonts;
    const std::vector<std::string> samples;
    const std::string tag;
    std::size_t nextStep = 0;
    /// Those of the sample being itemized, until its fonts' metrics are loaded.
    GList* items = nullptr;
    std::jthread wordLists;
};

}  // namespace render
