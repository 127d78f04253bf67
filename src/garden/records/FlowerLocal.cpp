/*
 * Builds the keys of the flowers' texts and looks them up in two ways. The Get methods go through
 * Localize, while AllIn and LangIn parse the file of a named language and search that. Both ways
 * share TypeKey and MeaningKey, so a change to the key format reaches them together.
 */
#include "garden/records/FlowerLocal.h"

#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "platform/Platform.h"

namespace {

using Pellorin::Utilities::ToLower;

std::string TypeKey(FlowerType type, std::string_view suffix) {
    return ToLower(NameOf(type)).append(suffix);
}

// The colour comes first and is used as NameOf gives it; only the type is put in lower case.
std::string MeaningKey(FlowerType type, FlowerColor color) {
    return fmt::format("{}_{}", NameOf(color), ToLower(NameOf(type)));
}

LocalizationManager::Texts TextsOf(std::string_view language) {
    const std::string path = fmt::format("{}{}.txt", LocalizationManager::preDir, ToLower(language));
    // A language without a file parses as empty text, so a lookup needs no separate failure path.
    return LocalizationManager::ParseTexts(Machine().HasAsset(path) ? Machine().ReadAsset(path) : "");
}

}  // namespace

std::string FlowerLocal::GetFlowerName(FlowerType flowerType) {
    return Localize(TypeKey(flowerType, "_name"));
}

std::string FlowerLocal::GetFlowerDesc(FlowerType flowerType) {
    return Localize(TypeKey(flowerType, "_desc"));
}

std::string FlowerLocal::GetFlowerLang(FlowerType flowerType, FlowerColor flowerColor) {
    return Localize(MeaningKey(flowerType, flowerColor));
}

FlowerLocal::Texts FlowerLocal::AllIn(std::string_view language, std::string_view keySuffix) {
    // Parsed once for the whole list, whereas LangIn parses the file again for each single text.
    auto known = TextsOf(language);
    Texts texts;
    for (int type = 0; type < FLOWER_TYPE_COUNT; ++type) {
        texts.push_back(known[TypeKey(static_cast<FlowerType>(type), keySuffix)]);
    }
    return texts;
}

std::string FlowerLocal::LangIn(std::string_view language, FlowerType type, FlowerColor color) {
    // A sunflower means the same in any colour; its text is kept under the one colour in which it grows.
    const FlowerColor keyColor = type == FlowerType::Sunflower ? FlowerColor::yellow : color;
    return TextsOf(language)[MeaningKey(type, keyColor)];
}
