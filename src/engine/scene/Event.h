#pragma once

#include <vector>

#include "engine/scene/Handle.h"

inline namespace engine {

/// Calls its subscribers in the order they came, and skips those that are gone. While it is being raised it may be
/// subscribed to (heard from the next raise on), left (at once), or raised again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// The subscription ends with `owner`.
    void Subscribe(const Tracked& owner, Callback callback) {
        std::erase_if(subscribers, [](const auto& subscriber) { return subscriber->owner.expired(); });
        subscribers.push_back(std::make_shared<Subscriber>(Subscriber{owner.Life(), std::move(callback)}));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& owner, Method method) {
        Subscribe(owner, [object = &owner, method](Args... args) { (object->*method)(args...); });
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        const auto life = owner.Life().lock();
        for (const auto& subscriber : subscribers) {
            if (subscriber->owner.lock() == life) subscriber->owner.reset();
        }
    }

    void Raise(Args... args) const {
        for (const auto snapshot = subscribers; const auto& subscriber : snapshot) {
            if (!subscriber->owner.expired() && subscriber->callback) subscriber->callback(args...);
        }
    }

private:
    struct Subscriber {
        std::weak_ptr<const void> owner;
        Callback callback;
    };

    std::vector<std::shared_ptr<Subscriber>> subscribers;
};

}  // namespace engine
