#pragma once

#include "engine/scene/Component.h"

namespace Pellorin {

/// Runs a routine for code that is not a component, on a node that goes when the routine ends.
class RoutineStarter final : public Component {
public:
    static void Start(Routine routine);
    void RunRoutine(Routine routine);

private:
    Routine RunThenDestroy(Routine routine);
};

}  // namespace Pellorin
