#include "framework/localization/ThaiTextFontModify.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/StringMap.h"
#include "framework/localization/LocalizationManager.h"
#include "platform/Config.h"

namespace {

constexpr std::string_view THAI_FONT = "TAHOMA";

/// The font resources of config/fonts.json, each the name of a font family. One whose family is not installed is left
/// out, so that its texts keep the game's own fonts.
class FontResources {
public:
    FontResources() {
        Renderer& renderer = Engine::Current().GetRenderer();
        for (const auto& [name, family] : Config::Load("fonts").Members()) {
            if (renderer.HasFontFamily(family.String())) families.emplace(name, family.String());
        }
    }

    /// Empty for an unknown or missing font.
    std::string_view Family(std::string_view resource) const {
        const auto found = families.find(resource);
        return found == families.end() ? std::string_view() : found->second;
    }

private:
    Pellorin::StringMap<std::string> families;
};

}  // namespace

void ThaiTextFontModify::Handle() {
    auto* text = GetNode().Get<Text>();
    if (!text || LocalizationManager::GetInstance().Language() != LocalizationManager::thai) return;
    const std::string_view family = RunWide<FontResources>().Family(THAI_FONT);
    if (family.empty() || text->Style().family == family) return;
    TextStyle style = text->Style();
    style.family = std::string(family);
    text->SetStyle(std::move(style));
}
