#pragma once

#include "engine/scene/Routine.h"

/// The waits that routines share: `co_await GameConst::WaitPoint1`.
struct GameConst {
    static constexpr Wait WaitPoint1 = Seconds(0.1f);
    static constexpr Wait WaitPoint3 = Seconds(0.3f);
    static constexpr Wait WaitPoint25 = Seconds(0.25f);
    static constexpr Wait WaitPointZoro25 = Seconds(0.025f);
};
