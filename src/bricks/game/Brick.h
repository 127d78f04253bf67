#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

/// An element of the grid, such as a column strip.
class Brick : public Component {
public:
    struct View {
        /// The brick's picture.
        Image* sprite = nullptr;
    };

    explicit Brick(View view) : view(view) {}

    Event<Brick&> PointerClick;

    Image* Sprite() const { return view.sprite; }
    /// Raises `PointerClick`; nothing in the game listens.
    virtual void OnPointerClick() { PointerClick.Raise(*this); }

private:
    View view;
};

}  // namespace Pellorin::Bricks
