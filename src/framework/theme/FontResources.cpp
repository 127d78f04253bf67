/*
 * Keeps the configured font families that the renderer has, and looks them up by resource name.
 */
#include "framework/theme/FontResources.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "platform/Config.h"

namespace Pellorin {

FontResources::FontResources() {
    Renderer& renderer = Engine::Current().GetRenderer();
    for (const auto& [name, family] : Config::Load("fonts").Members()) {
        if (renderer.HasFontFamily(family.String())) families.emplace(name, family.String());
    }
}

// The result points into the map's own string, so it must not outlive this object.
std::string_view FontResources::Family(std::string_view resource) const {
    const auto found = families.find(resource);
    return found == families.end() ? std::string_view() : found->second;
}

}  // namespace Pellorin
