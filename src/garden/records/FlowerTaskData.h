#pragma once

#include <array>
#include <string_view>

enum class FlowerTaskConditionType { DailyChallenge, NormalSudoku, EasyMediumSudoku, HardExpertSudoku };

inline constexpr std::array<std::string_view, 4> FLOWER_TASK_CONDITION_NAMES{"DailyChallenge", "NormalSudoku",
                                                                             "EasyMediumSudoku", "HardExpertSudoku"};

constexpr std::string_view NameOf(FlowerTaskConditionType condition) {
    return FLOWER_TASK_CONDITION_NAMES.at(static_cast<std::size_t>(condition));
}

/// One of the garden's daily tasks, with today's progress.
struct FlowerTaskData {
    bool Completed() const { return curProgress >= conditionNum; }
    int LeftTime() const { return 10; }

    int taskId = 0;
    FlowerTaskConditionType conditionType = FlowerTaskConditionType::DailyChallenge;
    /// The wins that it takes.
    int conditionNum = 1;
    int curProgress = 0;
    /// The seed fragments that it pays.
    int rewardNum = 0;
    bool GotReward = false;
    int ExpiredDay = 0;
};
