#pragma once

#include <memory>

namespace Pellorin {

/// Destroys what it is handed on a thread of its own, so that the frame that lets go of a large structure does not
/// wait for its memory to be freed. What is handed over must touch nothing but itself when it is destroyed.
void DestroyInBackground(std::shared_ptr<void> doomed);

}  // namespace Pellorin
