#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/widgets/ScrollMotion.h"

inline namespace engine {

enum class Axis { Horizontal, Vertical };

/// Makes its node a window on a larger child, which the finger and the wheel move.
class ScrollView : public PointerHandler {
public:
    struct View {
        /// Anchor and pivot on the upper edge (the left one when horizontal), as `DockTop` leaves them. Others may
        /// move it too: the view gives way, and brings it back into range when they have finished.
        Node* content = nullptr;
        Axis axis = Axis::Vertical;
    };

    explicit ScrollView(View view) : view(view) {}

    Event<> onScrolled;

    Node& Content() const { return *view.content; }
    /// How far the content has moved from its start. Out of range while it is pulled beyond an end.
    float Offset() const;
    /// 0 when everything fits.
    float MaxOffset() const;
    /// Jumps to the nearest offset in range.
    void SetOffset(float offset);
    void ScrollToTop();
    /// Jumps by the least that shows the whole of a node of the content, or else its start.
    void Reveal(Node& item);
    void StopMovement();
    /// When false, the finger and the wheel do nothing.
    void SetEnabled(bool value);

    bool TakesPresses() const override { return false; }
    bool TakesDrag(Vec2 direction) const override;
    bool InterceptsPress() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { motion.Release(); }
    bool OnWheel(float notches) override;

protected:
    void OnAttach() override;
    void OnDisable() override;
    void OnResized() override;

private:
    void OnUpdate() override;

    bool CanScroll() const { return answersInput && MaxOffset() > 0; }
    float Length(Vec2 size) const { return view.axis == Axis::Vertical ? size.y : size.x; }
    /// How much of a movement makes the offset grow.
    float Along(Vec2 movement) const { return view.axis == Axis::Vertical ? movement.y : -movement.x; }
    float FingerOf(const PointerEvent& event) const;
    void JumpTo(float offset);
    void Show(float offset);

    View view;
    ScrollMotion motion;
    /// The offset that `onScrolled` last announced. When the content is elsewhere, somebody else has moved it.
    float shownOffset = 0;
    bool answersInput = true;
};

}  // namespace engine
