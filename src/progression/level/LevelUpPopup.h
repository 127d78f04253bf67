#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/popup/Popup.h"

namespace Pellorin::Sudoku {

/// Celebrates a gained level, commits it, and pays its reward.
class LevelUpPopup final : public Popup {
public:
    struct AbilityRow {
        Node* row = nullptr;
        Text* gain = nullptr;
    };

    struct View {
        Node* content = nullptr;
        Text* levelTxt = nullptr;
        /// The list of the rows.
        Node* arrb = nullptr;
        /// By `AbilityType`.
        std::array<AbilityRow, 5> abilityRows{};
        /// The player's hints and auto-notes, and the chips that they stand in.
        Text* hintTxt = nullptr;
        Text* autoTxt = nullptr;
        Node* hintAreaImg = nullptr;
        Node* autoAreaImg = nullptr;
        /// Holds the reward's picture and its two buttons.
        Node* TapButton = nullptr;
        Image* rewardImg = nullptr;
        Text* btnX2Txt = nullptr;
        Text* btnTxt = nullptr;
    };

    explicit LevelUpPopup(View view) : view(view) {}

    /// Commits the level, and reveals what the abilities gained and then the reward.
    void ShowArrb();
    void Collect();
    /// Plays an ad for the larger reward. Without the ad, the plain one is paid.
    void Collectx3();

    /// Whether this level pays in auto-notes rather than hints.
    static bool IsAuto();
    static std::string GetRewardId();
    static std::string GetBtnString();
    void HideAnimStatus();
    Node& GetTargetTransform() const { return IsAuto() ? *view.autoAreaImg : *view.hintAreaImg; }
    void OnRewardAdLoaded() {}

private:
    enum class Reward { Unavailable, Offered, AwaitingAd };

    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;

    Routine CountLevelUp();
    Routine Reveal(std::vector<Node*> rows);
    void ShowWallet();
    void OfferReward();
    void PayPlainReward();
    void PayAdReward();
    void Pay(int amount);

    View view;
    Reward reward = Reward::Unavailable;
};

}  // namespace Pellorin::Sudoku
