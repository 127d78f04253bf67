/*
 * Runs the garden screen from the manager's state. Show subscribes to three events and Hide drops
 * them; in between, FlowerStateChange redraws everything as either a growing flower or a seed to
 * plant. Growth is shown by a tween on the slider, and its end leads to OnGrowthShown, which
 * collects a full-grown flower. shownFlower and shownGrowth remember the last drawing, so that a
 * gain can be told from a newly shown flower.
 */
#include "garden/screen/FlowerScreen.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/widgets/Slider.h"
#include "framework/Utilities.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/theme/ThemeManager.h"
#include "garden/FlowerManager.h"
#include "garden/FlowerPot.h"
#include "garden/FlowerTaskManager.h"
#include "garden/GardenIds.h"
#include "garden/book/BookPictures.h"
#include "garden/screen/FlowerBoosterButton.h"
#include "garden/screen/FlowerGrowValContainer.h"
#include "garden/screen/FlowerQuickUseButton.h"
#include "services/ads/AdClientManager.h"

namespace {

using namespace Pellorin;

constexpr float GROWTH_SECONDS = 0.35f;
constexpr float GAIN_SECONDS = 0.9f;
constexpr float GAIN_RISE = 130;

FlowerManager& Garden() {
    return *FlowerManager::Instance();
}

std::string CountdownText(std::int64_t seconds, bool dateMode) {
    return Localize("GET_NEW_SEED_TIME", Utilities::FormatDateTimer(static_cast<double>(seconds), dateMode));
}

}  // namespace

void FlowerScreen::Show(bool back, bool immediate) {
    Screen::Show(back, immediate);
    Garden().CheckCanGetNewSeed();
    FlowerTaskManager::Instance()->RefreshTasks();
    RunWide<BookPictures>().Prepare();
    // A second Show without a Hide between them must not subscribe again, or each event would
    // redraw twice. Hide clears the flag.
    if (!std::exchange(showing, true)) {
        Garden().flowerStateChange.Subscribe(*this, &FlowerScreen::FlowerStateChange);
        Garden().btnStateChange.Subscribe(*this, &FlowerScreen::RefreshBtns);
        Garden().redPointStateChange.Subscribe(*this, &FlowerScreen::RefreshRp);
    }
    for (FlowerBoosterButton* button : view.flowerBoosterButtons) button->SetFlowerBooser();

    // On the first visit the garden is drawn behind the instructions, and the seed popup of
    // BeginVisit waits until they close.
    if (Garden().IsFirst()) {
        FlowerStateChange();
        PopupManager::Instance()->Show(GardenIds::HOW_TO_PLAY, {}, Guard(*this, [this](bool, const PopupData&) {
                                           Garden().SetIsFirst(false);
                                           BeginVisit();
                                       }));
    } else {
        BeginVisit();
    }
    // Called by hand too, so that the screen opens in the current theme.
    NotifyThemeChanged();
}

void FlowerScreen::BeginVisit() {
    Garden().ShowUnlockSeedPopup(0);
    FlowerStateChange();
}

void FlowerScreen::Hide(bool back, bool immediate) {
    Screen::Hide(back, immediate);
    showing = false;
    // Makes the next visit treat the flower as newly shown: it is drawn afresh, and growth gained
    // meanwhile raises no "+" label.
    shownFlower = nullptr;
    // A flower that was about to blossom does so at the next visit, not over another screen.
    Tween::KillAll(*view.gropUpValueContent);
    Garden().flowerStateChange.Unsubscribe(*this);
    Garden().btnStateChange.Unsubscribe(*this);
    Garden().redPointStateChange.Unsubscribe(*this);
    if (AdClientManager* ads = AdClientManager::Instance()) ads->HideBanner();
}

void FlowerScreen::NotifyThemeChanged() {
    if (!Garden().HasShowHome()) return;
    // Compared in lower case, so the theme's name matches in any capitals.
    const bool dark = Utilities::ToLower(Sudoku::ThemeManager::Instance()->ActiveTheme().name) == "black";
    view.flowerModeBg->SetColor(dark ? FlowerPot::DARK_BACKGROUND : Color::White());
    dark ? view.flowerPot->TurnDark() : view.flowerPot->TurnOn();
}

void FlowerScreen::OnUpdate() {
    // Nothing to count down unless ShowPlanting found no seed and set needUpdateSeedTime.
    if (!showing || !needUpdateSeedTime) return;
    const std::int64_t left = Utilities::TodayLeftTime();
    if (left <= 0) {
        Garden().CheckCanGetNewSeed();
        FlowerStateChange();
    }
    view.plantLan->SetText(CountdownText(left, false));
}

void FlowerScreen::FlowerStateChange() {
    const Flower* growing = Garden().GrowingFlower();
    // Stops a growth tween from an earlier redraw, whose end could otherwise collect or draw a
    // flower that is no longer current.
    Tween::KillAll(*view.gropUpValueContent);
    // Cleared for both states; ShowPlanting sets it again when there is no seed.
    needUpdateSeedTime = false;
    view.collectBtn->SetActive(false);
    view.plantingBtn->SetActive(!growing);
    view.plantDetailContainer->SetActive(!growing);
    view.boosterContainer->SetActive(growing);
    view.flowerGrowValContainer->GetNode().SetActive(growing);

    growing ? ShowGrowing(*growing) : ShowPlanting(Garden().GetQuictPlantingFlower());
    RefreshBtns();
    RefreshRp();
}

void FlowerScreen::ShowGrowing(const Flower& flower) {
    view.flowerGrowValContainer->ShowPool(Garden().GrowVal());
    ShowName(&flower);
    // The exchange stores the new flower while comparing the old one. A different flower is drawn
    // at once with a bounce; the same flower with more growth gets the gain label; an unchanged
    // one gets neither.
    if (std::exchange(shownFlower, &flower) != &flower) {
        view.flowerPot->SetFlower(flower, false);
        view.flowerPot->Bounce();
    } else if (flower.growVal > shownGrowth) {
        CelebrateGain(flower.growVal - shownGrowth);
    }
    shownGrowth = flower.growVal;

    // The bar starts at the flower's previous growth. Going from 590 to 600, it runs from 590/600
    // to 600/600 in 0.35 seconds, and only then does OnGrowthShown update the pot.
    const auto from = static_cast<float>(flower.oldGrowVal);
    ShowGrowth(from);
    Tween::Value(*view.gropUpValueContent, from, static_cast<float>(flower.growVal), GROWTH_SECONDS,
                 Bind(*this, &FlowerScreen::ShowGrowth))
        .OnComplete([this, &flower] { OnGrowthShown(flower); });
    Log::Info("gropUpValueTxt.text {}", view.gropUpValueTxt->GetText());
}

void FlowerScreen::ShowGrowth(float growth) {
    // Growth of 300 out of 600 sets the slider to 0.5. The tween passes fractions, which the text
    // rounds to whole points.
    view.gropUpValueContent->SetValue(growth / FlowerConst::FLOWER_MAX_VALUE);
    view.gropUpValueTxt->SetText(fmt::format("{:.0f}/{}", growth, FlowerConst::FLOWER_MAX_VALUE));
}

// Waits for the bar, so the plant changes its look after the growth has been seen. The flower is
// held by reference and must live until the tween ends or is killed.
void FlowerScreen::OnGrowthShown(const Flower& flower) {
    view.flowerPot->SetFlower(flower, false);
    if (!flower.IsFullyGrown()) return;
    // A full-grown flower swaps the boosters for its name and meaning, and is then collected
    // without a tap.
    view.collectBtn->SetActive(true);
    view.plantDetailContainer->SetActive(true);
    view.boosterContainer->SetActive(false);
    view.plantLan->SetText(flower.GetLanguage());
    CollectPlant();
}

void FlowerScreen::CelebrateGain(int gain) {
    view.flowerPot->Bounce();
    view.gainTxt->SetText(fmt::format("+{}", gain));
    Node& label = *view.gainTxt->GetNode().Parent();
    // Two gains in quick succession share one label, so the first animation must stop before the
    // second moves it.
    Tween::KillAll(label);
    Tween::Value(label, 0, 1, GAIN_SECONDS, [&label](float share) {
        // Rises fast and fades late: halfway through, the label has climbed 0.875 of 130, about
        // 114, and its alpha is still 0.875. The tween itself is linear, since each curve is
        // applied here.
        label.SetY(GAIN_RISE * Ease::OutCubic(share)).Group().SetAlpha(1 - Ease::InCubic(share));
    }).SetEase(Ease::Linear);
}

void FlowerScreen::ShowPlanting(const Flower* seed) {
    // Forgets the last flower, so that the next one planted is drawn as new instead of compared
    // with old growth.
    shownFlower = nullptr;
    needUpdateSeedTime = !seed;
    view.plantingBtn->SetInteractable(seed);
    ShowName(seed);
    if (seed) {
        view.flowerPot->SetFlower(*seed, false);
        // One text field serves both cases: the seed's meaning, or the countdown when there is no
        // seed.
        view.plantLan->SetText(seed->GetLanguage());
    } else {
        view.flowerPot->NoPlant();
        view.plantLan->SetText(CountdownText(Garden().GetLeftTime(), true));
    }
}

void FlowerScreen::ShowName(const Flower* flower) {
    view.plantName->SetText(flower ? flower->GetNameWithColor() : "");
    view.gardenTitle->SetActive(!flower);
    view.noSeedTxt->SetActive(!flower);
}

void FlowerScreen::RefreshBtns() {
    // A free booster is of use only to a growing flower, so with an empty pot the manager is not
    // asked and the shortcut stays hidden.
    const FlowerBooster* freeBooster = Garden().GrowingFlower() ? Garden().GenPerDayFreeBooster() : nullptr;
    view.fquBtn->GetNode().SetActive(freeBooster);
    if (freeBooster) view.fquBtn->ShowButton(freeBooster->boosterType);
    for (FlowerBoosterButton* button : view.flowerBoosterButtons) button->FreshButton();
}

void FlowerScreen::RefreshRp() {
    // One answer lights both the planting and the seed list dots, so the two cannot disagree.
    const bool canPlant = Garden().HasSeedCanPlanting();
    view.PlantBtnRP->SetActive(canPlant);
    view.SeedListBtnRP->SetActive(canPlant);
    view.ImgsBtnRP->SetActive(Garden().HasNewFlower() || Garden().HasFlowerBoossomCanReward());
    view.dailyBtnRP->SetActive(FlowerTaskManager::Instance()->HasCompleteNewTask());
}

void FlowerScreen::QuickPlanting() {
    // Asks for the seed again at the tap rather than keeping the one drawn; with none, the tap
    // does nothing.
    if (Flower* seed = Garden().GetQuictPlantingFlower()) Garden().PlantingFlower(*seed);
}

void FlowerScreen::CollectPlant() {
    Garden().CollectPlant();
}

void FlowerScreen::DelayShowBanner() {
    if (AdClientManager* ads = AdClientManager::Instance()) ads->ShowBanner();
}
