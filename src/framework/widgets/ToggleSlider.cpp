/*
 * Keeps a switch's value apart from where its knob is drawn. The value changes in one method,
 * which tells the listener and sends the knob to its end, while the knob's share of the track
 * drives its position, colour, texts and images together. The two can disagree during a drag or an
 * animation.
 */
#include "framework/widgets/ToggleSlider.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Pellorin {

void ToggleSlider::OnFirstFrame() {
    if (!toggleHasBeenSet) SetToggle(view.defaultIsOn, false);
}

void ToggleSlider::OnResized() {
    // The knob's offset is a share of the track's width, so a new width needs a new offset.
    PlaceHandle(handleShare);
}

void ToggleSlider::SetToggle(bool on, bool animate) {
    toggleHasBeenSet = true;
    isOn = on;
    // The value is stored before this call, so a listener that asks `IsOn` gets the new one.
    if (OnValueChanged) OnValueChanged(on);
    SendHandleHome(animate);
}

void ToggleSlider::SetHandleColors(Color onColor, Color offColor) {
    view.handleOnColor = onColor;
    view.handleOffColor = offColor;
    PlaceHandle(handleShare);
}

void ToggleSlider::OnPointerDown(const PointerEvent& event) {
    isHandleMoving = true;
    FollowPointer(event);
}

void ToggleSlider::OnPointerUp(const PointerEvent& event) {
    // Cleared first, so that the release is judged by its side of the middle instead of dragging
    // the knob.
    isHandleMoving = false;
    FollowPointer(event);
}

void ToggleSlider::OnPointerCancel() {
    // Without a press under way this does nothing, which matters because disabling the switch
    // comes through here too.
    if (std::exchange(isHandleMoving, false)) SendHandleHome(false);
}

float ToggleSlider::TrackWidth() const {
    return view.handleSlideArea->Size().x;
}

void ToggleSlider::FollowPointer(const PointerEvent& event) {
    const Node& track = *view.handleSlideArea;
    const float fromMiddle = track.FromCanvas(event.position).x - track.LocalRect().Center().x;
    if (isHandleMoving && view.handleFollowsMouse) {
        Tween::KillAll(*this);
        // A track without width would mean dividing by zero. On a track of 200, a pointer 50 right
        // of the middle gives 0.75.
        if (TrackWidth() > 0) PlaceHandle(Clamp01(fromMiddle / TrackWidth() + 0.5f));
    } else if (const bool on = fromMiddle > 0; on != isOn) {
        // Reached on release, and during a press when the knob does not follow the pointer. The
        // value then flips as soon as the pointer crosses the middle.
        SetToggle(on, true);
    }
}

void ToggleSlider::SendHandleHome(bool animate) {
    const float home = isOn ? 1 : 0;
    Tween::KillAll(*this);
    if (!animate || view.handleAnimSpeed <= 0) return PlaceHandle(home);
    // Starts from the present share, so a move that is interrupted turns back from where the knob
    // is.
    Tween::Value(*this, handleShare, home, view.handleAnimSpeed, [this](float share) {
        PlaceHandle(share);
    }).SetEase(Ease::OutCubic);
}

void ToggleSlider::PlaceHandle(float share) {
    handleShare = share;
    view.handle->SetPosition({(share - 0.5f) * TrackWidth(), 0});
    if (view.handleColorGraphic)
        view.handleColorGraphic->SetColor(Lerp(view.handleOffColor, view.handleOnColor, share));
    if (view.onText && view.offText) {
        view.onText->SetAlpha(share);
        view.offText->SetAlpha(1 - share);
    }
    if (view.onImage && view.offImage) {
        // The texts fade into each other, but the images appear just at the exact ends, and both
        // are hidden in between.
        view.onImage->SetActive(share == 1);
        view.offImage->SetActive(share == 0);
    }
}

}  // namespace Pellorin
