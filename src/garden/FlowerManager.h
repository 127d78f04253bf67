#pragma once

#include "engine/Fwd.h"
#include "engine/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Event.h"
#include "framework/save/SaveableManager.h"
#include "garden/FlowerCollection.h"

class FlowerGrowValContainer;
class ParticleTargetHandler;

/// The garden's rules: the flower in the pot, the pool and the boosters that feed it, and the flower shown at home.
/// The flowers, seeds and rewards themselves are in its base, `FlowerCollection`.
class FlowerManager final : public Pellorin::SaveableManager<FlowerManager>, public FlowerCollection {
public:
    /// Filled in by the layouts of the garden and the home screen. Any of it may be missing.
    struct View {
        Handle<FlowerGrowValContainer> flowerGrowValContainer;
        /// Where collected pictures fly to, and the bursts that greet them there.
        Handle<Node> seedReciverTransform;
        Handle<Node> growReciverTransform;
        Handle<Node> reciverAtHomeTransform;
        Handle<ParticleTargetHandler> seedEnergySpread;
        Handle<ParticleTargetHandler> growEnergySpread;
        Handle<ParticleTargetHandler> HomeEnergySpread;
    };
    View view;

    /// The current flower, its growth, the fragments or the home flower have changed.
    Event<> flowerStateChange;
    /// A booster's stock or cool-down has changed.
    Event<> btnStateChange;
    Event<> redPointStateChange;
    /// After each tap on the pool.
    Event<> FlowerChangeNotify;
    void CallStateChange() { flowerStateChange.Raise(); }
    void CallBtnChange() { btnStateChange.Raise(); }
    void CallRpChange() { redPointStateChange.Raise(); }

    /// True from a start without a save file until the garden has been explained.
    bool IsFirst() const { return isFirst; }
    void SetIsFirst(bool value) { isFirst = value; }

    // The flower in the pot.
    /// From planting until its collect popup closes; null otherwise.
    Flower* CurFlower() const { return curFlower; }
    void SetCurFlower(Flower* flower);
    /// The current flower unless it has blossomed.
    Flower* GrowingFlower() const;
    /// Refuses with a toast while another flower grows.
    void PlantingFlower(Flower& flower);
    /// Makes the growing flower a blossom, and opens the collect popup.
    void CollectPlant();

    // The growth pool.
    int GrowVal() const { return growVal; }
    /// Rewards may lift the pool above its cap.
    void AddGrowVal(int gv);
    /// For a solved puzzle of that group. Also counted in `EarnedGrowth`.
    void AddGrowValAtGameScreen(std::string_view gameId);
    /// A tap on the pool, which moves some of it into the flower.
    void ClickDayFreeBooster();
    /// Whole seconds until the pool's next point; negative when points are due.
    std::int64_t UpdateGrowVal() const;
    void SetNewGrowValTime();

    // Boosters.
    FlowerBooster* GetBooster(BoosterType boosterType);
    /// Raises no event: the button does, when its effect has played.
    bool UseBooster(BoosterType boosterType);
    void AddBooster(int num, BoosterType boosterType);
    bool FreeBooster() const;
    /// No booster is handed out by the day.
    FlowerBooster* GenPerDayFreeBooster() { return nullptr; }

    // Fragments.
    void AddSeedFragments(int num, int flowerId);
    /// Draws an offer, adds its fragments and shows them. False, and nothing happens, while the player has no flower.
    bool PaySeedFragments(int num, Action onPopupClosed = {});
    /// Shows an offer whose fragments have been added. That popup turns duplicates into growth.
    static void ShowSeedCollectPopup(const FlowerSeed& offer, Action onPopupClosed = {});
    /// Unlocks the seeds that are due and shows them, after paying `collect` fragments if that is above 0.
    void ShowUnlockSeedPopup(int collect);
    void ShowDailyLoginRewardPopup();

    // What waits for the player.
    bool HasSeedCanPlanting() const;
    bool HasGrowValCanUse() const { return curFlower && !curFlower->GotIt && growVal > 0; }
    /// The red dot on the home screen. Cheap enough for every frame.
    bool MainScreenNeedShowRp() const;

    // The flower shown at home.
    /// Negative when there is none.
    int ShowFlowerId() const { return showFlowerId; }
    void SetShowFlowerId(int flowerId) { showFlowerId = flowerId; }
    bool HasShowHome() const { return showFlowerId >= 0; }
    void ShowAtHome(const Flower& flower);
    void HideAtHome();

    // Two countdowns, in seconds. Nothing is granted when they end.
    int GetLeftTime() const;
    double LeftTimeFreeBoosterTime() const;
    void FreshFreeDay();
    void CheckCanGetNewSeed() {}
    void GetNewSeed() {}

    // Pictures and effects.
    static Sprite GetLittlePlantSprite(const Flower& flower);
    static Sprite GetBigFlowerSprite(const Flower& flower);
    /// Each takes `go` over, flies it from a point of the canvas to its target, and destroys it.
    void PlayFragmentsAnim(Node& go, Vec2 position);
    void PlayGrowAnim(Node& go, Vec2 position);
    void PlayAnimAtHome(Node& go, Vec2 position);
    static void PerParticleEnd(ParticleTargetHandler& targetTemplate);

    std::string SaveId() const override { return "FlowerManager"; }
    Json Save() override;

private:
    static constexpr int NO_FLOWER = -1;

    void OnCreate() override;
    void OnUpdate() override { RefillPool(); }
    void LoadSaveData(bool exists, const Json& saveData) override;
    void LoadBoosters(const Json& records);

    void RefillPool();
    void SetGrowVal(int value);
    void Feed(Flower& flower, int growth);
    static void StartSeedCountdown();
    void FlyIn(Node& go, Vec2 position, Handle<Node> target, Handle<ParticleTargetHandler> spread);

    std::vector<FlowerBooster> flowerBoosters;
    FlowerBooster* perDayFreeBooster = nullptr;
    Flower* curFlower = nullptr;
    int growVal = 0;
    int showFlowerId = NO_FLOWER;
    bool isFirst = false;
};
