#pragma once

#include "engine/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Pellorin::Sudoku {

/// A medal's picture: the achievement's emblem on the body of its tier.
struct MedalSprite {
    Sprite tier;
    Sprite emblem;
};

/// Shows a `MedalSprite`.
class MedalImage final : public Component {
public:
    struct View {
        Image* tier = nullptr;
        Image* emblem = nullptr;
    };

    explicit MedalImage(View view) : view(view) {}

    void SetSprite(const MedalSprite& sprite);
    void SetColor(Color color);

private:
    View view;
};

}  // namespace Pellorin::Sudoku
