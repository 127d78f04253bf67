#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"

inline namespace engine {

/// Shows a value within a range, from left to right. Unless it is interactable it is only a gauge, and touches go to
/// whatever is round it.
class Slider : public PointerHandler {
public:
    struct View {
        /// Spans the value's share of its parent's width.
        Node* fill = nullptr;
        /// Optional. Stands at the value's share of its parent's width.
        Node* handle = nullptr;
        float minValue = 0;
        float maxValue = 1;
        float value = 0;
        bool interactable = true;
    };

    explicit Slider(View view) : view(view) {}

    /// Raised only for a change.
    Event<float> onValueChanged;

    float Value() const { return view.value; }
    /// Kept within the range.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1; 0 when the range is empty.
    float NormalizedValue() const;
    float MinValue() const { return view.minValue; }
    float MaxValue() const { return view.maxValue; }
    void SetRange(float minValue, float maxValue);
    void SetMaxValue(float maxValue) { SetRange(view.minValue, maxValue); }
    void SetInteractable(bool value);

    bool IsInteractable() const override { return view.interactable; }
    bool TakesPresses() const override { return view.interactable; }
    bool TakesDrag(Vec2 /*direction*/) const override { return view.interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnAttach() override;

private:
    View view;
};

}  // namespace engine
