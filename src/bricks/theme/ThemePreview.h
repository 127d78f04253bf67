#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Pellorin::Bricks {

struct ThemePreset;

/// One theme in the theme panel: sample bricks on the theme's field, what is left to pay, and a check mark on the
/// active one.
class ThemePreview final : public Component {
public:
    struct View {
        Button* button = nullptr;
        std::vector<Image*> bricks;
        std::vector<Image*> background;
        Text* price = nullptr;
        Image* ads = nullptr;
        /// Shown beside the price of a theme that costs coins.
        Node* coins = nullptr;
        std::vector<Node*> checkMarks;
    };

    explicit ThemePreview(View view) : view(std::move(view)) {}

    Event<ThemePreview&> Click;

    const std::shared_ptr<const ThemePreset>& Theme() const { return theme; }
    void SetTheme(std::shared_ptr<const ThemePreset> value);
    void UpdateTheme();

private:
    void OnCreate() override;
    void OnEnable() override { UpdateTheme(); }
    void OnDestroy() override;

    View view;
    std::shared_ptr<const ThemePreset> theme;
};

}  // namespace Pellorin::Bricks
