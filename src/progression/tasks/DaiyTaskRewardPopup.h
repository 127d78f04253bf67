#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "framework/popup/Popup.h"

/// Pays a finished task: one unit, or three after an ad. In-data: the currency's id.
class DaiyTaskRewardPopup final : public Pellorin::Popup {
public:
    static constexpr char ID[] = "daily_task_reward_popup";
    /// From the centre of an amount's area to its picture, where the reward lands.
    static constexpr Vec2 LANDING_OFFSET{-88, 10};
    static constexpr float LANDED_SCALE = 0.5f;

    struct View {
        /// The offer of three, which holds `rewardBtn`.
        Node* rewardAdButton = nullptr;
        Node* rewardBtn = nullptr;
        Node* noThxBtn = nullptr;
        Text* hintsNum = nullptr;
        Text* autoNoteNum = nullptr;
        /// The light behind the reward.
        Node* hintLightImg = nullptr;
        /// The areas of the two amounts, and the place from which the reward flies to one. All three have the same
        /// parent and anchor.
        Node* hintAreaImg = nullptr;
        Node* autoAreaImg = nullptr;
        Node* rtImg = nullptr;
        Text* freeHintsTxt = nullptr;
        Image* giftImg = nullptr;
        Sprite hintSprite;
        Sprite autoNoteSprite;
    };

    explicit DaiyTaskRewardPopup(View view) : view(std::move(view)) {}

    void Collect();
    void Collectx3();

private:
    void OnShowing(const Pellorin::PopupData& inData) override;
    void OnHiding() override;

    bool PaysHints() const;
    void ShowAmounts();
    void ShowChoice(bool shown);
    void PaySingle();
    void PayTriple();
    void Pay(int amount);
    void FlyIn();

    View view;
    std::string rewardType;
    /// Set by the first tap on either button, so that a second one cannot pay again.
    bool hasChosen = false;
    Handle<Node> flyingReward;
};
