/*
 * Keeps the game screen's header in step with the running puzzle and fits the play area to the
 * size of the screen. The title, description and score are brought up to date on showing, on a
 * game's start and on `Handle`; the time is written on each update while the screen is shown.
 * `isShow` holds back updates and resizes while hidden, and `Show` fits the area again, so a
 * resize missed in between is made good.
 */
#include "play/board/GameScreen.h"

#include <array>

#include "engine/ui/Text.h"
#include "framework/Edition.h"
#include "framework/localization/LocalizationManager.h"
#include "play/GameManager.h"
#include "play/PlayCounters.h"
#include "play/game/GroupKinds.h"
#include "services/ads/AdClientManager.h"

namespace Pellorin::Sudoku {

namespace {

struct KnownScreen {
    int width = 0;
    int height = 0;
    float scale = 1;
};

constexpr std::array<KnownScreen, 6> KNOWN_SCREENS{{
    {720, 1280, 0.9f},
    {1080, 1920, 0.9f},
    {1080, 1800, 0.85f},
    {1200, 1920, 0.8f},
    {800, 1280, 0.8f},
    {480, 800, 0.8f},
}};
constexpr float TABLET_INCHES = 7;
constexpr float TABLET_SCALE = 0.85f;
/// The window stands for a phone, whatever the monitor.
constexpr float WINDOW_INCHES = 6;

/// A group's name is the key of its title. A day has none, and shows as it is.
std::string TitleOf(const std::string& name) {
    LocalizationManager& texts = LocalizationManager::GetInstance();
    const std::string key = Utilities::ToUpper(name);
    // A name without a text of its own shows in upper case: "abc" as "ABC".
    const std::string title = texts.HasValue(key) ? texts.GetValue(key) : key;
    return Utilities::ToLower(title) == "killersudoku" ? PuzzleGroupData::GROUP_TYPE_KILLER : title;
}

}  // namespace

// Sizes must match exactly and in this order: 1200 by 1920 gives 0.8 and reaches the top, while
// 1920 by 1200 goes on to the test by inches.
std::optional<PlayAreaFit> PlayAreaFit::For(int width, int height, float diagonalInches) {
    for (const KnownScreen& screen : KNOWN_SCREENS) {
        if (screen.width == width && screen.height == height) return PlayAreaFit{screen.scale, true};
    }
    if (diagonalInches >= TABLET_INCHES) return PlayAreaFit{TABLET_SCALE, false};
    return std::nullopt;
}

void GameScreen::OnCreate() {
    Screen::OnCreate();
    // Read before `FitPlayArea` first changes the offsets, since this is the value that it later
    // restores.
    builtOffsetMax = view.gameArea->OffsetMax();
    LocalizationManager::GetInstance().AddLocalizationHandlers(*this);
    GameManager::Instance()->OnGameStarted.Subscribe(*this, &GameScreen::ShowGameInfo);
}

void GameScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    isShow = true;
    FitPlayArea();
    view.autoNoteObj->SetActive(!IsKillerEdition());

    GameManager& game = *GameManager::Instance();
    if (!game.ActivePuzzleData()) return;
    ShowGameInfo();
    if (!IsSmallBoardGroup(game.ActivePuzzleDifficultyStr())) ++RunWide<PlayCounters>().showGameCount;
}

void GameScreen::Hide(bool back, bool immediate) {
    Screen::Hide(back, immediate);
    isShow = false;
    AdClientManager::Instance()->HideBanner();
}

void GameScreen::OnUpdate() {
    if (isShow) view.timeText->SetText(GameManager::Instance()->ActivePuzzleTimeStr());
}

void GameScreen::OnResized() {
    if (isShow) FitPlayArea();
}

void GameScreen::FitPlayArea() {
    // A phone's screen is known by its size in the desktop's units, so that a sharper screen is laid out alike.
    const Vec2 screen = Engine::Current().DesktopSize();
    // Six inches is under the tablet limit of seven, so a size not in the list falls back to the
    // default fit: scale 1 and the top as built.
    const PlayAreaFit fit =
        PlayAreaFit::For(static_cast<int>(screen.x), static_cast<int>(screen.y), WINDOW_INCHES).value_or(PlayAreaFit{});
    view.gameArea->SetScale(fit.scale);
    view.gameArea->SetOffsets(view.gameArea->OffsetMin(), {builtOffsetMax.x, fit.reachesTop ? 0 : builtOffsetMax.y});
}

void GameScreen::ShowGameInfo() {
    GameManager& game = *GameManager::Instance();
    // Checked here as well, since `Handle` and the start event call this without going through
    // `Show`.
    if (!game.ActivePuzzleData()) return;
    view.difficultyText->SetText(TitleOf(game.ActivePuzzleDifficultyStr()));
    view.difficultyDesc->SetText(game.GetPuzzleDifficultyDescStr());
    view.starScore->SetActive(game.GetGameMode() == GameMode::Normal);
}

}  // namespace Pellorin::Sudoku
