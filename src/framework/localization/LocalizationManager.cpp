/*
 * Holds the texts of the current language and switches between languages. A language file is
 * parsed into `dic`, from which `GetValue` answers. `SetLanguage` switches at once, stores the
 * choice and then tells the registered handlers. `ChangeLanguage` first has the fonts for the
 * coming texts warmed up and calls `SetLanguage` when that is done, so the old language stays in
 * use meanwhile.
 */
#include "framework/localization/LocalizationManager.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationText.h"
#include "framework/localization/Localize.h"
#include "platform/Log.h"
#include "platform/Platform.h"

using Pellorin::Utilities::ToLower;

namespace {

constexpr std::string_view LANGUAGE_PREFERENCE = "SelectLanguage";
constexpr std::string_view NOT_CHOSEN = "Default";

// Ignores case. The result points into `LANGUAGES`, which `GetIndex` relies on to work out a
// position; it is null for an unknown name.
const LocalizationManager::LanguageInfo* FindLanguage(std::string_view name) {
    for (const auto& language : LocalizationManager::LANGUAGES) {
        if (ToLower(language.name) == ToLower(name)) return &language;
    }
    return nullptr;
}

std::string FileOf(std::string_view language) {
    return fmt::format("{}{}.txt", LocalizationManager::preDir, ToLower(language));
}

// A language that is unknown or has no asset gets the English file, so the caller still has texts
// to parse.
std::string ReadLanguageFile(std::string_view language) {
    const bool shipped = FindLanguage(language) && Machine().HasAsset(FileOf(language));
    if (!shipped && language != LocalizationManager::english) {
        Log::Error("[LocalizationManager] There is no language file {}, so the texts are in English", FileOf(language));
    }
    return Machine().ReadAsset(FileOf(shipped ? language : LocalizationManager::english));
}

/// Takes what stands before the separator off the front of the text, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator the whole text is taken, and the limit keeps the extra 1 from reaching
    // past the end; the text is then empty, which ends the loop in `ParseTexts`.
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

// Turns each written backslash and n, two characters in the file, into one real line break.
std::string WithLineBreaks(std::string_view written) {
    std::string text(written);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

LocalizationManager::LocalizationManager() {
    const std::string stored = Machine().preferences.GetString(LANGUAGE_PREFERENCE, NOT_CHOSEN);
    // `SetLanguage` stores what it is given, so the system's language decides only while no choice
    // is stored.
    SetLanguage(stored == NOT_CHOSEN ? ReadLanguage() : stored);
}

LocalizationManager& LocalizationManager::GetInstance() {
    return RunWide<LocalizationManager>();
}

std::string LocalizationManager::ReadLanguage() {
    return ReadLanguage(Machine().locale);
}

std::string LocalizationManager::ReadLanguage(const platform::Locale& system) {
    // Chinese is settled before the search by tag, because one language code stands for two
    // entries here.
    if (system.Language() == "zh") return std::string(system.IsTraditionalChinese() ? chineseTra : chinese);
    const auto match = std::ranges::find(LANGUAGES, system.Language(), &LanguageInfo::tag);
    // Spanish is only ever picked by hand.
    return std::string(match == LANGUAGES.end() || match->name == spanish ? english : match->name);
}

// Each line is `key=text`, and lines without `=` are skipped. The text runs to the next `=` or the
// end of the line, so `A=b=c` stores `b` under `A`.
LocalizationManager::Texts LocalizationManager::ParseTexts(std::string_view file) {
    Texts texts;
    while (!file.empty()) {
        std::string_view line = TakeUntil(file, '\n');
        if (line.find('=') == std::string_view::npos) continue;
        const std::string_view key = TakeUntil(line, '=');
        texts.emplace(key, WithLineBreaks(TakeUntil(line, '=')));
    }
    return texts;
}

// The order matters: `LanguageTag` reads `language`, so that is set before the locale and the
// engine's text language. The handlers come last, since they refresh themselves from the new
// state.
void LocalizationManager::SetLanguage(std::string_view lan) {
    dic = ParseTexts(ReadLanguageFile(lan));
    language = lan;
    Machine().preferences.SetString(LANGUAGE_PREFERENCE, language);
    locale = platform::Locale(LanguageTag());
    Engine::Current().SetTextLanguage(LanguageTag());
    localizationHandlers.ForEach([](ILocalizationHandler& handler) { handler.Handle(); });
}

void LocalizationManager::ChangeLanguage(std::string_view lan, const std::vector<std::string_view>& moreKeys,
                                         std::function<void()> then) {
    // A choice made while the last one still loads drops that one: only the newest shows, and says so.
    const int change = ++changesAsked;
    // In samples of a few lines each, so that a part of the loading never takes long.
    constexpr std::size_t SAMPLE_BYTES = 160;
    // Parsed into a local copy; `dic` must keep the old texts until the fonts are ready.
    const Texts texts = ParseTexts(ReadLanguageFile(lan));
    std::vector<std::string> samples(1);
    const auto sample = [&](const std::string& text) {
        // The size is checked before adding, so a sample may pass the limit by one text: at 150
        // bytes it still takes another 30, and the text after that starts a new sample.
        if (samples.back().size() > SAMPLE_BYTES) samples.emplace_back();
        samples.back().append(text).append("\n");
    };
    // Every text in view is laid out again for the new language, also one that stays as it is, such as the name of
    // a language in its own script: a script that the new language does not use takes its fonts to be found anew.
    std::vector<Label> labels;
    Engine::Current().Root().VisitComponents([&](Component& component) {
        const auto* shown = dynamic_cast<const Text*>(&component);
        if (!shown || !shown->GetNode().ActiveInHierarchy()) return;
        Label label = shown->GetLabel();
        const auto* localized = shown->GetNode().Get<LocalizationText>();
        const auto text = localized ? texts.find(localized->Key()) : texts.end();
        // A localized text is sampled as it will read in the new language, with its arguments
        // filled in. One without a key, or whose key the new file lacks, is sampled as it stands.
        if (text != texts.end()) label.text = FillPlaceholdersWith(text->second, localized->Arguments());
        if (label.text.empty()) return;
        sample(label.text);
        labels.push_back(std::move(label));
    });
    // For texts that are not in view yet but will be shown right after the change. Keys without a
    // text are passed over.
    for (const std::string_view key : moreKeys) {
        if (const auto text = texts.find(key); text != texts.end()) sample(text->second);
    }
    // Looked up from `lan`, since `LanguageTag` would still answer for the old language.
    const LanguageInfo* known = FindLanguage(lan);
    Engine::Current().WarmUpFonts(
        std::move(samples), std::string((known ? *known : LANGUAGES.front()).tag),
        [language = std::string(lan), then = std::move(then), change] {
            // If two choices get the numbers 1 and 2, the callback of the first finds 2 here and
            // leaves without switching or calling `then`. The name was copied into the callback
            // because `lan` is only a view, which may not outlive the call.
            if (change != GetInstance().changesAsked) return;
            GetInstance().SetLanguage(language);
            if (then) then();
        },
        std::move(labels));
}

std::string LocalizationManager::LanguageTag() const {
    const LanguageInfo* known = FindLanguage(language);
    // An unknown language takes the tag of the first entry.
    return std::string((known ? *known : LANGUAGES.front()).tag);
}

int LocalizationManager::GetIndex(std::string_view lanName) const {
    Log::Info("Get lan {} index", lanName);
    const LanguageInfo* known = FindLanguage(lanName);
    // An unknown name gives 0, the same as the first language; only the log tells them apart.
    const int index = known ? static_cast<int>(known - LANGUAGES.data()) : 0;
    Log::Info("Get lan {} index {}", lanName, known ? std::to_string(index) : "default");
    return index;
}

// A missing key is returned as its own text, so the gap shows on screen. It is logged once:
// `missingKeys` outlives a change of language, so a key missing in two languages is reported for
// the first only. Empty keys and keys of spaces are returned without a log entry.
std::string LocalizationManager::GetValue(std::string_view key) {
    if (const auto text = dic.find(key); text != dic.end()) return text->second;
    const bool blank = key.find_first_not_of(' ') == std::string_view::npos;
    if (!blank && missingKeys.emplace(key).second) {
        Log::Error("[LocalizationManager] No {} text for the key \"{}\"", language, key);
    }
    return std::string(key);
}
