#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class ToastAnchor;

/// Slides short messages into view, one after another.
class Toast final : public Component {
public:
    enum class ToastType { WarningText, Achievement, DailyTask, Avatar };

    struct View {
        /// One for each `ToastType`.
        std::vector<Sprite> toastIcons;
        Text* msgContent = nullptr;
        Image* msgBox = nullptr;
        Image* toastIcon = nullptr;
        /// The toast's parent, which finds it a place. Without one, the toast comes in from the parent's upper edge.
        ToastAnchor* anchor = nullptr;
    };

    /// The node's vertical positions, for a toast that comes in from above. One from below takes them negated.
    static constexpr float SHOWN_Y = -320;
    static constexpr float HIDDEN_Y = 150;

    explicit Toast(View view) : view(std::move(view)) {}
    /// Null in a scene without a toast.
    static Toast* Instance();

    /// Shows the message now, or after those that came before it.
    void ShowToast(std::string msg, ToastType toastType);
    /// Takes back a message that no longer holds: it leaves the queue, or, when it shows, goes at once.
    void Withdraw(const std::string& msg);
    bool Showing() const { return showing; }

private:
    struct ToastData {
        std::string msg;
        ToastType toastType;
    };

    void OnAttach() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void Settle();
    /// From where it is to where it rests.
    void SlideIn();
    /// Moves a toast that is showing to a place that suits what has opened under it.
    void MoveAside();
    void HideToast();
    void Finished(Node& node);
    void CheckMessages();

    View view;
    std::deque<ToastData> msgs;
    /// The message that shows or is leaving.
    std::string shown;
    bool showing = false;
    bool leaving = false;
    /// 1 for a toast that comes in from above, -1 from below.
    float side = 1;
};
