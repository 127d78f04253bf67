/*
 * Builds sprites for plants and boosters from a folder and the type's name in lower case. Plants
 * also get colour swaps, taken from a palette that is read from its own configuration and shared
 * by young plants and blossoms. Booster pictures are used as drawn.
 */
#include "garden/GardenSprites.h"

#include "engine/Engine.h"
#include "framework/Utilities.h"
#include "platform/Config.h"

namespace {

using Pellorin::Utilities::ToLower;

/// For each `FlowerColor`, what replaces the colours that the petals are drawn in.
struct PetalPalettes {
    PetalPalettes() {
        const Config config = Config::Load("flower_colors");
        const std::vector<std::string> keys = config["keys"].Strings();
        // Stops before `none`, so no shades are read for it.
        for (std::size_t color = 0; color < static_cast<std::size_t>(FlowerColor::none); ++color) {
            const auto shades = config["colors"][FLOWER_COLOR_NAMES[color]].Items(static_cast<int>(keys.size()));
            for (std::size_t shade = 0; shade < keys.size(); ++shade) {
                // Shades pair with keys by position: the second shade of a colour replaces the
                // second key.
                swaps[color].push_back({keys[shade], shades[shade].String()});
            }
        }
    }

    std::array<std::vector<Sprite::ColorSwap>, FLOWER_COLOR_NAMES.size()> swaps;
};

Sprite Recolored(const std::string& folder, const Flower& flower) {
    return {folder + ToLower(NameOf(flower.type)),
            RunWide<PetalPalettes>().swaps.at(static_cast<std::size_t>(flower.color))};
}

}  // namespace

Sprite GardenSprites::YoungPlant(const Flower& flower) {
    return Recolored("garden/young/", flower);
}

Sprite GardenSprites::Blossom(const Flower& flower) {
    return Recolored("garden/blossom/", flower);
}

Sprite GardenSprites::Booster(BoosterType type) {
    return "garden/booster/" + ToLower(NameOf(type));
}
