/*
 * Copies the target's canvas position on the first frame, then sums frame times and copies again
 * when the sum passes the interval.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

/// Moves its node to another one's place on the screen, once a second.
class TransformPosToTarget final : public Component {
public:
    explicit TransformPosToTarget(Node& target) : target(target) {}

private:
    static constexpr float INTERVAL_SECONDS = 1;

    void OnFirstFrame() override { CopyPosition(); }

    void OnUpdate() override {
        updateTime += Time::Delta();
        if (updateTime <= INTERVAL_SECONDS) return;
        updateTime = 0;
        CopyPosition();
    }

    void CopyPosition() {
        if (!target) return;
        // Lays the target out first, so that the position read next reflects its current layout.
        target->LayOutNow();
        GetNode().SetCanvasPosition(target->CanvasPosition());
    }

    Handle<Node> target;
    float updateTime = 0;
};
