#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/StringMap.h"
#include "framework/WeakList.h"
#include "framework/localization/ILocalizationHandler.h"
#include "platform/Locale.h"

/// The current language and its texts, from `Lan/<name in lower case>.txt`. One lives for the whole run.
class LocalizationManager {
public:
    struct LanguageInfo {
        std::string_view name;
        std::string_view tag;
    };
    using Texts = Pellorin::StringMap<std::string>;

    static constexpr std::string_view english = "English", chinese = "Chinese", chineseTra = "ChineseTra",
                                      korean = "Korean", japanese = "Japanese", portuguese = "Portuguese",
                                      russian = "Russian", thai = "Thai", vietnamese = "Vietnamese", german = "German",
                                      french = "French", italian = "Italian", spanish = "Spanish";
    static constexpr std::string_view preDir = "Lan/";
    static constexpr std::array<LanguageInfo, 13> LANGUAGES{{
        {english, "en"},
        {chinese, "zh-CN"},
        {chineseTra, "zh-TW"},
        {korean, "ko"},
        {japanese, "ja"},
        {portuguese, "pt"},
        {russian, "ru"},
        {thai, "th"},
        {vietnamese, "vi"},
        {german, "de"},
        {french, "fr"},
        {italian, "it"},
        {spanish, "es"},
    }};

    /// For `RunWide` alone.
    LocalizationManager();
    static LocalizationManager& GetInstance();
    static void init() { GetInstance(); }

    /// The name of the language that a player with this system locale starts with.
    static std::string ReadLanguage(const platform::Locale& system);
    static std::string ReadLanguage();
    /// Reads lines of "KEY=text". A text ends at a second "=", and a written \n in it is a line break.
    static Texts ParseTexts(std::string_view file);

    /// Stores the choice, loads its texts and refreshes every handler. A language without a file shows English.
    void SetLanguage(std::string_view lan);
    /// The same, once what the new texts on screen and those of `moreKeys` need to show, such as the fonts of their
    /// script, has been loaded over the next frames, a little in each. `then` follows it. A second change asked for
    /// meanwhile replaces this one, which then neither happens nor calls `then`.
    void ChangeLanguage(std::string_view lan, const std::vector<std::string_view>& moreKeys,
                        std::function<void()> then);
    /// One of the names above.
    const std::string& Language() const { return language; }
    /// Such as "ja" or "zh-TW".
    std::string LanguageTag() const;
    /// For dates and numbers that stand inside this language's texts.
    const platform::Locale& LanguageLocale() const { return locale; }
    /// The name's position in `LANGUAGES`, in any letter case; 0 for an unknown one.
    int GetIndex(std::string_view lanName) const;

    /// The key itself when it has no text, which logs an error once a run.
    std::string GetValue(std::string_view key);
    bool HasValue(std::string_view key) const { return dic.contains(key); }
    /// Every key that was asked for in this run and had no text.
    const std::set<std::string>& MissingKeys() const { return missingKeys; }

    /// For a component that implements `ILocalizationHandler`. It is called for as long as it lives.
    template <class T>
    void AddLocalizationHandlers(T& handler) {
        localizationHandlers.Add(handler);
    }
    void RemoveLocalizationHandlers(const ILocalizationHandler& handler) { localizationHandlers.Remove(handler); }

private:
    std::string language{english};
    platform::Locale locale{"en"};
    Texts dic;
    std::set<std::string> missingKeys;
    /// How many times `ChangeLanguage` was called, which tells the newest change from those it replaced.
    int changesAsked = 0;
    Pellorin::WeakList<ILocalizationHandler> localizationHandlers;
};
