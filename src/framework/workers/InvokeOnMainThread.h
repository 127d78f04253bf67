#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <queue>

#include "engine/scene/Component.h"

namespace Pellorin {

// Lets any thread have a call made on the main thread, in the next frame.
class InvokeOnMainThread final : public Component {
public:
    using Callback = std::function<void(const std::any& arg)>;

    ~InvokeOnMainThread() override;

    // Call it on the main thread, before the first Action. The instance survives scene loads.
    static void CreateInstance();
    // Calls run in the order queued. One that is queued by another runs in the same frame.
    static void Action(Callback action, std::any arg = {});

private:
    struct Call {
        Callback action;
        std::any arg;
    };

    void QueueAction(Callback action, std::any arg);
    void OnUpdate() override;

    // True statics, because the engine's run-wide store may be used only from the main thread.
    static inline std::recursive_mutex lockObj;
    static inline InvokeOnMainThread* instance = nullptr;

    std::queue<Call> calls;
};

}  // namespace Pellorin
