#pragma once

#include <string>

#include "engine/Fwd.h"
#include "engine/render/Sprite.h"
#include "garden/effects/RewardStage.h"

/// The stage of a reward popup: what the player has along the top, the prizes under a light, and a layer for the
/// copies that fly from one to the other.
struct RewardScene {
    RewardStage stage;
    Node* prizes = nullptr;
};

/// One prize: a spot for its pictures, which may take turns, and its amount below.
struct Prize {
    Node* spot = nullptr;
    Text* amount = nullptr;
};

RewardScene BuildRewardScene(Node& body, const std::string& name);
Prize AddPrize(const RewardScene& scene, const std::string& name, float size = 200);
/// A slot as high as a button, so that the card keeps its size when the button in it goes.
Node& ButtonSlot(Node& body, std::string name);
/// A picture that fills the prize's spot.
Node& AddRewardPicture(const Prize& prize, Sprite sprite);
