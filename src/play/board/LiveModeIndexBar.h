#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// Numbers the board's rows or columns, for players who talk others through a game.
class LiveModeIndexBar final : public Component {
public:
    explicit LiveModeIndexBar(std::vector<Node*> labels) : gameObjects(std::move(labels)) {}

    void SetBoadSize(int size) {
        for (int index = 0; Node * label : gameObjects) label->SetActive(index++ < size);
    }

private:
    std::vector<Node*> gameObjects;
};
