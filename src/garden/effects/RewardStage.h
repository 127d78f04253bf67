#pragma once

#include "engine/Fwd.h"

/// Around the prizes of a reward popup: what the player has, where the prizes land, and the light behind them.
struct RewardStage {
    Text* hintsNum = nullptr;
    Text* autoNoteNum = nullptr;
    Node* hintAreaImg = nullptr;
    Node* autoAreaImg = nullptr;
    /// Where garden prizes land.
    Node* flowerBoosterArea = nullptr;
    /// The parent of the copies that fly.
    Node* parentOfAminObjs = nullptr;
    Node* giftGo = nullptr;

    /// The player's hints and auto-notes, as they are now.
    void ShowAmounts() const;
};
