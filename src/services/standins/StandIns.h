#pragma once

#include "engine/scene/Handle.h"
#include "services/standins/AdOutcome.h"

/// What takes the place of the services that a desktop lacks. Nothing here uses the network.
namespace standins {

/// Fills `Machine().services`. Call it once the engine exists.
void Install();
/// For tools and tests.
void ScriptAds(AdOutcome outcome, AdThread thread = AdThread::Main);
/// Calls back in the next frame, whatever the scene and the time scale.
void Later(Action callback);

}  // namespace standins
