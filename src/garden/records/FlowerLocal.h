#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "garden/records/Flower.h"

/// The flowers' texts. Their keys are made of names in lower case: tulip_name, tulip_desc, red_tulip.
class FlowerLocal {
public:
    /// By `FlowerType`.
    using Texts = std::vector<std::string>;

    static std::string GetFlowerName(FlowerType flowerType);
    static std::string GetFlowerDesc(FlowerType flowerType);
    /// What the type means in that colour.
    static std::string GetFlowerLang(FlowerType flowerType, FlowerColor flowerColor);

    // The same in one language whatever the player's, read from its file at each call. A missing text is empty, and
    // a sunflower has one meaning whatever its colour.
    static Texts CN_NAMES() { return AllIn("Chinese", "_name"); }
    static Texts EN_NAMES() { return AllIn("English", "_name"); }
    static Texts JP_NAMES() { return AllIn("Japanese", "_name"); }
    static Texts KR_NAMES() { return AllIn("Korean", "_name"); }
    static Texts PG_NAMES() { return AllIn("Portuguese", "_name"); }
    static Texts RU_NAMES() { return AllIn("Russian", "_name"); }
    static Texts TH_NAMES() { return AllIn("Thai", "_name"); }
    static Texts VN_NAMES() { return AllIn("Vietnamese", "_name"); }

    static Texts CN_DESC() { return AllIn("Chinese", "_desc"); }
    static Texts EN_DESC() { return AllIn("English", "_desc"); }
    static Texts JP_DESC() { return AllIn("Japanese", "_desc"); }
    static Texts KR_DESC() { return AllIn("Korean", "_desc"); }
    static Texts PG_DESC() { return AllIn("Portuguese", "_desc"); }
    static Texts RU_DESC() { return AllIn("Russian", "_desc"); }
    static Texts TH_DESC() { return AllIn("Thai", "_desc"); }
    static Texts VN_DESC() { return AllIn("Vietnamese", "_desc"); }

    static std::string CN_LANGS(FlowerType type, FlowerColor color) { return LangIn("Chinese", type, color); }
    static std::string EN_LANGS(FlowerType type, FlowerColor color) { return LangIn("English", type, color); }
    static std::string JP_LANGS(FlowerType type, FlowerColor color) { return LangIn("Japanese", type, color); }
    static std::string KR_LANGS(FlowerType type, FlowerColor color) { return LangIn("Korean", type, color); }
    static std::string PG_LANGS(FlowerType type, FlowerColor color) { return LangIn("Portuguese", type, color); }
    static std::string RU_LANGS(FlowerType type, FlowerColor color) { return LangIn("Russian", type, color); }
    static std::string TH_LANGS(FlowerType type, FlowerColor color) { return LangIn("Thai", type, color); }
    static std::string VN_LANGS(FlowerType type, FlowerColor color) { return LangIn("Vietnamese", type, color); }

private:
    static Texts AllIn(std::string_view language, std::string_view keySuffix);
    static std::string LangIn(std::string_view language, FlowerType type, FlowerColor color);
};
