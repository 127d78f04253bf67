#pragma once

#include "engine/Fwd.h"

class ParticleTargetHandler;

/// A point at the parent's centre where petals and sparkles burst when something arrives.
ParticleTargetHandler& BuildBurstPoint(Node& parent);

/// Makes the parent's centre the place where fragments and growth fly to while the home screen shows.
void BuildHomeFlyInTarget(Node& parent);
