/*
 * Swaps the text's font family when the language is Thai, and otherwise leaves the text untouched.
 */
#include "framework/localization/ThaiTextFontModify.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/theme/FontResources.h"

namespace {

constexpr std::string_view THAI_FONT = "TAHOMA";

}  // namespace

void ThaiTextFontModify::Handle() {
    auto* text = GetNode().Get<Text>();
    if (!text || LocalizationManager::GetInstance().Language() != LocalizationManager::thai) return;
    const std::string_view family = RunWide<Pellorin::FontResources>().Family(THAI_FONT);
    // An empty family means that the font is not available, and an equal one needs no second
    // `SetStyle`.
    if (family.empty() || text->Style().family == family) return;
    TextStyle style = text->Style();
    style.family = std::string(family);
    text->SetStyle(std::move(style));
}
