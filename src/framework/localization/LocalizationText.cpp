/*
 * Writes a key's localized text, with its arguments filled in, into the node's Text, and remembers
 * the result so that a later language change can tell its own text from one that something else
 * set.
 */
#include "framework/localization/LocalizationText.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localize.h"
#include "platform/Log.h"

void LocalizationText::SetKey(std::string_view newKey, std::vector<std::string> newArguments) {
    key = newKey;
    arguments = std::move(newArguments);
    Write();
}

void LocalizationText::Handle() {
    const Text* text = GetNode().Get<Text>();
    if (!text) return;
    // Before the first write, a text that is already there counts as set by something else; an
    // empty one does not.
    const bool takenOver = written ? text->GetText() != *written : !text->GetText().empty();
    if (!takenOver) return Write();
    if (!std::exchange(reportedTakeover, true)) {
        Log::Error(
            "[LocalizationText] The text \"{}\" of {} was not set through its key {}, so it cannot follow the "
            "language; set it with kit::SetKey",
            text->GetText(), GetNode().Name(), key);
    }
}

void LocalizationText::Write() {
    Text* text = GetNode().Get<Text>();
    if (!text) return;
    written = FillPlaceholdersWith(Localize(key), arguments);
    text->SetText(*written);
}
