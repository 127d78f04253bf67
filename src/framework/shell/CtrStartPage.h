#pragma once

#include "engine/scene/Component.h"

/// The launch page: fades the app's icon in and out, then loads "Main".
class CtrStartPage final : public Component {
public:
    struct View {
        CanvasGroup* canvasGroup = nullptr;
        Image* gameIcon = nullptr;
        Image* gameIconKiller = nullptr;
    };

    explicit CtrStartPage(View view) : view(view) {}

private:
    void OnFirstFrame() override;
    Routine FadeCo();

    View view;
};
