#pragma once

#include <queue>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// Slides short messages in from the top, one after another.
class Toast final : public Component {
public:
    enum class ToastType { WarningText, Achievement, DailyTask, Avatar };

    struct View {
        /// One for each `ToastType`.
        std::vector<Sprite> toastIcons;
        Text* msgContent = nullptr;
        Image* msgBox = nullptr;
        Image* toastIcon = nullptr;
    };

    /// The node's vertical positions.
    static constexpr float SHOWN_Y = -320;
    static constexpr float HIDDEN_Y = 150;

    explicit Toast(View view) : view(std::move(view)) {}
    /// Null in a scene without a toast.
    static Toast* Instance();

    /// Shows the message now, or after those that came before it.
    void ShowToast(std::string msg, ToastType toastType);
    bool Showing() const { return showing; }

private:
    struct ToastData {
        std::string msg;
        ToastType toastType;
    };

    void OnAttach() override;
    void OnFirstFrame() override;

    void HideToast();
    void Finished(Node& node);
    void CheckMessages();

    View view;
    std::queue<ToastData> msgs;
    bool showing = false;
};
