/*
 * Flies a temporary copy of a picture across the canvas, leaving the original untouched.
 */
#include "garden/effects/RewardFlight.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void FlyCopy(const Node& image, Node& layer, const Node& target, Action onLanded, float scale) {
    constexpr float FLIGHT_SECONDS = 1.35f;
    Node& copy = layer.AddChild("flying_reward");
    // Without `IgnoreLayout` a layout on the layer could move the copy from its starting place.
    copy.IgnoreLayout().Place(Anchor::Center, {}, image.Size()).SetCanvasPosition(image.CanvasRect().Center());
    copy.SetScale(scale).Add<Image>(Picture{.sprite = image.Get<Image>()->GetSprite()});
    Tween::MoveOnCanvas(copy, target.CanvasRect().Center(), FLIGHT_SECONDS)
        .SetEase(Ease::InBack)
        .OnComplete([&copy, onLanded = std::move(onLanded)] {
            // The copy goes first, so `onLanded` may close the popup around it.
            copy.Destroy();
            if (onLanded) onLanded();
        });
}
