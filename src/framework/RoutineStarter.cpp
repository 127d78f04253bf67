/*
 * Adds a new "routine" node under the scene root for each started routine, then awaits the routine
 * inside a wrapper whose last step destroys that node.
 */
#include "framework/RoutineStarter.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"

namespace Pellorin {

void RoutineStarter::Start(Routine routine) {
    Engine::Current().SceneRoot().AddChild("routine").Add<RoutineStarter>().RunRoutine(std::move(routine));
}

void RoutineStarter::RunRoutine(Routine routine) {
    StartRoutine(RunThenDestroy(std::move(routine)));
}

Routine RoutineStarter::RunThenDestroy(Routine routine) {
    co_await routine;
    GetNode().Destroy();
}

}  // namespace Pellorin
