/*
 * Checks that the English tables of flower names, descriptions and meanings agree with the lookups
 * by type and colour.
 */
#include "garden/records/FlowerLocal.h"
#include "support/AppTest.h"

namespace {

using FlowerTexts = AppTest;
using enum FlowerType;
using enum FlowerColor;

TEST_F(FlowerTexts, TheTablesOfALanguageFollowItsFile) {
    Launch();
    const FlowerLocal::Texts names = FlowerLocal::EN_NAMES();
    ASSERT_EQ(names.size(), FLOWER_TYPE_COUNT);
    EXPECT_EQ(names[static_cast<int>(Tulip)], FlowerLocal::GetFlowerName(Tulip));
    EXPECT_EQ(FlowerLocal::EN_DESC()[static_cast<int>(Violet)], FlowerLocal::GetFlowerDesc(Violet));

    EXPECT_EQ(FlowerLocal::EN_LANGS(BabysBreath, white), FlowerLocal::GetFlowerLang(BabysBreath, white));
    EXPECT_EQ(FlowerLocal::EN_LANGS(BabysBreath, red), "");
    // BabysBreath has no text for an unlisted colour, but Sunflower falls back to its yellow one;
    // the next check rules out that both are merely empty.
    EXPECT_EQ(FlowerLocal::EN_LANGS(Sunflower, red), FlowerLocal::GetFlowerLang(Sunflower, yellow));
    EXPECT_NE(FlowerLocal::EN_LANGS(Sunflower, red), "");
}

}  // namespace
