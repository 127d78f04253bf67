#pragma once

#include <deque>
#include <functional>

#include "engine/scene/Component.h"

namespace Pellorin {

/// Frees large structures a part at a time in the frames that follow, so that the frame that lets go of one does not
/// wait for all of its memory. It stays on the main thread: memory freed on another thread slows the main thread's
/// allocations for long after.
class Disposal final : public Component {
public:
    /// Frees a part, and answers whether anything is left.
    using FreeSome = std::function<bool()>;

    /// Frees what is left at once.
    ~Disposal() override;

    /// Call it on the main thread, while a scene is being built. The instance survives scene loads.
    static void CreateInstance();
    /// Without an instance, frees all at once.
    static void FreeGradually(FreeSome freeSome);

private:
    void OnUpdate() override;

    static inline Disposal* instance = nullptr;

    std::deque<FreeSome> waiting;
};

}  // namespace Pellorin
