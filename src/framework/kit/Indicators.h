#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/kit/Look.h"

// Small things that show a state.
namespace kit {

/// Says that something waits. Its centre is `offset` from the parent's upper right corner.
Node& RedDot(Node& parent, Vec2 offset = {-22, -22});
/// A count or short word in a pill that grows with it, placed like the dot. Returns the text; the pill is its parent.
Text& Badge(Node& parent, std::string name, Vec2 offset = {-22, -22}, std::string_view tone = Tone::ACCENT,
            std::string_view inkTone = Tone::ON_ACCENT);
/// A remark in a pill, with an icon unless that is empty. Returns the text; the pill is its parent.
Text& Chip(Node& parent, std::string name, std::string_view icon = {}, std::string_view tone = Tone::ACCENT_WASH,
           std::string_view inkTone = Tone::ACCENT_INK);

/// A gauge from 0 to 1, as wide as its column.
Slider& Meter(Node& parent, std::string name, float height = 20, std::string_view tone = Tone::ACCENT);

inline constexpr Vec2 SWITCH_SIZE{124, 72};

/// A list row with a switch at its end; a tap anywhere on the row flips it. It is named after its key.
Toggle& SwitchRow(Node& parent, std::string_view icon, std::string_view key, std::string_view explanationKey = {});

/// A trough whose `Tab`s share its width.
Node& TabStrip(Node& parent, std::string name = "tabs");
struct TabParts {
    engine::Button* button;
    Image* face;
    Text* caption;
};
/// The key may be empty, for a caption that the behaviour fills.
TabParts Tab(Node& strip, std::string name, std::string_view key, Action action = {});
void ShowSelected(const TabParts& tab, bool selected);

/// One dot for each page that the view has now; the current page's is lit.
Node& PageDots(Node& parent, PagedView& pages);

/// A shower of confetti from the parent's centre, each time the parent is shown.
ParticleEffect& Confetti(Node& parent);
/// A burst of light to stand behind a reward, centred in the parent.
Image& Rays(Node& parent, float size);

}  // namespace kit
