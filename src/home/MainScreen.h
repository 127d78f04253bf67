#pragma once

#include "framework/localization/ILocalizationHandler.h"
#include "framework/screen/Screen.h"
#include "framework/theme/IThemeBehaviour.h"

class FlowerPot;
class HomeDailyButton;

namespace Pellorin::Sudoku {

class AchievementData;

/// The home screen: the ways into every game and the garden, and whatever waits for the player on coming back.
class MainScreen final : public Screen, public IThemeBehaviour, public ILocalizationHandler {
public:
    struct View {
        Node* continueButton = nullptr;
        Text* continueTimeText = nullptr;
        /// The new-game button in its two looks: alone it is the main action, under Continue the second one.
        Node* loneNewGameButton = nullptr;
        Node* secondNewGameButton = nullptr;
        HomeDailyButton* dailyBtn = nullptr;
        /// Its parent is the button.
        Text* almostDoneAchievement = nullptr;
        Node* moreGameBtn = nullptr;
        Node* killerGameBtn = nullptr;
        Node* giftRedPoint = nullptr;
        Node* removeAdsButton = nullptr;

        /// The daily card and the small garden card beside it, or else the shown flower in place of both.
        Node* dailyBigButtion = nullptr;
        Node* gardenTeaser = nullptr;
        Node* flowerBigButtion = nullptr;
        FlowerPot* flowerPot = nullptr;
        Image* flowerModeBg = nullptr;
        Node* flowerRedPoint = nullptr;
        ParticleEffect* flowerGrowValParticle = nullptr;
        /// Its parent is the bubble that rises.
        Text* flowerGrowValAddNumTxt = nullptr;
    };

    explicit MainScreen(View view) : view(view) {}

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void NotifyThemeChanged() override;
    void Handle() override;

    /// Plays the effect for the growth that puzzles have earned since the last visit, and goes on with `ParticleEnd`.
    void OnShowFlowerAtHome();
    void ParticleEnd();
    void FlowerStateChange();

    void GotoBricks();
    void ShowAlmostDoneAchi();
    void ShowDailyGift();
    void ShowRemoveAds();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void RefreshContinue();
    void RefreshAlmostDoneAchievement();
    void RefreshOffers();
    void ShowOffer(std::string_view popupId);
    void OfferRating();
    void Greet();
    void ShowEarnedGrowth(int growth);

    View view;
    AchievementData* almostDoneAchievementData = nullptr;
    bool showing = false;
};

}  // namespace Pellorin::Sudoku
