#pragma once

#include <functional>
#include <string>

namespace Pellorin {

/// Runs `job` once on a thread of its own, and then `done` on the main thread, in a later frame, with the message of
/// what `job` threw, or an empty one. As with any watched worker, `done` is dropped when the scene goes first. Both are
/// let go of on the main thread, so what they hold is freed there.
void RunInBackground(std::function<void()> job, std::function<void(const std::string& failure)> done);

}  // namespace Pellorin
