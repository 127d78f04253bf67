#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "framework/save/SaveableManager.h"
#include "progression/achievements/AchievementData.h"
#include "progression/achievements/MedalImage.h"

namespace Pellorin::Sudoku {

class AchievementMedal;
class AchievementMedalListItem;

/// Owns the achievements, counts the game's events towards them, and fills the board of the achievement screen.
class AchievementManager final : public SaveableManager<AchievementManager> {
public:
    /// The board.
    struct View {
        Node* scrollViewContainer = nullptr;
        Template<AchievementMedal> medalTemplate{};
        Template<AchievementMedalListItem> listItemTemplate{};
        Text* achievementNum = nullptr;
        /// Covers the list while it is being built.
        Image* fadeEffectImg = nullptr;
    };

    /// A completed step.
    struct AchievementCompleteData {
        int curIndex = 0;
        AchievementData* data = nullptr;
        const AchievementData::CompleteData* cData = nullptr;
    };

    explicit AchievementManager(View view) : view(std::move(view)) {}

    /// Counts one event for every achievement whose current step has that type.
    void CompleteAchievement(AchievementType achieType);
    /// Counts once a calendar day.
    void CompleteAchievementDailyLogin();
    void CompleteAchievementRow() { CompleteAchievement(AchievementType::SolvedRow); }
    void CompleteAchievementCol() { CompleteAchievement(AchievementType::SolvedCol); }
    void CompleteAchievementBox() { CompleteAchievement(AchievementType::SolvedBox); }
    void CompleteAchievementSudoku() { CompleteAchievement(AchievementType::SolvedSudoku); }
    void CompleteAchievementSudokuEasy() { CompleteAchievement(AchievementType::SolvedSudokuEasy); }
    void CompleteAchievementSudokuMedium() { CompleteAchievement(AchievementType::SolvedSudokuMedium); }
    void CompleteAchievementSudokuHard() { CompleteAchievement(AchievementType::SolvedSudokuHard); }
    void CompleteAchievementSudokuExpert() { CompleteAchievement(AchievementType::SolvedSudokuExpert); }
    void CompleteAchievementDailyChallenge() { CompleteAchievement(AchievementType::SolvedSudokuDaily); }
    void CompleteAchievementUseNotet() { CompleteAchievement(AchievementType::UseNoteInSudokuPerTimes); }
    void CompleteAchievementUseHint() { CompleteAchievement(AchievementType::UseHintTimes); }
    void CompleteUseAutoNotes() { CompleteAchievement(AchievementType::UseAutoNotes); }
    void CompleteLevelUp() { CompleteAchievement(AchievementType::LevelUp); }
    void CompleteEasy1Min() { CompleteAchievement(AchievementType::CompleteEasy1Min); }
    void CompleteMedium3Min() { CompleteAchievement(AchievementType::CompleteMedium3Min); }
    void CompleteHard5Min() { CompleteAchievement(AchievementType::CompleteHard5Min); }
    void CompleteExpert10Min() { CompleteAchievement(AchievementType::CompleteExpert10Min); }
    void CompleteNoMistake() { CompleteAchievement(AchievementType::CompleteWithoutMistake); }
    void CompleteMakeMistake3Times() { CompleteAchievement(AchievementType::MakeMistake3Times); }
    void CompleteWithoutNotes() { CompleteAchievement(AchievementType::NoUseNotes); }
    void CompleteGetDailyTrophy() { CompleteAchievement(AchievementType::GetDailyTrophy); }
    void CompleteRevive() { CompleteAchievement(AchievementType::ReviveTimes); }

    /// The number of completed steps, as text.
    std::string GetCompleteAchievementNum() const;
    /// The last achievement whose current step is under way, or null.
    AchievementData* GetAlmostDoneAchievement();
    const MedalSprite& GetAchievementMedalSprite(int index) const { return medalSprites.at(index); }
    const MedalSprite& MedalOf(const AchievementData& achievement, int step) const;
    bool HasNewAchievement() const;
    /// Works out `NewAchie` again, once a step may have been seen.
    void RefreshNewAchie();

    // The board.
    void SetupData();
    void ClearBoard();
    /// Covers the list at once.
    void FadeInImg();

    std::string SaveId() const override { return "achievement_manager"; }
    Json Save() override;

    /// In the order of the definitions. Popups are given pointers into it, which last as long as the manager.
    std::vector<AchievementData> achievementDatas;
    /// A step was completed and has not been seen: the red dot of the achievement tab.
    bool NewAchie = false;
    /// For the navigation bar: `NewAchie` was worked out again.
    Event<> OnNewAchieRefreshed;

private:
    void OnInitialize() override;
    void LoadSaveData(bool exists, const Json& saveData) override;

    void CompleteStep(AchievementData& achievement);
    Routine RevealBoard();

    View view;
    std::vector<MedalSprite> medalSprites;
};

}  // namespace Pellorin::Sudoku
