/*
 * Makes an object's life token when it is first asked for.
 */
#include "engine/scene/Handle.h"

inline namespace engine {

std::weak_ptr<const void> Tracked::Life() const {
    if (!life) life = std::make_shared<char>();
    return life;
}

}  // namespace engine
