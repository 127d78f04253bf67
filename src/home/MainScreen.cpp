/*
 * Runs the home screen: on each visit it refreshes the buttons, may offer a rating, and then plays
 * the growth that puzzles have earned. That last part is a chain: Show calls Greet, which after a
 * short delay starts OnShowFlowerAtHome, whose particle effect ends in ParticleEnd, where the
 * growth is cleared and the login gift is offered. The growth lives in the run-wide EarnedGrowth,
 * so it outlasts a visit that is cut short. The showing flag keeps updates and localization calls
 * from working on a hidden screen, and FlowerStateChange decides between the flower and the cards.
 */
#include "home/MainScreen.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/ParticleEffect.h"
#include "framework/Edition.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/theme/ThemeManager.h"
#include "framework/toast/Toast.h"
#include "garden/EarnedGrowth.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/FlowerTaskManager.h"
#include "garden/GardenIds.h"
#include "garden/GardenToast.h"
#include "garden/gift/DailyGiftPopup.h"
#include "platform/Platform.h"
#include "play/GameManager.h"
#include "play/PlayCounters.h"
#include "play/daily/HomeDailyButton.h"
#include "play/game/GamePreferences.h"
#include "progression/achievements/AchievementManager.h"
#include "services/ads/AdClientManager.h"
#include "services/ads/RemoveAdsPopup.h"

namespace Pellorin::Sudoku {

namespace {

constexpr char SAW_RATING[] = "hasShowRate";
constexpr char RATING_DAY[] = "RateCheckDay";
constexpr int WINS_BEFORE_RATING = 2;
constexpr float GROWTH_EFFECT_DELAY = 0.1f;

}  // namespace

void MainScreen::OnCreate() {
    // The effect's end drives the next step, so without this subscription a visit with growth
    // would never reach the login gift.
    view.flowerGrowValParticle->onFinished.Subscribe(*this, &MainScreen::ParticleEnd);
    FlowerManager::Instance()->flowerStateChange.Subscribe(*this, &MainScreen::FlowerStateChange);
}

void MainScreen::OnFirstFrame() {
    Screen::OnFirstFrame();
    ThemeManager::Instance()->Register(*this);
    LocalizationManager::GetInstance().AddLocalizationHandlers(*this);
}

void MainScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    GameManager& game = *GameManager::Instance();
    game.CloseAllRoutine();
    // Show can run again without a Hide in between; the flag still holds the old state here, so
    // the handler is not subscribed twice.
    if (!showing) game.OnGameSettingChanged.Subscribe(*this, [this](const std::string&) { OnShowFlowerAtHome(); });
    showing = true;

    RefreshContinue();
    OfferRating();
    view.dailyBtn->ShowDailyStatus();
    RefreshAlmostDoneAchievement();
    for (Node* otherGame : {view.moreGameBtn, view.killerGameBtn}) otherGame->SetActive(!IsKillerEdition());
    RefreshOffers();
    FlowerStateChange();
    Greet();
    AdClientManager::Instance()->HideBanner();
}

void MainScreen::Hide(bool back, bool immediate) {
    Screen::Hide(back, immediate);
    GameManager::Instance()->OnGameSettingChanged.Unsubscribe(*this);
    // From here on, Handle and OnUpdate return at once until the next Show.
    showing = false;
    // The effect ends in the login gift, which must not open over another screen. The growth waits for the next visit.
    CancelInvokes();
    view.flowerGrowValParticle->Clear();
}

void MainScreen::Handle() {
    if (!showing) return;
    RefreshContinue();
    RefreshAlmostDoneAchievement();
}

void MainScreen::RefreshContinue() {
    GameManager& game = *GameManager::Instance();
    const bool canContinue = game.HasUnfinishedGame();
    view.continueButton->SetActive(canContinue);
    view.secondNewGameButton->SetActive(canContinue);
    view.loneNewGameButton->SetActive(!canContinue);
    // Without such a puzzle there is no time or difficulty to read, so the text stays as it was.
    if (!game.NotDailyActivePuzzleData()) return;
    Log::Info("isOver {}", !canContinue);
    const std::string difficulty = Localize(Utilities::ToUpper(game.NotActivePuzzleDifficultyStr()));
    view.continueTimeText->SetText(game.NotActivePuzzleTimeStr() + " - " + difficulty);
}

void MainScreen::RefreshAlmostDoneAchievement() {
    AchievementData* achievement = AchievementManager::Instance()->GetAlmostDoneAchievement();
    // Switches the whole button, not just its label.
    view.almostDoneAchievement->GetNode().Parent()->SetActive(achievement != nullptr);
    if (!achievement) return;
    // Kept for ShowAlmostDoneAchi, so that a tap opens the achievement whose name is on the
    // button.
    almostDoneAchievementData = achievement;
    view.almostDoneAchievement->SetText(Localize("UPCOMING_MEDALS") + achievement->GetAchieName());
}

void MainScreen::RefreshOffers() {
    view.removeAdsButton->SetActive(!AdClientManager::Instance()->TodayIsRemove());
    view.giftRedPoint->SetActive(!DailyGiftPopup::HasCollected());
}

void MainScreen::OfferRating() {
    platform::Preferences& preferences = Machine().preferences;
    const int today = Machine().clock.Today().DayOfYear();
    // With the limit at 2, a player with 1 completed puzzle is not asked, and nothing is stored,
    // so a later visit checks again.
    if (RunWide<PlayCounters>().completedPuzzleCount < WINS_BEFORE_RATING) return;
    if (preferences.GetInt(SAW_RATING) == 1 || preferences.GetInt(RATING_DAY) == today) return;
    PopupManager::Instance()->Show("rate_us_popup");
    preferences.SetInt(RATING_DAY, today);
    // From now on the check above returns on any day, as long as this preference is kept.
    preferences.SetInt(SAW_RATING, 1);
}

void MainScreen::Greet() {
    // The very first visit shows the help instead of the growth effect, and so does not go on to
    // ParticleEnd from here. Earned growth stays stored for a later run of the effect.
    if (Machine().preferences.GetInt(GamePreference::SAW_FIRST_HELP) == 0) {
        Machine().preferences.SetInt(GamePreference::SAW_FIRST_HELP, 1);
        PopupManager::Instance()->Show("newbeePopup");
    } else {
        // Hide cancels this call if the player leaves before the delay is over.
        Invoke(GROWTH_EFFECT_DELAY, [this] { OnShowFlowerAtHome(); });
    }
}

void MainScreen::OnShowFlowerAtHome() {
    // Only read here, not cleared: ParticleEnd takes the value, so an effect stopped halfway loses
    // nothing.
    const int growth = RunWide<EarnedGrowth>().FlowerGrowVal;
    // With no growth there is no effect to wait for, yet the login gift and the refresh must still
    // come, so the end is called directly.
    if (growth <= 0) return ParticleEnd();
    // More growth means a denser effect: the amount itself is the emission rate.
    view.flowerGrowValParticle->SetRate(static_cast<float>(growth));
    view.flowerGrowValParticle->SetActive(true);
    view.flowerGrowValParticle->Play();
}

void MainScreen::ParticleEnd() {
    // Taking the value and leaving zero in one step means a second call finds nothing and shows no
    // second bubble for the same growth.
    if (const int growth = std::exchange(RunWide<EarnedGrowth>().FlowerGrowVal, 0); growth > 0)
        ShowEarnedGrowth(growth);
    FlowerTaskManager::Instance()->DailyLoginReward();
    FlowerManager::Instance()->CallStateChange();
    NotifyThemeChanged();
}

void MainScreen::ShowEarnedGrowth(int growth) {
    constexpr float RISE = 80;
    constexpr float RISE_SECONDS = 0.5f;
    constexpr float HOLD_SECONDS = 1;
    view.flowerGrowValAddNumTxt->SetText("+" + std::to_string(growth));
    // Back to the start position, since the last rise left the bubble 80 higher.
    Node& bubble = view.flowerGrowValAddNumTxt->GetNode().Parent()->SetActive(true).SetPosition({});
    CanvasGroup& fading = bubble.Group().SetAlpha(0);
    // Tweens of an earlier bubble act on the same node and group, and would compete with the new
    // ones.
    Tween::KillAll(bubble);
    Tween::KillAll(fading);
    Tween::Move(bubble, {0, RISE}, RISE_SECONDS);
    Tween::Fade(fading, 1, RISE_SECONDS).OnComplete([&bubble, &fading] {
        // Fading from 1 to 1 changes nothing visible and serves as a wait: the bubble rises for
        // 0.5 seconds, holds for 1, and is hidden after 1.5.
        Tween::Fade(fading, 1, HOLD_SECONDS).OnComplete([&bubble] { bubble.SetActive(false); });
    });
}

void MainScreen::FlowerStateChange() {
    const FlowerManager& garden = *FlowerManager::Instance();
    view.flowerRedPoint->SetActive(garden.MainScreenNeedShowRp());
    const bool wanted = garden.HasShowHome() && GameManager::Instance()->FlowerShowAtHome();
    // Null when the flower is not wanted at home, or when the player does not have the one chosen.
    // Either way the two cards appear, so the space is never left empty.
    const Flower* flower = wanted ? garden.GetFlowerUserHas(garden.ShowFlowerId()) : nullptr;
    view.dailyBigButtion->SetActive(!flower);
    view.gardenTeaser->SetActive(!flower);
    view.flowerBigButtion->SetActive(flower != nullptr);
    if (flower) view.flowerPot->SetFlower(*flower, false);
    // The pot may just have been given another flower, so its dark or lit look is applied again.
    NotifyThemeChanged();
}

void MainScreen::NotifyThemeChanged() {
    if (!FlowerManager::Instance()->HasShowHome()) return;
    // Lower case on both sides, so the theme matches however its name is capitalised.
    const bool black = Utilities::ToLower(ThemeManager::Instance()->ActiveTheme().name) == "black";
    view.flowerModeBg->SetColor(black ? FlowerPot::DARK_BACKGROUND : Color::White());
    black ? view.flowerPot->TurnDark() : view.flowerPot->TurnOn();
}

void MainScreen::OnUpdate() {
    if (!showing) return;
    FlowerManager& garden = *FlowerManager::Instance();
    // Each due time is read before the call that may move it on, so the result still counts below.
    // If both are due in one frame, the state change is called once, not twice.
    const bool boosterDue = garden.LeftTimeFreeBoosterTime() <= 0;
    if (boosterDue) garden.GenPerDayFreeBooster();
    const bool seedDue = garden.GetLeftTime() <= 0;
    if (seedDue) garden.CheckCanGetNewSeed();
    if (boosterDue || seedDue) garden.CallStateChange();
}

void MainScreen::GotoBricks() {
    Engine::Current().LoadScene("Game");
}

void MainScreen::ShowAlmostDoneAchi() {
    AchievementData* achievement = almostDoneAchievementData;
    // Null until RefreshAlmostDoneAchievement has found one.
    if (achievement)
        PopupManager::Instance()->Show("achievement_detail", PopupData(achievement, achievement->curIndex));
}

void MainScreen::ShowDailyGift() {
    if (DailyGiftPopup::HasCollected()) return ShowGardenToast(Localize("ALREADY_COLLECTED"));
    ShowOffer(GardenIds::DAILY_GIFT);
}

void MainScreen::ShowRemoveAds() {
    ShowOffer(RemoveAdsPopup::ID);
}

void MainScreen::ShowOffer(std::string_view popupId) {
    // A popup opened here can change what the home screen shows, such as the gift's red dot or the
    // remove-ads button, so the callback refreshes both the offers and the flower.
    PopupManager::Instance()->Show(popupId, {}, Guard(*this, [this](bool, const PopupData&) {
                                       RefreshOffers();
                                       FlowerStateChange();
                                   }));
}

}  // namespace Pellorin::Sudoku
