#include "framework/localization/LocalizationText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"

void LocalizationText::SetKey(std::string_view newKey) {
    key = newKey;
    Handle();
}

void LocalizationText::Handle() {
    if (auto* text = GetNode().Get<Text>()) text->SetText(Localize(key));
}
