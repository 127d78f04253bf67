#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "framework/Edition.h"

/// Gives two images the pictures of the running edition.
class ShareImageChioce final : public Component {
public:
    struct View {
        /// Takes its picture's own size.
        Image* img1 = nullptr;
        Image* img2 = nullptr;
        /// The main edition's picture, then the Killer edition's.
        std::array<Sprite, 2> img1Sprites{};
        std::array<Sprite, 2> img2Sprites{};
    };

    explicit ShareImageChioce(View view) : view(std::move(view)) {}

private:
    void OnFirstFrame() override {
        const std::size_t edition = IsKillerEdition() ? 1 : 0;
        view.img1->SetSprite(view.img1Sprites[edition]);
        view.img2->SetSprite(view.img2Sprites[edition]);
        view.img1->SetNativeSize();
    }

    View view;
};
