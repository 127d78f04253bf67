/*
 * Makes a handler's node block touches once attached, and stores its caption.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

inline namespace engine {

void PointerHandler::OnAttach() {
    GetNode().BlockTouches();
}

void PointerHandler::SetCaption(Text& text) {
    caption = text;
}

}  // namespace engine
