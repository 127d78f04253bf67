/*
 * Builds an achievement row and a completed-step popup by hand from engine nodes, since no screen
 * lays them out here, and checks how they present the achievement manager's data. Events are
 * counted first, then the widget is set up from the achievement, and then its looks or the popup
 * it opens are compared with that same data. Expected texts come from the achievement itself, so
 * the tests depend on the ladder's goals but not on its wording.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "play/GameManager.h"
#include "progression/achievements/AchievementCompletedPopup.h"
#include "progression/achievements/AchievementItem.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/layout/PlayerWidgets.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using namespace Pellorin;
using namespace Pellorin::Sudoku;

// The single-cell row and the popup of a step just completed, which the game keeps in reserve.
class AchievementCell : public AppTest {
protected:
    // Dereferences the search result unchecked, so the name must be in the catalogue. The
    // reference points into the manager's own vector and shows later progress too.
    static AchievementData& Named(std::string_view name) {
        auto& all = AchievementManager::Instance()->achievementDatas;
        return *std::ranges::find(all, name, &AchievementData::achieName);
    }

    static void Count(AchievementType type, int times) {
        for (int event = 0; event < times; ++event) AchievementManager::Instance()->CompleteAchievement(type);
    }

    Node& Root() { return Engine::Current().SceneRoot(); }

    /// Row `row` of a column of cells.
    AchievementItem& BuildCell(const std::string& name, int row) {
        // Rows are 200 apart and 160 high, so row 0 sits at -200, row 1 at -400, and neighbours
        // keep a gap of 40. Tap can then hit each cell on its own.
        Node& cell = Root().AddChild(name).Place(Anchor::Top, {0, -200.f * static_cast<float>(row + 1)}, {700, 160});
        cell.Add<Image>();
        cell.Add<Button>();
        Text& title = cell.AddChild("title").Place(Anchor::Top, {}, {600, 60}).Add<Text>();
        Text& status = cell.AddChild("status").Place(Anchor::Bottom, {}, {600, 60}).Add<Text>();
        Node& progress = cell.AddChild("progress");
        // The bar starts with no width, so a width found later was set by the item.
        Image& bar = progress.AddChild("bar").Place(Anchor::Left, {}, {0, 20}).Add<Image>();
        return cell.Add<AchievementItem>(
            {.achieName = &title, .achieStatus = &status, .progress = &progress, .progressContent = &bar});
    }

    /// The cell's tint, the status text, and the bar's width or -1 when the bar is hidden.
    static std::tuple<Color, std::string, float> Looks(AchievementItem& cell) {
        Node& node = cell.GetNode();
        Node& progress = *node.Find("progress");
        // A hidden bar gives -1 because 0 could also be the width of a visible but empty bar.
        const float width = progress.ActiveSelf() ? node.Find("bar")->SizeDelta().x : -1;
        return {node.Get<Image>()->GetColor(), node.Find("status")->Get<Text>()->GetText(), width};
    }
};

TEST_F(AchievementCell, ShowsAWholeLadderAndOpensItsCurrentStep) {
    Playing::LaunchPastFirstRun(*this);
    // Five easy games pass the goals of 2 and 5, which leaves Rookie on its third step. The 300
    // medium games are enough to finish Amateur's whole ladder.
    Count(AchievementType::SolvedSudokuEasy, 5);
    Count(AchievementType::SolvedSudokuMedium, 300);
    AchievementItem& underWay = BuildCell("under_way", 0);
    AchievementItem& awarded = BuildCell("awarded", 1);
    AchievementItem& unstarted = BuildCell("unstarted", 2);
    underWay.Setup(Named("Rookie"));
    awarded.Setup(Named("Amateur"));
    unstarted.Setup(Named("King of Revive"));

    // The full bar is 316 wide and is shared equally among the steps. With Rookie's five steps a
    // share is 63.2, so two finished steps give 126.4.
    const float stepShare = 316.f / static_cast<float>(Named("Rookie").StepCount());
    EXPECT_EQ(Looks(underWay), std::tuple(Color::White(), std::string(), 2 * stepShare));
    EXPECT_EQ(Looks(awarded), std::tuple(Color::White(), Localize("AWARDED"), -1.f));
    EXPECT_EQ(Looks(unstarted), std::tuple(Color::Bytes(110, 110, 110), std::string(), -1.f));

    Tap("under_way");
    Wait(0.3);
    // Steps count from 0, so 2 is the third step, the one still under way.
    EXPECT_EQ(TextOf("medal_description"), Named("Rookie").CurDesc(2));
    Back();
    Tap("awarded");
    Wait(0.3);
    const AchievementData& amateur = Named("Amateur");
    // A finished ladder has no current step, so tapping it opens the last one.
    EXPECT_EQ(TextOf("medal_description"), amateur.CurDesc(amateur.StepCount() - 1));
}

TEST_F(AchievementCell, TheCompletedPopupHoldsTheGameWhileItShows) {
    Playing::LaunchPastFirstRun(*this);
    Playing::StartGame(*this, "easy");
    Count(AchievementType::SolvedSudokuEasy, 2);
    AchievementData& rookie = Named("Rookie");

    Node& node = Root().AddChild("completed").Place(Anchor::Center, {}, {800, 800});
    Text& date = node.AddChild("date").Place(Anchor::Top, {}, {700, 60}).Add<Text>();
    Text& desc = node.AddChild("desc").Place(Anchor::Bottom, {}, {700, 60}).Add<Text>();
    // The popup gets pointers to nodes built above. They live in the scene tree, so they outlast
    // this block's use of them.
    auto& popup = node.Add<AchievementCompletedPopup>(
        {.trophyIcon = &BuildMedal(node, 300), .completeDate = &date, .achievementDesc = &desc});
    PopupManager::Instance()->Register("achievement_completed", popup);
    // Holds pointers to the live achievement and its first step, so the catalogue must not be
    // rebuilt while the popup is in use.
    const AchievementManager::AchievementCompleteData step{0, &rookie, &rookie.completeDatas[0]};

    // Two easy games have just met the first goal, so step 0 already has a completion date to
    // show.
    PopupManager::Instance()->Show("achievement_completed", PopupData(step));
    EXPECT_TRUE(GameManager::Instance()->IsPaused());
    EXPECT_EQ(date.GetText(), rookie.completeDatas[0].DateText());
    EXPECT_EQ(desc.GetText(), rookie.CurDesc(0));
    popup.ClickShare();
    // Sharing opens on top and leaves the first popup in place, so both have to close before the
    // game may run again.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"achievement_completed", "singlAchievementSharePopup"}));

    PopupManager::Instance()->CloseAllPopup();
    EXPECT_FALSE(GameManager::Instance()->IsPaused());
}

}  // namespace
