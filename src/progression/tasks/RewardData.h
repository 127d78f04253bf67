#pragma once

/// A reward in one of the two currencies.
struct RewardData {
    enum class RewardType { Hints, AutoNotes };

    RewardType rewardType = RewardType::Hints;
    int RewardNum = 0;
};
