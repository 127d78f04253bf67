// The manager's set-up, queries, clock, settings and save file.
#include "play/GameManager.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "platform/Config.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/SConst.h"
#include "play/daily/DailyManager.h"
#include "play/game/AutoComplete.h"
#include "play/killer/KillerSudokuManager.h"
#include "progression/GamePauseRequest.h"
#include "puzzle/PuzzleData.h"

namespace Pellorin::Sudoku {

namespace {

std::vector<PuzzleGroupData> ReadGroups(const Config& list) {
    std::vector<PuzzleGroupData> groups;
    for (const Config& entry : list.Items()) {
        groups.emplace_back(entry["id"].String(), entry["displayName"].String(),
                            PuzzleLibrary::Named(entry["puzzles"].String()));
    }
    // An empty list is reported as a config error here, before any caller looks for a group in it.
    if (groups.empty()) list.Fail("must hold at least one group");
    return groups;
}

// With no puzzle, the text is that of a time of 0.
std::string TimeOf(const GameManager::Puzzle& puzzle) {
    return Utilities::FormatTimer(puzzle ? puzzle->elapsedTime : 0);
}

}  // namespace

// The edition decides which group list is read, and the groups have to exist before LoadSaveData,
// which fills in statistics but adds no group.
GameManager::GameManager(View view) : view(view), killerSwitchOn(IsKillerEdition()), maxMistakes(SConst::MAX_MISTSKES) {
    const Config config = Config::Load("games");
    hintsPerCompletedPuzzle = config["hintsPerCompletedPuzzle"].Int();
    puzzleGroups = ReadGroups(config[killerSwitchOn ? "killerPuzzleGroups" : "puzzleGroups"]);
}

// The helper is made here because OnCreate and the start of every game call it without a null
// check.
void GameManager::OnAttach() {
    autoComplete = &GetNode().Add<AutoComplete>({.game = this,
                                                 .board = view.puzzleBoard,
                                                 .button = view.autoCompleteButton,
                                                 .showPostion = view.showPostion,
                                                 .hidePostion = view.hidePostion});
}

void GameManager::OnInitialize() {
    InitSave();
}

void GameManager::OnCreate() {
    SaveableManager::OnCreate();
    view.puzzleBoard->Initialize();
    view.mistakeLabel->SetActive(settings.showIncorrectNumbers);
    autoComplete->Withdraw();
    // PressPauseGame toggles, so a second request resumes the game. Passing false leaves out the
    // pause popup.
    RunWide<GamePauseRequest>().onToggle.Subscribe(*this, [this] { PressPauseGame(false); });
    ScreenManager::Instance()->OnSwitchingScreens.Subscribe(*this, &GameManager::OnSwitchingScreens);
}

void GameManager::OnUpdate() {
    // PlayGame holds isPaused until BeginPlay, so neither the opening animation nor its popups add
    // to the player's time. Time spent on another screen does not count either.
    if (isPaused || !activePuzzleData || ScreenManager::Instance()->CurrentScreenId() != SCREEN_ID) return;
    activePuzzleData->elapsedTime += Time::Delta();
}

// Looks at the normal game alone. That game is kept while a daily or Killer puzzle is active, so
// it can still be continued afterwards.
bool GameManager::HasUnfinishedGame() const {
    return notDailyActivePuzzleData && !notDailyActivePuzzleData->isOver;
}

// False during the opening, which stops the pause and auto-complete buttons from cutting it short.
bool GameManager::IsPlayable() const {
    return activePuzzleData && !activePuzzleData->isOver && !isOpening;
}

// The pointer leads into puzzleGroups, so it holds good only while that vector is not resized. An
// unknown id gives null, which callers have to check.
PuzzleGroupData* GameManager::GetPuzzleGroup(std::string_view id) {
    const auto group = std::ranges::find(puzzleGroups, id, &PuzzleGroupData::groupId);
    return group == puzzleGroups.end() ? nullptr : &*group;
}

// In normal mode this reads activePuzzleData, which must not be null then. The result may be null
// if the puzzle's group is not in the list.
PuzzleGroupData* GameManager::StatisticsGroup() {
    switch (gameMode) {
        case GameMode::Daily: return &DailyManager::Instance()->GroupData();
        case GameMode::Killer: return &KillerSudokuManager::Instance()->PuzzleGroupData();
        case GameMode::Normal: break;
    }
    return GetPuzzleGroup(activePuzzleData->groupId);
}

std::string GameManager::ActivePuzzleDifficultyStr() {
    switch (gameMode) {
        case GameMode::Daily: return DailyManager::Instance()->GetYearMonthDay();
        case GameMode::Killer: return curGroupId;
        case GameMode::Normal: break;
    }
    return NotActivePuzzleDifficultyStr();
}

std::string GameManager::GetPuzzleDifficultyDescStr() const {
    return Localize(gameMode == GameMode::Daily ? "DATE" : "DIFFICULTY");
}

// A win clears activePuzzleData, so the completed puzzle is then found through the pointer kept
// for its mode. That lets a completion popup still show the time.
std::string GameManager::ActivePuzzleTimeStr() const {
    if (activePuzzleData) return TimeOf(activePuzzleData);
    if (gameMode == GameMode::Normal) return TimeOf(notDailyActivePuzzleData);
    return TimeOf(gameMode == GameMode::Daily ? dailyActivePuzzleData : killerActivePuzzleData);
}

// Gives an empty text both when there is no normal game and when its group is unknown.
std::string GameManager::NotActivePuzzleDifficultyStr() {
    const auto* group = notDailyActivePuzzleData ? GetPuzzleGroup(notDailyActivePuzzleData->groupId) : nullptr;
    return group ? group->displayName : "";
}

std::string GameManager::NotActivePuzzleTimeStr() const {
    return TimeOf(notDailyActivePuzzleData);
}

void GameManager::SetGameSetting(const std::string& setting, bool value) {
    settings.Set(setting, value);
    view.mistakeLabel->SetActive(settings.showIncorrectNumbers);
    // Raised after the setting and the label are updated, so listeners read the new value.
    OnGameSettingChanged.Raise(setting);
}

void GameManager::ShowHelpPopup() {
    // Outside the Killer edition, the cage help depends on the board being enabled and showing a
    // Killer puzzle.
    const bool showsCages = killerSwitchOn || (view.puzzleBoard->IsEnabled() && view.puzzleBoard->IsKiller());
    PopupManager::Instance()->Show(showsCages ? "killerHelpPopup" : "help_popup");
}

// Of the puzzles, just the normal game goes into this save; the daily and Killer ones are left
// out. A finished normal game is still written, since isOver is not checked.
Json GameManager::Save() {
    Json saveData = Json::Object();
    if (notDailyActivePuzzleData) saveData.Set("activePuzzle", notDailyActivePuzzleData->Save());

    Json savedGroups = Json::Array();
    for (const PuzzleGroupData& group : puzzleGroups) {
        savedGroups.Add(Json::Object({{"id", group.groupId}, {"data", group.Save()}}));
    }
    saveData.Set("savedPuzzleGroups", std::move(savedGroups));
    settings.SaveInto(saveData);
    saveData.Set("NumLevelsTillAdd", numLevelsTillAdd).Set("bestScore", bestScore).Set("MaxMistakes", maxMistakes);
    return saveData;
}

void GameManager::LoadSaveData(bool exists, const Json& saveData) {
    if (!exists) return;
    if (saveData.Has("activePuzzle")) notDailyActivePuzzleData = PuzzleData::FromSave(saveData["activePuzzle"]);
    for (const Json& entry : saveData["savedPuzzleGroups"].Items()) {
        // Entries are matched by id rather than position, so groups may be reordered in the
        // config. An entry whose group is not in the list is skipped.
        if (PuzzleGroupData* group = GetPuzzleGroup(entry["id"].AsString())) group->Load(entry["data"]);
    }
    settings = GameSettings::FromSave(saveData);
    numLevelsTillAdd = saveData["NumLevelsTillAdd"].AsInt();
    bestScore = saveData["bestScore"].AsInt();
    const int savedLimit = saveData["MaxMistakes"].AsInt();
    // A limit below 1 falls back to the default. With 0, SetMistakes would lose the game even when
    // setting the count to 0. Going through SetMaxMistakes also redraws the label.
    SetMaxMistakes(savedLimit >= 1 ? savedLimit : SConst::MAX_MISTSKES);
}

}  // namespace Pellorin::Sudoku
