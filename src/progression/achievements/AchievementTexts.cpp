/*
 * Loads the wording of the achievements for a language and fills in names, numbers and dates.
 * `Current` picks the table for the language in use and builds it at the first request, after
 * which the lookups work from memory. A missing table is replaced by the English one as a whole,
 * while a table that exists can still borrow three single texts from it.
 */
#include "progression/achievements/AchievementTexts.h"

#include "engine/Engine.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "platform/Config.h"
#include "platform/Json.h"
#include "platform/Platform.h"

namespace Pellorin::Sudoku {
namespace {

// Tables already built, kept by language so that switching back does not load them again.
struct LoadedTables {
    std::map<std::string, AchievementTexts> byLanguage;
};

// Language codes are lowered to match the asset names: "DE" gives "achievement_texts/de".
std::string TableName(std::string_view language) {
    return "achievement_texts/" + Utilities::ToLower(language);
}

/// Their texts do not name the goal, so their placeholders begin with the progress.
bool IsUnitType(AchievementType type) {
    using enum AchievementType;
    return type == SolvedRow || type == SolvedCol || type == SolvedBox;
}

}  // namespace

AchievementTexts::AchievementTexts(std::string_view language) {
    const Config english = Config::Load(TableName(LocalizationManager::english));
    const bool hasTable = Machine().HasAsset("config/" + TableName(language) + ".json");
    const Config table = hasTable ? Config::Load(TableName(language)) : english;
    // Just the texts read through this may be absent from a language's table; names, descriptions
    // and `unknownType` come from `table` itself.
    const auto ownOrEnglish = [&](std::string_view key) { return (table.Has(key) ? table : english)[key].String(); };

    for (const auto& [key, name] : table["names"].Members()) names[key] = name.String();
    // Entries are stored in table order, and `Description` uses the type's number as the index, so
    // the list must follow the order of the enum.
    for (const Config& wording : table["descriptions"].Items(ACHIEVEMENT_TYPE_COUNT)) {
        // An entry is either one plain text, used for both forms, or an object with "one" and
        // "many".
        const bool hasSingular = wording.Raw().IsObject();
        descriptions.push_back({.text = (hasSingular ? wording["many"] : wording).String(),
                                .singular = (hasSingular ? wording["one"] : wording).String()});
    }
    unknownType = table["unknownType"].String();
    allDone = ownOrEnglish("allDone");
    stepTitle = ownOrEnglish("stepTitle");
    stepCompleted = ownOrEnglish("stepCompleted");
}

const AchievementTexts& AchievementTexts::Current() {
    const std::string& language = LocalizationManager::GetInstance().Language();
    // `try_emplace` constructs the texts when the language is new and otherwise returns those it
    // has. Map entries do not move, so earlier references stay valid as languages are added.
    return RunWide<LoadedTables>().byLanguage.try_emplace(language, language).first->second;
}

std::string AchievementTexts::Name(const std::string& englishName) const {
    const auto found = names.find(Utilities::ToLower(englishName));
    return found == names.end() ? englishName : found->second;
}

std::string AchievementTexts::Description(AchievementType type, int progress, int goal) const {
    const int index = static_cast<int>(type);
    // Type numbers can come from data, so one outside the enum gets a text of its own instead of
    // indexing past the list.
    if (index < 0 || index >= ACHIEVEMENT_TYPE_COUNT) return unknownType;
    const std::string& text = goal == 1 ? descriptions[index].singular : descriptions[index].text;
    // At 3 of 10, a row, column or box text is filled with 3, 10, and any other text with 10, 3,
    // 10.
    return IsUnitType(type) ? FillPlaceholders(text, progress, goal) : FillPlaceholders(text, goal, progress, goal);
}

std::string AchievementTexts::AllDone() const {
    // The date is that of the call, not of the day the last step was completed.
    return FillPlaceholders(allDone, Machine().locale.ShortDate(Machine().clock.Today()));
}

std::string AchievementTexts::StepTitle(std::string_view name, int level) const {
    return FillPlaceholders(stepTitle, name, level);
}

std::string AchievementTexts::StepCompleted(std::string_view name, int level) const {
    return FillPlaceholders(stepCompleted, name, level);
}

}  // namespace Pellorin::Sudoku
