#pragma once

#include <map>
#include <string>

#include "Track.h"

namespace sounds {

/// The game's short sounds, by id.
std::map<std::string, Track> RecordEffects();

}  // namespace sounds
