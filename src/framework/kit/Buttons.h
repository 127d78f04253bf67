#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "framework/kit/Look.h"

namespace kit {

struct TapLook {
    /// Off for a control whose behaviour plays a sound of its own.
    bool clicks = true;
    bool fadesWhenDisabled = true;
};

/// Makes any node a button that answers a press and clicks.
engine::Button& Tappable(Node& node, Action action = {}, TapLook look = {});
/// The same manners for a button or toggle that is already there.
void AddTapFeedback(engine::Button& button, TapLook look = {});

enum class ButtonStyle {
    /// The one obvious action.
    Primary,
    Secondary,
    /// A white pill, for the background or a feature card.
    Raised,
    /// Text alone, for declining.
    Quiet,
    /// Pays a reward.
    Collect
};

struct ButtonLook {
    ButtonStyle style = ButtonStyle::Primary;
    std::string_view icon{};
    /// The key in lower case, unless given.
    std::string_view name{};
    float height = BUTTON_HEIGHT;
    float fontSize = Font::HEADING - 4;
};

/// A pill as wide as its column. Its text is its `Caption()` (left for the behaviour to fill when the key is empty)
/// and its shape is the child "face".
engine::Button& Button(Node& parent, std::string_view key, Action action = {}, ButtonLook look = {});
/// A pill that plays an ad.
engine::Button& AdButton(Node& parent, std::string_view key, Action action = {}, std::string_view name = {});
/// A pill for the end of a list row.
engine::Button& SmallButton(Node& parent, std::string_view key, Action action = {}, ButtonLook look = {});

enum class IconButtonStyle { Bare, Wash, Raised };

/// An icon in a square of `TOUCH_SIZE`, alone or on a disc.
engine::Button& IconButton(Node& parent, std::string name, std::string_view icon, Action action = {},
                           IconButtonStyle style = IconButtonStyle::Bare);

}  // namespace kit
