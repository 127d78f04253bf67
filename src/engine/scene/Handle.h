#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

inline namespace engine {

/// Something that a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::weak_ptr<const void> Life() const;

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> life;
};

/// A weak reference: it reads as empty once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : target(&target), life(target.Life()) {}
    Handle(T* target) : target(target), life(target ? target->Life() : std::weak_ptr<const void>()) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life.expired(); }

private:
    T* target = nullptr;
    std::weak_ptr<const void> life;
};

/// A callback that does nothing once `owner` is gone.
template <class Callback>
auto Guard(const Tracked& owner, Callback callback) {
    return [life = owner.Life(), callback = std::move(callback)](auto&&... args) mutable {
        if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}

/// A guarded call of a method: `Bind(game, &GameManager::PlayNewGame, "easy")`.
template <class T, class Method, class... Bound>
auto Bind(T& target, Method method, Bound... bound) {
    return Guard(target, [object = &target, method, bound...](auto&&... args) {
        (object->*method)(bound..., std::forward<decltype(args)>(args)...);
    });
}

using Action = std::function<void()>;

}  // namespace engine
