/*
 * Holds one tab's widgets, its two label colours and the action for a tap. The owner gives the
 * action and calls `Selected` or `UnSelected`; the tab itself keeps no selected state.
 */
#pragma once

#include <functional>

#include "engine/Color.h"
#include "engine/scene/Component.h"

/// One tab of the `BottomBar`.
class TabButton final : public Component {
public:
    struct View {
        Text* buttonLabel = nullptr;
        Button* buttonImage = nullptr;
        /// Its position among the bar's tabs.
        int buttonIndex = 0;
        Node* selecteImg = nullptr;
        Image* normalImg = nullptr;
    };

    static constexpr Color SELECTED_COLOR = Color::Bytes(81, 154, 240);
    static constexpr Color UNSELECTED_COLOR = Color::Bytes(192, 219, 253);

    explicit TabButton(View view) : view(view) {}

    void Selected() { ShowSelected(true); }
    void UnSelected() { ShowSelected(false); }
    void OnClick();
    // Holds one action at a time: a second call replaces the first, and an empty action makes taps
    // do nothing.
    void AddClickEvent(std::function<void(int index)> action) { tabButtonCall = std::move(action); }

private:
    void OnFirstFrame() override;
    void ShowSelected(bool selected);

    View view;
    std::function<void(int index)> tabButtonCall;
};
