#pragma once

#include "engine/Color.h"
#include "engine/ui/PointerHandler.h"

namespace Pellorin {

/// A slide switch: off with its knob at the left end of the track, on at the right end.
class ToggleSlider : public PointerHandler {
public:
    struct View {
        /// Applied at the first frame unless a value was set before.
        bool defaultIsOn = true;
        /// The knob, anchored to the middle of the track.
        Node* handle = nullptr;
        /// The track: the knob's centre travels from one end of it to the other.
        Node* handleSlideArea = nullptr;
        /// The seconds that the knob's move takes.
        float handleAnimSpeed = 0;
        bool handleFollowsMouse = false;
        /// Optional, as are the texts and the images.
        Graphic* handleColorGraphic = nullptr;
        Color handleOnColor{};
        Color handleOffColor{};
        Text* onText = nullptr;
        Text* offText = nullptr;
        Image* onImage = nullptr;
        Image* offImage = nullptr;
    };

    explicit ToggleSlider(View view) : view(view) {}

    /// Called by every `SetToggle`, whether or not the value changed.
    std::function<void(bool)> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetToggle(bool on, bool animate);
    void Toggle() { SetToggle(!isOn, true); }
    /// For a change of theme.
    void SetHandleColors(Color onColor, Color offColor);

    bool TakesDrag(Vec2 /*direction*/) const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { FollowPointer(event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel() override;

protected:
    void OnFirstFrame() override;
    void OnDisable() override { OnPointerCancel(); }
    void OnResized() override;

private:
    float TrackWidth() const;
    void FollowPointer(const PointerEvent& event);
    void SendHandleHome(bool animate);
    /// 0 is the off end of the track and 1 the on end.
    void PlaceHandle(float share);

    View view;
    float handleShare = 0;
    bool isOn = false;
    bool isHandleMoving = false;
    bool toggleHasBeenSet = false;
};

/// Makes all of the knob touchable. Its presses and drags go to the switch, never to what lies beneath.
class ToggleSliderHandle final : public PointerHandler {
public:
    bool TakesPresses() const override { return false; }
};

}  // namespace Pellorin
