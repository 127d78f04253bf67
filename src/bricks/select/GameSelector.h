#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "bricks/state/GamePreset.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Pellorin::Bricks {

class BaseGameController;
class MonetizeButton;
class PriceLabel;

/// The switcher of the scene "Game": it makes the game of the chosen preset, pages between presets, shows the lock
/// of a locked one, sizes the field for what is shown over it, and leads back to the puzzle app.
class GameSelector final : public Component {
public:
    /// The field's three layouts, as triggers of its animator.
    static constexpr std::string_view BigField = "BigAndroid";
    static constexpr std::string_view MiddleField = "MiddleAndroid";
    static constexpr std::string_view SmallField = "SmallAndroid";
    /// Where the option toggles stand over the field's lower edge: full size, and minimised.
    static constexpr float TOGGLE_X = 370;
    static constexpr float TOGGLE_Y = 250;
    static constexpr float MINIMIZED_TOGGLE_Y = 725;

    /// Makes a preset's game under the parent.
    using GameTemplate = std::function<BaseGameController&(const GamePreset& preset, Node& parent)>;

    struct View {
        std::vector<GamePreset> gamePresets;
        GameTemplate gameTemplate;
        /// Where the game is made.
        Node* gameParent = nullptr;
        Node* navigation = nullptr;
        Node* fieldBlocker = nullptr;
        Button* next = nullptr;
        Button* previous = nullptr;
        std::vector<Toggle*> toggles;
        Node* restartButton = nullptr;
        /// A game that is over cannot be paused.
        Button* pauseButton = nullptr;
        PriceLabel* priceLabel = nullptr;
        MonetizeButton* monetizeButton = nullptr;
        Node* gameOver = nullptr;
        /// Names the shown preset; may be absent.
        Text* title = nullptr;
    };

    explicit GameSelector(View view);

    int CurrentGameIndex() const { return currentGameIndex; }
    BaseGameController* CurrentGame() const { return currentGame.Get(); }
    bool IsCurrentLocked() const;

    void Quit();
    void UpdateCurrentGame();
    void OnNextClick();
    void OnPreviousClick();
    void OnGamePurchased();
    void OnGameOver();
    void MinimizeCurrentGame(bool value);
    void MaximizeCurrentGame();
    void ResetTriggers();

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// A new size of the screen gets a field made for it.
    void OnResized() override;
    void PlaceToggles(float y);
    void SetFieldLayout(std::string_view trigger);

    View view;
    int currentGameIndex = 0;
    Handle<BaseGameController> currentGame;
    Vec2 canvasSize;
};

}  // namespace Pellorin::Bricks
