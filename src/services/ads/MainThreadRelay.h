#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "engine/scene/Handle.h"

/// Brings a network's notifications to the main thread, in the order in which they were reported.
class MainThreadRelay {
public:
    /// Make it on the main thread.
    MainThreadRelay();

    /// A callback that any thread may call. It does nothing once `owner` is gone.
    template <class Handler>
    auto Wrap(const Tracked& owner, Handler handler) const {
        return [relay = *this, guarded = Guard(owner, std::move(handler))](auto... args) {
            relay.Deliver([call = guarded, args...]() mutable { call(args...); });
        };
    }

private:
    /// At once on the main thread, unless that would overtake a notification that still waits for the next frame.
    void Deliver(Action notification) const;

    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<std::atomic<int>> waiting = std::make_shared<std::atomic<int>>(0);
};
