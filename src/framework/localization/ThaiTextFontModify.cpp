#include "framework/localization/ThaiTextFontModify.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace {

constexpr std::string_view THAI_FONT_FAMILY = "Noto Sans Thai";

}  // namespace

void ThaiTextFontModify::Handle() {
    auto* text = GetNode().Get<Text>();
    if (!text || LocalizationManager::GetInstance().Language() != LocalizationManager::thai) return;
    TextStyle style = text->Style();
    style.family = THAI_FONT_FAMILY;
    text->SetStyle(std::move(style));
}
