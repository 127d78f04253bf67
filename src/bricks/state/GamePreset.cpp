/*
 * Reads the list of games from the configuration on first use and keeps it for the run. ReadPreset
 * turns one entry into a GamePreset and checks its ranges. GamePresets collects the entries and
 * hands out the same list from then on.
 */
#include "bricks/state/GamePreset.h"

#include "engine/Engine.h"
#include "platform/Config.h"

namespace Pellorin::Bricks {

namespace {

struct Presets {
    std::vector<GamePreset> list;
};

GamePreset ReadPreset(const Config& config) {
    const Config price = config["price"];
    // The names given to OneOf must stay in the order of PriceType, since the result is cast to
    // it: "Ads" stands second and is value 1.
    GamePreset preset{.name = config["name"].String(),
                      .price = {static_cast<PriceType>(price["type"].OneOf({"Coins", "Ads"})), price["value"].Int()},
                      .columns = config["columns"].Int(1, 12),
                      .rows = config["rows"].Int(2, 16),
                      .speed = config["speed"].Float(),
                      .fallSpeed = config["fallSpeed"].Float(),
                      .coinProbability = config["coinProbability"].Float()};
    if (preset.speed <= 0 || preset.fallSpeed <= 0) config.Fail("must fall at speeds above 0");
    if (preset.coinProbability < 0 || preset.coinProbability > 1) config["coinProbability"].Fail("must be from 0 to 1");
    return preset;
}

}  // namespace

const std::vector<GamePreset>& GamePresets() {
    auto& presets = RunWide<Presets>();
    if (presets.list.empty()) {
        const Config config = Config::Load("bricks/games");
        // Filled aside and moved over once complete, because a non-empty list is what marks the
        // presets as read.
        std::vector<GamePreset> list;
        for (const Config& preset : config["presets"].Items()) list.push_back(ReadPreset(preset));
        if (list.empty()) config["presets"].Fail("must hold at least one game");
        presets.list = std::move(list);
    }
    return presets.list;
}

}  // namespace Pellorin::Bricks
