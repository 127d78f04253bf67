#pragma once

#include <array>
#include <vector>

#include "engine/Color.h"
#include "engine/Fwd.h"
#include "engine/scene/Component.h"

/// One gift on the bar.
struct DailyTaskRewarPoint {
    void ShowOpenGift() const;
    void ShowCloseGift() const;

    Image* point = nullptr;
    Node* openGift = nullptr;
    Node* closeGift = nullptr;
    /// The point's colour once it is reached.
    Color color;
};

/// Shows the count of today's finished puzzles as a bar past six gifts.
class DailyTaskRewardBar final : public Component {
public:
    /// The fill at each of `DailyTaskManager::GIFT_POINTS`.
    static constexpr std::array contentPersents{0.042f, 0.217f, 0.4f, 0.635f, 0.851f, 1.f};

    struct View {
        std::vector<DailyTaskRewarPoint> dailyTaskRewarPoints;
        Image* barContent = nullptr;
    };

    explicit DailyTaskRewardBar(View view) : view(std::move(view)) {}

    static float FillFor(int completedNum);

private:
    void OnUpdate() override;

    View view;
};
