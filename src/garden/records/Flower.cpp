/*
 * Supplies a flower's texts, tracks its growth, and moves flowers and seeds to and from JSON.
 * Names and meanings are looked up by type and colour at each call, not read from the stored
 * fields. Loading expects odd values: enums out of range fall back to their first value, and
 * growth and collected fragments are clamped. The number of fragments a flower has is kept by
 * `FlowerManager`, which must exist before it is asked for.
 */
#include "garden/records/Flower.h"

#include <algorithm>

#include "framework/localization/Localize.h"
#include "garden/FlowerManager.h"
#include "garden/records/Amounts.h"
#include "garden/records/FlowerLocal.h"
#include "platform/Json.h"

namespace {

/// By `FlowerColor`.
constexpr std::array<std::string_view, FLOWER_COLOR_NAMES.size()> COLOR_KEYS{"WHITE",  "PINK",   "BLUE", "PURPLE",
                                                                             "YELLOW", "ORANGE", "RED",  "NONE"};

/// A number beyond `last` reads as the first value.
template <class Enum>
Enum ReadEnum(const Json& json, Enum last) {
    // Works only for enums that count up from 0 without gaps. With `Violet`, number 18, as `last`,
    // 18 is kept, while 19 and -1 become 0, `Hyacinth`. A value added after the last one must also
    // be passed as `last` in the `Load` methods.
    const int number = json.AsInt();
    return static_cast<Enum>(number >= 0 && number <= static_cast<int>(last) ? number : 0);
}

}  // namespace

std::string Flower::GetName() const {
    return FlowerLocal::GetFlowerName(type);
}

std::string Flower::GetColorName() const {
    // The colour's number is the index, so the keys must stay in the enum's order: `red` is 6 and
    // gives "RED". `at` throws for a number outside the table.
    return Localize(COLOR_KEYS.at(static_cast<std::size_t>(color)));
}

std::string Flower::GetNameWithColor() const {
    return GetName() + "-" + GetColorName();
}

std::string Flower::GetDesc() const {
    return FlowerLocal::GetFlowerDesc(type);
}

std::string Flower::GetLanguage() const {
    return FlowerLocal::GetFlowerLang(type, color);
}

int Flower::GetFragmentsNum() const {
    return FlowerManager::Instance()->GetSeedFragmentsNum(id);
}

bool Flower::IsSeed() const {
    // Enough fragments alone do not suffice: a flower already growing or in blossom is no seed.
    return flowerState == FlowerState::Seed && GetFragmentsNum() >= FlowerConst::FLOWER_SEED;
}

void Flower::AddGrowVal(int val) {
    // The old value must be stored before the sum. From 40, adding 25 leaves 40 in `oldGrowVal`
    // and 65 in `growVal`. The sum is not capped at `FLOWER_MAX_VALUE`, so growth can exceed it.
    oldGrowVal = growVal;
    growVal = Amounts::Sum(growVal, val);
}

// `name`, `GotIt` and `oldGrowVal` are not written. The keys must match those in `Load`.
Json Flower::Save() const {
    return Json::Object({{"id", id},
                         {"type", type},
                         {"color", color},
                         {"language", language},
                         {"desc", desc},
                         {"growVal", growVal},
                         {"flowerState", flowerState},
                         {"isNew", isNew}});
}

void Flower::Load(const Json& jsonObj) {
    id = jsonObj["id"].AsInt();
    type = ReadEnum(jsonObj["type"], FlowerType::Violet);
    color = ReadEnum(jsonObj["color"], FlowerColor::none);
    language = jsonObj["language"].AsString();
    desc = jsonObj["desc"].AsString();
    // Both values are set alike, so a loaded flower shows no recent increase. Negative growth
    // becomes 0.
    oldGrowVal = growVal = std::max(jsonObj["growVal"].AsInt(), 0);
    flowerState = ReadEnum(jsonObj["flowerState"], FlowerState::Blossom);
    isNew = jsonObj["isNew"].AsBool();
}

Json FlowerSeed::Save() const {
    return Json::Object({{"flowerId", flowerId},
                         {"flowerType", flowerType},
                         {"Condition", Condition},
                         {"collectNum", collectNum},
                         {"isLock", isLock},
                         {"seedNotEnough", seedNotEnough}});
}

void FlowerSeed::Load(const Json& jsonObj) {
    flowerId = jsonObj["flowerId"].AsInt();
    flowerType = ReadEnum(jsonObj["flowerType"], FlowerType::Violet);
    Condition = jsonObj["Condition"].AsInt();
    // An entry holds at most the fragments of one whole seed, so larger numbers in a save are cut
    // to `FLOWER_SEED`.
    collectNum = std::clamp(jsonObj["collectNum"].AsInt(), 0, FlowerConst::FLOWER_SEED);
    isLock = jsonObj["isLock"].AsBool();
    seedNotEnough = jsonObj["seedNotEnough"].AsBool();
}
