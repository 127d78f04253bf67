#include "framework/pool/ClickableListItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "platform/Log.h"

namespace Pellorin {

Button* ClickableListItem::UIButton() const {
    return GetNode().Get<Button>();
}

void ClickableListItem::OnFirstFrame() {
    if (Button* button = UIButton()) return button->onClick.Subscribe(*this, &ClickableListItem::OnButtonClicked);
    Log::Error("[ClickableListItem] There is no Button component on object {}", GetNode().Name());
}

void ClickableListItem::OnButtonClicked() {
    // Copies, since the list may hand this item to another entry while it answers.
    if (const Clicked clicked = OnListItemClicked) return clicked(index, std::any(data));
    Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object {}", GetNode().Name());
}

}  // namespace Pellorin
