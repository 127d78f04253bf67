#include "framework/kit/MarginShade.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/theme/ThemeColor.h"

namespace kit {

namespace {

constexpr std::string_view MARGIN = "margin";
constexpr std::string_view BACKDROP = "backdrop";

/// How much of the node shows, as its groups and those above it fade it.
float OpacityOf(const Node& node) {
    float opacity = 1;
    for (const Node* each = &node; each; each = each->Parent()) {
        if (const auto* group = each->Get<CanvasGroup>()) opacity *= group->Alpha();
    }
    return opacity;
}

}  // namespace

void MarginShade::OnUpdate() {
    Color margin = ThemeColor(MARGIN);
    for (const auto& popup : GetNode().Children()) {
        const Node* backdrop = popup->ActiveInHierarchy() ? popup->Find(BACKDROP) : nullptr;
        if (!backdrop || !backdrop->ActiveInHierarchy() || !backdrop->GetGraphic()) continue;
        const Color shade = backdrop->GetGraphic()->GetColor();
        // A full page has an opaque ground of its own, and leaves the margins as they are.
        if (shade.a >= 1) continue;
        margin = Lerp(margin, shade.WithAlpha(1), shade.a * OpacityOf(*backdrop));
    }
    Engine::Current().SetMarginColor(margin);
}

void MarginShade::OnDisable() {
    Engine::Current().SetMarginColor(ThemeColor(MARGIN));
}

}  // namespace kit
