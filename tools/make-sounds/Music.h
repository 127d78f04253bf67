#pragma once

#include "Track.h"

namespace sounds {

/// The background music: a slow tune over harp, bass and held chords, made to repeat.
Track RecordMusic();

}  // namespace sounds
