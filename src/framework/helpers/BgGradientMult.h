#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

enum class GradientType { None, Vertical, Horizontal, Diagonal };

struct GradientColorNode {
    float ratio = 0;
    Color color{};
};

/// Paints the image on its own node with a screen-sized gradient. The keys 1 to 4 try out the types.
class BgGradientMult final : public Component {
public:
    struct View {
        GradientType gradientType = GradientType::Vertical;
        /// The way from each node's colour to the next one's.
        Curve gradientCurve = Ease::Smooth;
        /// By increasing ratio, which runs from the bottom and from the left.
        std::vector<GradientColorNode> gradientColorNodeList{{0, Color::White()}, {1, Color::Black()}};
    };

    explicit BgGradientMult(View view) : view(std::move(view)) {}

    void SetGradientColor();
    /// White at and beyond the last node.
    Color GetColorByCurve(float ratio) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override { SetGradientColor(); }
    void OnUpdate() override;

    /// Both shares run from 0 to 1.
    Color ColorAt(float across, float up) const;

    View view;
    Handle<Image> bgImage;
};
