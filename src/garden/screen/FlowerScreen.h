#pragma once

#include <vector>

#include "framework/helpers/GuiHandler.h"
#include "framework/screen/Screen.h"
#include "framework/theme/IThemeBehaviour.h"

struct Flower;
class FlowerBoosterButton;
class FlowerGrowValContainer;
class FlowerPot;
class FlowerQuickUseButton;

/// The garden: the pot, and either what feeds its flower or the next seed to plant. It follows the manager's events.
class FlowerScreen final : public Pellorin::Screen, public IThemeBehaviour {
public:
    struct View {
        Image* flowerModeBg = nullptr;
        FlowerPot* flowerPot = nullptr;
        Text* plantName = nullptr;
        /// Stands in for the name while the pot is empty.
        Text* gardenTitle = nullptr;

        /// For a seed or a blossom.
        Node* plantDetailContainer = nullptr;
        Text* plantLan = nullptr;
        /// Says how to come by a seed, while there is none to plant.
        Text* noSeedTxt = nullptr;
        Button* plantingBtn = nullptr;
        Button* collectBtn = nullptr;

        /// For a growing flower.
        Node* boosterContainer = nullptr;
        Slider* gropUpValueContent = nullptr;
        Text* gropUpValueTxt = nullptr;
        /// The "+10" that rises beside the plant.
        Text* gainTxt = nullptr;
        FlowerGrowValContainer* flowerGrowValContainer = nullptr;
        std::vector<FlowerBoosterButton*> flowerBoosterButtons;
        FlowerQuickUseButton* fquBtn = nullptr;

        Node* PlantBtnRP = nullptr;
        Node* SeedListBtnRP = nullptr;
        Node* ImgsBtnRP = nullptr;
        Node* dailyBtnRP = nullptr;
    };

    explicit FlowerScreen(View view) : view(std::move(view)) {}

    void Show(bool back, bool immediate) override;
    void Hide(bool back, bool immediate) override;
    void NotifyThemeChanged() override;

    void FlowerStateChange();
    void RefreshBtns();
    void RefreshRp();

    void QuickPlanting();
    void CollectPlant();
    void DelayShowBanner();

private:
    void OnUpdate() override;
    void BeginVisit();

    void ShowGrowing(const Flower& flower);
    void ShowGrowth(float growth);
    void OnGrowthShown(const Flower& flower);
    void CelebrateGain(int gain);
    void ShowPlanting(const Flower* seed);
    void ShowName(const Flower* flower);

    View view;
    bool showing = false;
    /// The countdown in the place of a seed's meaning runs.
    bool needUpdateSeedTime = false;
    /// The flower that the player last saw growing, and its growth then.
    const Flower* shownFlower = nullptr;
    int shownGrowth = 0;
};

// Components that mark a node and do nothing.
class FlowerItem final : public Component {};
class FlowerDataMoniHandler final : public GuiHandler {};
