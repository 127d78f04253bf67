// Sound, theme and language: what the player picks, and what follows the choice.
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "framework/kit/Look.h"
#include "framework/kit/Texts.h"
#include "framework/localization/LanguageConst.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/Localize.h"
#include "framework/sound/SoundManager.h"
#include "framework/theme/ThemeColor.h"
#include "framework/theme/ThemeGraphicBehaviour.h"
#include "framework/theme/ThemeManager.h"
#include "platform/Config.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

using namespace Pellorin;
using namespace Pellorin::Sudoku;

namespace {

class PlayerChoiceTest : public EngineTest {
protected:
    template <class Manager>
    Manager& Open() {
        // The save manager goes in first, so that the manager under test can load its earlier
        // choice from the save file and write the new one on Restart.
        Scene().Add<SaveManager>();
        return Scene().AddChild("manager").Add<Manager>();
    }
};

TEST_F(PlayerChoiceTest, SoundsFollowTheirSwitchesAcrossRuns) {
    using enum SoundManager::SoundType;
    auto& sounds = Open<SoundManager>();
    sounds.Play("erased", false, 0.5f);
    // A playing sound is a child node of the manager: still there after 0.4 s, and gone once the
    // sound is over.
    Wait(0.4f);
    EXPECT_EQ(sounds.GetNode().ChildCount(), 1);
    Wait(2);
    EXPECT_EQ(sounds.GetNode().ChildCount(), 0);

    sounds.SetSoundTypeOnOff(Music, true);
    // Switching music on twice must start it once. The single child counted below is that music:
    // level-up is stopped when effects go off, and the later "erased" is not played at all.
    sounds.SetSoundTypeOnOff(Music, true);
    sounds.Play("level-up");
    sounds.SetSoundTypeOnOff(SoundEffect, false);
    sounds.Play("erased");
    Frame();
    EXPECT_EQ(sounds.GetNode().ChildCount(), 1);

    Restart();
    EXPECT_FALSE(Open<SoundManager>().IsSoundEffectsOn());
    // Music starts by itself in the new run, from the saved switch, without a call to Play.
    Frame();
    EXPECT_TRUE(Scene().Find("sound_music"));
}

TEST_F(PlayerChoiceTest, AThemeChangeReachesLivingViewsAndIsRemembered) {
    auto& themes = Open<ThemeManager>();
    std::vector<Text*> texts;
    for (int made = 0; made < 2; ++made) {
        texts.push_back(&Scene().AddChild("text").Add<Text>());
        texts.back()->GetNode().Add<ThemeGraphicBehaviour>("margin");
    }
    // A colour of its own, given before the first frame, outlasts that frame and changes of theme.
    Text& fixed = kit::Value(Scene(), "fixed");
    kit::PaintFixed(fixed, Color::Bytes(210, 255, 158));
    Frame();
    const Color before = texts[1]->GetColor();
    // Leaves one themed view dead before the theme changes, so the change has to reach texts[1]
    // without touching the destroyed text.
    texts[0]->GetNode().Destroy();
    Frame();
    themes.SetActiveTheme(4);
    EXPECT_NE(texts[1]->GetColor(), before);
    EXPECT_EQ(texts[1]->GetColor(), ThemeColor("margin"));
    EXPECT_EQ(fixed.GetColor(), Color::Bytes(210, 255, 158));
    // Gives the text back to the theme, which replaces its fixed colour at once.
    kit::Paint(fixed, "margin");
    EXPECT_EQ(fixed.GetColor(), ThemeColor("margin"));

    // An unknown id is logged and the colour stays as it was.
    texts[1]->GetNode().Get<ThemeGraphicBehaviour>()->SetId("no_such_item");
    EXPECT_TRUE(log.TakeError("\"no_such_item\""));
    EXPECT_EQ(texts[1]->GetColor(), ThemeColor("margin"));

    Restart();
    EXPECT_EQ(Open<ThemeManager>().ActiveThemeIndex(), 4);
    // Ends the run opened on the line above first, so that its own save cannot replace the file
    // written next. Index 99 lies beyond the themes, and the default theme is taken instead.
    Restart();
    platform::files::WriteAtomically(SaveManager::GetSaveFilePath("theme_manager"), R"({"active_theme_index":99})");
    EXPECT_TRUE(Open<ThemeManager>().ActiveTheme().defaultTheme);
}

TEST(ThemeCatalogTest, FollowsAliasesAndRefusesBadColours) {
    // Wraps the colours in a catalogue of two themes, the second being the default, so a colour
    // needs two values.
    const auto read = [](const std::string& colors) {
        const std::string themes = R"("themes":[{"name":"one"},{"name":"two","default":true}])";
        return ThemeCatalog(
            Config::Parse(R"({"themesEnabled":true,)" + themes + R"(,"colors":)" + colors + "}", "test"));
    };
    // "a" leads to "b" and on to "c", whose second value belongs to the default theme, hence
    // black.
    EXPECT_EQ(*read(R"({"a":"b","b":"c","c":["#ffffff","#000000"]})").FindColor("a"), Color::Black());
    // In order: aliases that form a circle, an alias to a name that is not there, one value for
    // two themes, and values that are not hex colours.
    for (const char* bad : {R"({"a":"b","b":"a"})", R"({"a":"b"})", R"({"a":["#ffffff"]})", R"({"a":["red","red"]})"}) {
        EXPECT_THROW(read(bad), platform::FatalError) << bad;
    }
}

TEST_F(PlayerChoiceTest, ALanguageWithoutAFileRefreshesTheTextsInEnglish) {
    auto& text = Scene().Add<Text>();
    Scene().Add<LocalizationText>("EASY");
    Frame();
    EXPECT_EQ(Machine().preferences.GetString("SelectLanguage"), "English");
    LocalizationManager::GetInstance().SetLanguage("German");
    // The text must differ from "Easy" here, or finding "Easy" after the failed load would not
    // show that the text was refreshed.
    ASSERT_NE(text.GetText(), "Easy");
    LocalizationManager::GetInstance().SetLanguage("Martian");
    EXPECT_TRUE(log.TakeError("Lan/martian.txt"));
    EXPECT_EQ(text.GetText(), "Easy");
    // A key without a text comes back as itself, is logged under the chosen language and is kept
    // in MissingKeys.
    EXPECT_EQ(Localize("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_TRUE(log.TakeError("No Martian text for the key \"NO_SUCH_KEY\""));
    EXPECT_EQ(LocalizationManager::GetInstance().MissingKeys(), std::set<std::string>{"NO_SUCH_KEY"});
}

/// A language chosen in the window changes the texts only once the fonts of its script are loaded, over a few frames;
/// a second choice meanwhile drops the first, which neither shows nor says that it was chosen.
TEST_F(PlayerChoiceTest, AChosenLanguageTakesOverOnceItsFontsAreLoadedAndOnlyTheLastOfQuickChoicesShows) {
    auto& text = Scene().Add<Text>();
    Scene().Add<LocalizationText>("EASY");
    Frame();
    auto& manager = LocalizationManager::GetInstance();
    std::vector<std::string> changed;
    // Notes the language at the moment of the call, which shows that the switch is complete before
    // the callback runs.
    const auto note = [&] { changed.push_back(manager.Language()); };
    manager.ChangeLanguage("Japanese", {"MODIFY_LANG_SUC"}, note);
    EXPECT_EQ(manager.Language(), "English");
    EXPECT_TRUE(Engine::Current().AwaitsWarmUp());
    manager.ChangeLanguage("Korean", {}, note);
    EXPECT_EQ(manager.Language(), "English");
    EXPECT_EQ(text.GetText(), "Easy");
    manager.ChangeLanguage("German", {}, note);
    // German does not take over within the call either, so its callback is still to come.
    EXPECT_TRUE(changed.empty());
    // The limit of 300 frames makes a load that never ends fail the checks below instead of
    // hanging the test.
    for (int frame = 0; frame < 300 && Engine::Current().AwaitsWarmUp(); ++frame) Frame();
    EXPECT_EQ(changed, std::vector<std::string>{"German"});
    EXPECT_EQ(manager.Language(), "German");
    EXPECT_EQ(text.GetText(), Localize("EASY"));
    EXPECT_NE(text.GetText(), "Easy");
}

TEST_F(PlayerChoiceTest, AFormattedTextKeepsItsValuesThroughItsFirstFrameAndEveryChangeOfLanguage) {
    // Filled while hidden, as a popup fills its texts before they show.
    Node& hidden = Scene().AddChild("hidden");
    hidden.SetActive(false);
    Text& text = kit::Value(hidden, "tip");
    kit::SetKey(text, "NO_SEED_TO_PLANT", 3);
    hidden.SetActive(true);
    Frame();
    for (const std::string_view language : {"English", "German", "Japanese"}) {
        LocalizationManager::GetInstance().SetLanguage(language);
        EXPECT_EQ(text.GetText(), Localize("NO_SEED_TO_PLANT", 3)) << language;
        // The comparison above would also pass if both sides still held a bare "{0}", so the
        // placeholder is looked for separately.
        EXPECT_FALSE(HoldsPlaceholder(text.GetText())) << language;
    }
    // The new key comes without values, and the 3 given for the old key has no part in its text.
    kit::SetKey(text, "EASY");
    EXPECT_EQ(text.GetText(), Localize("EASY"));

    // A text set by other means stays, rather than turning back into the key's.
    text.SetText("x3");
    // The change of language finds a text that its key did not produce, so it logs this and leaves
    // "x3" alone. Setting the key again ties the text to it once more.
    LocalizationManager::GetInstance().SetLanguage("English");
    EXPECT_EQ(text.GetText(), "x3");
    EXPECT_TRUE(log.TakeError("\"x3\" of tip was not set through its key EASY"));
    kit::SetKey(text, "EASY");
    EXPECT_EQ(text.GetText(), "Easy");
}

TEST_F(PlayerChoiceTest, ThaiTextsTakeTheInstalledThaiFontUntilTheSceneIsLoadedAgain) {
    const Text& text = kit::Value(Scene(), "text");
    Frame();
    EXPECT_EQ(text.Style().family, "");
    LocalizationManager::GetInstance().SetLanguage("Thai");
    EXPECT_EQ(text.Style().family, "Noto Sans Thai");
    LocalizationManager::GetInstance().SetLanguage("English");
    // Going back to English leaves the Thai family on a text that is already alive.
    EXPECT_EQ(text.Style().family, "Noto Sans Thai");
}

TEST_F(PlayerChoiceTest, EachEastAsianLanguageDrawsItsOwnGlyphForms) {
    // This character has one code point but regional shapes, so only the font chosen for the
    // language can make the pictures differ.
    Scene()
        .AddChild("word")
        .Place(Anchor::Center, {}, {200, 120})
        .Add<Text>("骨", TextStyle{.size = 90}, Color::White());
    const auto drawn = [&](std::string_view language) {
        LocalizationManager::GetInstance().SetLanguage(language);
        Frame();
        // Returns a copy, so the picture kept for the first language is not changed by the frames
        // drawn later.
        return screen;
    };
    const Bitmap simplified = drawn(LocalizationManager::chinese);
    for (const std::string_view language :
         {LocalizationManager::japanese, LocalizationManager::chineseTra, LocalizationManager::korean}) {
        EXPECT_FALSE(drawn(language) == simplified) << language;
    }
}

TEST(LocalizationTest, MapsTheSystemLanguage) {
    // The region is ignored for German but tells the two Chinese scripts apart; Spanish and
    // Finnish fall back to English.
    for (const auto& [locale, language] : {std::pair{"de_AT", "German"},
                                           {"zh_CN", "Chinese"},
                                           {"zh_TW", "ChineseTra"},
                                           {"es_ES", "English"},
                                           {"fi_FI", "English"}}) {
        EXPECT_EQ(LocalizationManager::ReadLanguage(platform::Locale(locale)), language);
    }
}

TEST(LocalizationTest, ReadsLinesAndFillsPlaceholders) {
    // A text ends at a second "=", a line without "=" is skipped, and the first of two equal keys
    // wins. Spaces and the carriage return are kept, while a backslash followed by n becomes a
    // line break.
    EXPECT_EQ(LocalizationManager::ParseTexts("A=a=b\n\nskipped\nA=again\nB= b\r\nC=one\\ntwo"),
              (LocalizationManager::Texts{{"A", "a"}, {"B", " b\r"}, {"C", "one\ntwo"}}));
    // The "{1}" that fills {0} is not filled again, which a replacement in several passes would
    // do. {2} has no value and stays, as do the malformed ones.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {} {0", "{1}", 7), "7{1} {2} {x} {} {0");
    EXPECT_TRUE(HoldsPlaceholder("needed: {12}"));
    for (const char* filled : {"", "{x} {} {0", "{-1}", "7{1"}) EXPECT_FALSE(HoldsPlaceholder(filled)) << filled;
}

TEST(LocalizationTest, TheBuiltInVocabulariesHaveTheSameKeys) {
    for (int line = 0; line < LanguageConst::LINE_COUNT; ++line) {
        const std::string_view english = LanguageConst::English[line];
        // Compares the key together with its "=", so a key that merely begins like the English one
        // does not pass. The lines must therefore be in the same order in both vocabularies.
        EXPECT_TRUE(LanguageConst::Chinese[line].starts_with(english.substr(0, english.find('=') + 1))) << english;
    }
}

}  // namespace
