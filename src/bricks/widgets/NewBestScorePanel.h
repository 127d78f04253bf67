#pragma once

#include "bricks/select/AdHooks.h"
#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

class NumberedBrick;

/// Announces a new best brick between its half and its double, over an interstitial that it hears the end of.
class NewBestScorePanel final : public Component, public AdShowListener {
public:
    /// The placement of the interstitial that comes with the panel.
    static constexpr const char* INTERSTITIAL_PLACEMENT = "Interstitial_Android";

    struct View {
        NumberedBrick* preNumBrick = nullptr;
        NumberedBrick* newNumBrick = nullptr;
        NumberedBrick* nextNumBrick = nullptr;
        Button* confirmButton = nullptr;
    };

    explicit NewBestScorePanel(View view) : view(view) {}

    /// What the confirm button does: the game controller hides the panel and goes on.
    Action closeAction;

    void OnConfirm();
    void SetConfirmAction(Action action) { closeAction = std::move(action); }
    void ShowNewBrick(int number);
    void Hide();

private:
    void OnCreate() override;

    View view;
};

}  // namespace Pellorin::Bricks
