#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "progression/achievements/AchievementType.h"

namespace Pellorin::Sudoku {

/// One language's names and descriptions of the achievements, from config/achievement_texts/.
class AchievementTexts {
public:
    /// A language without a table of its own gets the English one.
    explicit AchievementTexts(std::string_view language);
    static const AchievementTexts& Current();

    /// The English name itself when the table does not have it.
    std::string Name(const std::string& englishName) const;
    std::string Description(AchievementType type, int progress, int goal) const;
    /// In place of a description, past the last step.
    std::string AllDone() const;
    // Levels count from 1.
    std::string StepTitle(std::string_view name, int level) const;
    std::string StepCompleted(std::string_view name, int level) const;

private:
    struct Wording {
        std::string text;
        /// For a goal of 1, where the language makes a difference.
        std::string singular;
    };

    /// By the English name in lower case.
    std::map<std::string, std::string> names;
    /// By `AchievementType`.
    std::vector<Wording> descriptions;
    std::string unknownType;
    std::string allDone;
    std::string stepTitle;
    std::string stepCompleted;
};

}  // namespace Pellorin::Sudoku
