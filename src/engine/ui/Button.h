#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"

inline namespace engine {

/// Makes its node's rectangle tappable. How it looks is up to whoever listens to `onStateChanged`.
class Button : public PointerHandler {
public:
    Event<> onClick;
    /// It was pressed, let go, enabled or disabled.
    Event<> onStateChanged;

    bool IsPressed() const { return pressed; }
    bool IsInteractable() const override { return interactable; }
    void SetInteractable(bool value);
    /// Of the button's node.
    void SetActive(bool active);

    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerCancel() override { SetPressed(false); }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool value);

    bool interactable = true;
    bool pressed = false;
};

}  // namespace engine
