#pragma once

#include "engine/scene/Component.h"

namespace Pellorin::Bricks {

/// On the game-over view: asks for an interstitial each time the view shows. Nothing waits for it.
class GameOverAds final : public Component {
private:
    void OnEnable() override;
};

/// Keeps ad requests apart by a least interval of real time. It shows no ad itself.
class ShowAds final : public Component {
public:
    float interval = 30;

    void Show();
};

/// Asks for the banner while the bricks game is shown.
class BricksAdsController final : public Component {
public:
    const char* GameId() const { return androidGameId; }

private:
    void OnFirstFrame() override;

    const char* androidGameId = "";
};

}  // namespace Pellorin::Bricks
