#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/localization/LocalizedComponent.h"

/// Shows the current language's sprite in its node's image, or the first sprite for a language that has none.
class LocalizationPic final : public LocalizedComponent {
public:
    /// `lans` are language names in lower case, in the order of `sprites`.
    LocalizationPic(std::vector<std::string> lans, std::vector<Sprite> sprites)
        : lans(std::move(lans)), sprites(std::move(sprites)) {}

    void Handle() override;

private:
    std::vector<std::string> lans;
    std::vector<Sprite> sprites;
};
