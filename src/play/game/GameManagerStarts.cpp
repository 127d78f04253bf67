// The ways into a game, and the opening that they all lead to.
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "play/PlayCounters.h"
#include "play/board/PuzzleBoard.h"
#include "play/board/SConst.h"
#include "play/daily/DailyManager.h"
#include "play/game/AutoComplete.h"
#include "play/game/GamePreferences.h"
#include "play/game/GameResult.h"
#include "play/game/GroupKinds.h"
#include "play/game/popups/CompletedPercentPopup.h"
#include "play/game/popups/StartExtraMistakesPopup.h"
#include "play/game/popups/StartGamePopup.h"
#include "progression/achievements/AchievementManager.h"
#include "puzzle/PuzzleData.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Pellorin::Sudoku {

namespace {

constexpr int SHOWS_BETWEEN_INTERSTITIALS = 3;

/// Whether this is the first time that the preference is asked for.
bool ClaimFirstTime(const char* preference) {
    // Marked as seen at the moment of asking, so a caller should ask only when it is about to show
    // something.
    if (Machine().preferences.GetInt(preference) != 0) return false;
    Machine().preferences.SetInt(preference, 1);
    return true;
}

// A small board refuses without resetting the count, so the ad stays due for the next larger
// board. With a count of 3 a larger board claims it and the count returns to 0; with 2 nothing
// changes.
bool ClaimInterstitial(const std::string& groupId) {
    int& shows = RunWide<PlayCounters>().showGameCount;
    if (shows < SHOWS_BETWEEN_INTERSTITIALS || IsSmallBoardGroup(groupId)) return false;
    shows = 0;
    return true;
}

/// Runs the action however the popup was closed.
Popup::PopupClosed OnClose(Action action) {
    return [action = std::move(action)](bool, const PopupData&) { action(); };
}

}  // namespace

void GameManager::PlayNewGame() {
    if (curGroupId.empty()) return Log::Error("[GameManager] PlayNewGame() : curGroupId is null!!!");
    // Giving up the current group for a fresh puzzle ends its streak, even though TakeAsNormalGame
    // would spare a game of the same group.
    if (PuzzleGroupData* group = GetPuzzleGroup(curGroupId)) group->SetCurrentWinStreak(0);
    PlayNewGame(curGroupId);
}

void GameManager::PlayNewGame(const std::string& groupId) {
    PuzzleGroupData* group = GetPuzzleGroup(groupId);
    PopupManager::Instance()->CloseAllPopup();
    AchievementManager::Instance()->CompleteAchievementDailyLogin();
    // An unknown group starts nothing, but the popups are already closed and the login achievement
    // already reported by then.
    if (!group) return;
    needShowPercent = true;
    gameMode = GameMode::Normal;
    maxMistakes = SConst::MAX_MISTSKES;
    PlayNewGame(*group);
}

void GameManager::PlayNewGame(int groupIndex) {
    if (groupIndex >= 0 && groupIndex < std::ssize(puzzleGroups)) return PlayNewGame(puzzleGroups[groupIndex]);
    Log::Error(
        "[GameManager] PlayNewGame(int groupIndex) : The given groupIndex ({0}) is out of bounds for the puzzleGroups "
        "of size {1} \"{0}\"",
        groupIndex, puzzleGroups.size());
}

void GameManager::PlayNewGame(PuzzleGroupData& group) {
    Puzzle puzzle = group.GetPuzzle();
    if (!puzzle) return Log::Error("[GameManager] The group {} has no puzzle to play", group.groupId);
    // Counted after the null check, so a group without a puzzle adds no start to its statistics.
    AddStart(group);
    PlayGame(std::move(puzzle));
}

void GameManager::PlayDailyGame(Puzzle dailyPuzzleData, bool newGame) {
    // A daily puzzle that is fully solved or has used up its mistakes is renewed before play,
    // since it could not be carried on.
    const bool isSpent =
        dailyPuzzleData->GetCompletePersent() >= 1 || dailyPuzzleData->mistakes >= SConst::MAX_MISTSKES;
    if (isSpent) dailyPuzzleData->RenewAgain();
    // A puzzle resumed halfway neither shows the percentage popup nor counts as another start.
    needShowPercent = newGame || isSpent;
    if (needShowPercent) AddStart(DailyManager::Instance()->GroupData());
    gameMode = GameMode::Daily;
    maxMistakes = SConst::MAX_MISTSKES;
    PlayGame(std::move(dailyPuzzleData));
}

void GameManager::PlayDailyGameAgain() {
    if (!activePuzzleData) return Log::Error("DailyGame's ActivePuzzleData is null!!!");
    // Renewed here because an unfinished puzzle would not count as spent in PlayDailyGame, and its
    // progress would be kept.
    activePuzzleData->RenewAgain();
    PlayDailyGame(activePuzzleData, true);
}

void GameManager::PlayKillerSudoku(Puzzle killerSudoku) {
    gameMode = GameMode::Killer;
    PlayGame(std::move(killerSudoku));
}

void GameManager::PlayGameAgain() {
    if (!activePuzzleData) return;
    activePuzzleData->RenewAgain();
    if (gameMode == GameMode::Normal) {
        // Read while activePuzzleData still points at the puzzle, because StatisticsGroup takes
        // the group from it.
        if (PuzzleGroupData* group = StatisticsGroup()) AddStart(*group);
        maxMistakes = SConst::MAX_MISTSKES;
    }
    PlayGame(activePuzzleData);
}

void GameManager::ContinueActiveGame() {
    if (!HasUnfinishedGame()) return;
    gameMode = GameMode::Normal;
    needShowPercent = false;
    PlayGame(notDailyActivePuzzleData);
}

void GameManager::RestartUnfinishedGame() {
    if (!HasUnfinishedGame()) return;
    PopupManager::Instance()->CloseAllPopup();
    gameMode = GameMode::Normal;
    // PlayGameAgain works on the active puzzle in the current mode, so both are switched to the
    // normal game first. Otherwise an active daily puzzle would be the one renewed.
    activePuzzleData = notDailyActivePuzzleData;
    PlayGameAgain();
}

// Takes the puzzle by value because callers pass members such as activePuzzleData, which are
// reassigned below. The mode must be set beforehand: it decides the board, the streak handling and
// the popups.
void GameManager::PlayGame(Puzzle puzzle) {
    // Voids the steps of an earlier opening. It also clears isOpening, so it has to come before
    // the line that sets it.
    EndOpening();
    isOpening = true;
    Resume();
    if (gameMode == GameMode::Normal) TakeAsNormalGame(puzzle);
    activePuzzleData = puzzle;
    puzzle->isOver = false;
    curGroupId = puzzle->groupId;
    // Set directly rather than through SetMistakes, which could lose the game while it is still
    // being set up.
    mistakes = puzzle->mistakes;

    view.puzzleBoard->SetIsKiller(gameMode == GameMode::Killer);
    view.puzzleBoard->Setup(puzzle);
    view.puzzleBoard->ToggleNotes(puzzle->useNote == 1);
    autoComplete->Withdraw();
    ShowMistakes();
    ScreenManager::Instance()->Show(SCREEN_ID);
    OnGameStarted.Raise();

    // Resume above cleared the pause images and the board's pause; this now holds the clock until
    // BeginPlay.
    isPaused = true;
    // Each of these returns true when it has taken over the opening, which then goes on from its
    // own popup. No interstitial is claimed in that case, so its count is kept.
    if (ShowHelp() || ShowDailyDesc()) return;
    const Action open = DuringOpening([this] { PlayOpening([this] { OnOpeningPlayed(); }); });
    ClaimInterstitial(curGroupId) ? AdClientManager::Instance()->ShowVideo(open) : open();
}

/// Walking away from a game for one of another group ends the first group's streak.
void GameManager::TakeAsNormalGame(const Puzzle& puzzle) {
    // Moving from one group to another ends the old streak, while starting another puzzle of the
    // same group, or continuing the same game, keeps it.
    if (HasUnfinishedGame() && notDailyActivePuzzleData->groupId != puzzle->groupId) {
        if (PuzzleGroupData* group = GetPuzzleGroup(notDailyActivePuzzleData->groupId)) group->SetCurrentWinStreak(0);
    }
    notDailyActivePuzzleData = puzzle;
}

bool GameManager::ShowHelp() {
    // The mode is tested first, so a daily or Killer game does not use up the one showing of the
    // help.
    if (gameMode != GameMode::Normal || !ClaimFirstTime(GamePreference::SAW_FIRST_HELP)) return false;
    // The help comes after the board's animation and leads straight to BeginPlay, so this one game
    // skips the percentage popup.
    PlayOpening([this] {
        AnalyticsHelper::Event("SHOW_HELP_NEWBEE");
        PopupManager::Instance()->Show("help_popup", {}, OnClose(DuringOpening([this] { BeginPlay(); })));
    });
    return true;
}

bool GameManager::ShowDailyDesc() {
    if (gameMode != GameMode::Daily || !ClaimFirstTime(GamePreference::SAW_DAILY_RULES)) return false;
    // Unlike the first help, the rules come before the animation, and the usual path through
    // OnOpeningPlayed follows once they are closed.
    const Action open = DuringOpening([this] { PlayOpening([this] { OnOpeningPlayed(); }); });
    PopupManager::Instance()->Show("dailyRuleDesc", {}, OnClose(open));
    return true;
}

void GameManager::PlayOpening(Action then) {
    view.puzzleBoard->ReadyToPlayAmin(DuringOpening(std::move(then)));
}

void GameManager::OnOpeningPlayed() {
    needShowPercent ? ShowPercent(curGroupId) : BeginPlay();
}

void GameManager::ShowPercent(const std::string& groupId) {
    // Bound to the current opening, so closing the popup after another game has started does
    // nothing.
    const Action begin = DuringOpening([this] { BeginPlay(); });
    PopupManager& popups = *PopupManager::Instance();
    // One that is still there would keep the callback of the game that it was shown for.
    popups.GetPopupById(CompletedPercentPopup::ID)->Hide(true);
    popups.Show(CompletedPercentPopup::ID, PopupData(groupId), OnClose(begin));
}

// Where an opening ends normally. PlayGame withdrew the button, so it is offered again here for a
// resumed puzzle that is already nearly full.
void GameManager::BeginPlay() {
    EndOpening();
    isPaused = false;
    ShowAutoCompleteButton();
}

// Raising the count is what cancels: every step wrapped by DuringOpening before this call no
// longer matches it.
void GameManager::EndOpening() {
    isOpening = false;
    ++openingsEnded;
}

// Ties a step to the opening in which it was made. A step wrapped at count 7 runs while the count
// is 7 and is dropped once EndOpening makes it 8, so callbacks need not be unregistered.
Action GameManager::DuringOpening(Action step) {
    return Guard(*this, [this, opening = openingsEnded, step = std::move(step)] {
        if (opening == openingsEnded) step();
    });
}

// Puts a game in progress back into an opening, so the clock and buttons wait until the popups
// lead to BeginPlay. Nothing happens without an active game or after it is over.
void GameManager::ShowToolAds(const std::string& groupId) {
    if (!activePuzzleData || activePuzzleData->isOver) return;
    EndOpening();
    isOpening = true;
    Resume();
    isPaused = true;

    const Action showPercent = DuringOpening([this, groupId] { ShowPercent(groupId); });
    MobileAdsManager& ads = *MobileAdsManager::Instance();
    ads.RemoveInterstitialCloseCallBack();
    // With no reward ad ready there is nothing to offer, so the percentage popup follows directly.
    if (!ads.RewardADGetReady()) return showPercent();

    PopupManager& popups = *PopupManager::Instance();
    // Extra mistakes are offered only when a hard game was lost and the current group is hard too;
    // other cases get the plain start popup.
    if (Machine().preferences.GetInt(GamePreference::OFFER_EXTRA_MISTAKES) != 1 || !IsHardGroup(curGroupId)) {
        return popups.Show(StartGamePopup::ID, {}, OnClose(showPercent));
    }
    popups.Show(StartExtraMistakesPopup::ID, {}, [showPercent](bool, const PopupData&) {
        // Cleared however the popup was closed, so one loss leads to one offer.
        Machine().preferences.SetInt(GamePreference::OFFER_EXTRA_MISTAKES, 0);
        showPercent();
    });
}

}  // namespace Pellorin::Sudoku
