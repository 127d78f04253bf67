/*
 * Carries calls from other threads to the main thread through a queue, which the component empties
 * in its update. One lock guards both the instance pointer and the queue. It is recursive, so that
 * a running call may queue another through Action.
 */
#include "framework/workers/InvokeOnMainThread.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace Pellorin {

InvokeOnMainThread::~InvokeOnMainThread() {
    const std::lock_guard lock(lockObj);
    if (instance == this) instance = nullptr;
}

void InvokeOnMainThread::CreateInstance() {
    const std::lock_guard lock(lockObj);
    if (instance) return;
    instance = &Engine::Current().PersistentRoot().AddChild("InvokeOnMainThread").Add<InvokeOnMainThread>();
}

void InvokeOnMainThread::Action(Callback action, std::any arg) {
    const std::lock_guard lock(lockObj);
    if (!instance) {
        Log::Error("[InvokeOnMainThread] A call was dropped, because CreateInstance has not been called");
        return;
    }
    instance->QueueAction(std::move(action), std::move(arg));
}

void InvokeOnMainThread::QueueAction(Callback action, std::any arg) {
    calls.push({std::move(action), std::move(arg)});
}

void InvokeOnMainThread::OnUpdate() {
    const std::lock_guard lock(lockObj);
    while (!calls.empty()) {
        // Taken off the queue before it runs, so a call that throws is not run again.
        const Call call = std::move(calls.front());
        calls.pop();
        call.action(call.arg);
    }
}

}  // namespace Pellorin
