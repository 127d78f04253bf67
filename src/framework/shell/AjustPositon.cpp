/*
 * Shifts a node once, at its first frame, and keeps the signed offset run-wide so that code
 * elsewhere can read it.
 */
#include "framework/shell/AjustPositon.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace {

struct LastOffset {
    float offsetY = 0;
};

}  // namespace

float AjustPositon::AjustOffsetY() {
    return RunWide<LastOffset>().offsetY;
}

void AjustPositon::OnFirstFrame() {
    const float offsetY = position != 0 ? offsetYAndroid : -offsetYAndroid;
    RunWide<LastOffset>().offsetY = offsetY;
    GetNode().SetY(GetNode().Position().y + offsetY);
}
