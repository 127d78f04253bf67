// The shipped language files against English: every language has every key, and each text keeps the placeholders and
// tags that the code fills in and the painter reads.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "support/EngineTest.h"

namespace {

struct LanguageFile {
    std::map<std::string, std::string> texts;
    /// Lines that break the format: a repeated key, an empty text, a carriage return, or a second "=" that would cut
    /// the text short.
    std::vector<std::string> faults;
};

LanguageFile Read(const std::string& text) {
    LanguageFile file;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto separator = line.find('=');
        if (separator == std::string::npos) continue;
        const std::string key = line.substr(0, separator);
        const std::string value = line.substr(separator + 1);
        if (value.find('=') != std::string::npos) file.faults.push_back("a second \"=\": " + line);
        if (value.empty()) file.faults.push_back("no text: " + line);
        if (value.ends_with('\r')) file.faults.push_back("a carriage return: " + key);
        if (!file.texts.emplace(key, value).second) file.faults.push_back("a repeated key: " + key);
    }
    return file;
}

/// The placeholders and tags of a text, in order, such as "{0}" and "<color=#FFB500>".
std::vector<std::string> Markers(const std::string& text) {
    static const std::regex marker(R"(\{\d+\}|</?(?:color|b|size)(?:=[^>]*)?>)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), marker); match != std::sregex_iterator();
         ++match) {
        found.push_back(match->str());
    }
    std::ranges::sort(found);
    return found;
}

std::string FileOf(std::string_view language) {
    return fmt::format("{}{}.txt", LocalizationManager::preDir, Pellorin::Utilities::ToLower(language));
}

using LanguageFilesTest = EngineTest;

TEST_F(LanguageFilesTest, EveryLanguageHasEveryKeyWithTheSamePlaceholdersAndTags) {
    const LanguageFile english = Read(Machine().ReadAsset(FileOf(LocalizationManager::english)));
    EXPECT_THAT(english.faults, testing::IsEmpty()) << "in English";
    for (const auto& [language, tag] : LocalizationManager::LANGUAGES) {
        if (!Machine().HasAsset(FileOf(language))) {
            ADD_FAILURE() << FileOf(language) << " is missing";
            continue;
        }
        const LanguageFile file = Read(Machine().ReadAsset(FileOf(language)));
        EXPECT_THAT(file.faults, testing::IsEmpty()) << "in " << language;
        std::vector<std::string> missing;
        std::vector<std::string> unknown;
        for (const auto& [key, text] : english.texts) {
            const auto translated = file.texts.find(key);
            if (translated == file.texts.end()) {
                missing.push_back(key);
            } else {
                EXPECT_EQ(Markers(translated->second), Markers(text)) << language << " " << key;
            }
        }
        for (const auto& [key, text] : file.texts) {
            if (!english.texts.contains(key)) unknown.push_back(key);
        }
        EXPECT_THAT(missing, testing::IsEmpty()) << language << " lacks these keys";
        EXPECT_THAT(unknown, testing::IsEmpty()) << language << " has keys that English does not";
    }
}

}  // namespace
