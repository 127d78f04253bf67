#pragma once

#include "engine/render/text/Fonts.h"
#include "engine/render/text/RichText.h"

namespace render {

/// A label broken into lines. Pango shapes and breaks them; their places are ours, so that they are evenly spaced
/// whichever fonts they use. Lengths are canvas units from the top left of the text's box, y downward.
class TextLayout {
public:
    /// The outlines of all that has one colour. No colour stands for the item's.
    struct Outline {
        std::optional<Color> color;
        CairoPath path;
    };

    /// Call `WrapTo` or `FitInto` before asking for sizes or outlines.
    /// For a text of the language of `tag`, or of the fonts' own when none is given.
    TextLayout(Fonts& fonts, const Label& label, const std::string& tag = {});

    /// How far the ink of a text whose largest size is `em` can reach out of its box.
    static Vec2 Overhang(float em, Vec2 box);

    /// Breaks the lines of a wrapping text between words.
    void WrapTo(float width);
    /// Wraps, shrinks and cuts the text as its style allows. False when it is cut or leaves the box.
    bool FitInto(Vec2 box);

    Vec2 Size() const;
    bool HasMissingGlyphs() const;
    float FirstBaseline(Vec2 box) const;
    /// In pixels from the left end of the box at the first baseline. Every baseline is on a whole pixel.
    std::vector<Outline> Outlines(float boxWidth, float pixelsPerUnit) const;

private:
    /// Its lengths are before shrinking.
    struct Line {
        PangoLayoutLine* glyphs;
        float width;
        float em;
    };

    void SetText(const std::string& text, bool keepWordsWhole);
    void SetWidth(float width);
    void ReadLines();
    bool ShrinkToFit(Vec2 box);
    bool FitsAt(float trialShrink, Vec2 box);
    /// The least height that holds the first `count` lines: theirs, less the leading above and below them.
    float HeightNeeded(std::size_t count) const;
    void CutAfter(std::size_t lineCount);
    /// Adds the runs that have this colour to the context's path, at the size at which they were shaped.
    void Trace(cairo_t* context, const std::optional<Color>& color, float boxWidth, float pixelsPerUnit) const;
    float UnitsPerPangoUnit() const;

    TextStyle style;
    RichText rich;
    OwnedObject<PangoLayout> layout;
    std::vector<Line> lines;
    float shrink = 1;
};

}  // namespace render
