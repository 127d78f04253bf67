/*
 * Runs a notification at once on the main thread when none is waiting, and otherwise counts it and
 * queues it.
 */
#include "services/ads/MainThreadRelay.h"

#include "engine/Engine.h"
#include "framework/workers/InvokeOnMainThread.h"

MainThreadRelay::MainThreadRelay() {
    Pellorin::InvokeOnMainThread::CreateInstance();
}

void MainThreadRelay::Deliver(Action notification) const {
    if (std::this_thread::get_id() == mainThread && *waiting == 0) return Engine::Current().Attempt(notification);
    ++*waiting;
    Pellorin::InvokeOnMainThread::Action([count = waiting, notification = std::move(notification)](const std::any&) {
        // Lowered before the call, so a notification raised inside it need not queue behind it.
        --*count;
        Engine::Current().Attempt(notification);
    });
}
