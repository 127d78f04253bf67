/*
 * Picks the sprite whose position in its list matches that of the current language's lower-cased
 * name.
 */
#include "framework/localization/LocalizationPic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"

void LocalizationPic::Handle() {
    const auto lan =
        std::ranges::find(lans, Pellorin::Utilities::ToLower(LocalizationManager::GetInstance().Language()));
    // `sprites` needs an entry for every name in `lans`, and at least one, or `at` throws.
    if (auto* image = GetNode().Get<Image>()) image->SetSprite(sprites.at(lan == lans.end() ? 0 : lan - lans.begin()));
}
