/*
 * Looks up a puzzle group's points in a table of lower-case ids: "Hard" gives 2, and an unlisted
 * group gives 0.
 */
#include "garden/EarnedGrowth.h"

#include <array>
#include <utility>

#include "framework/Utilities.h"

int EarnedGrowth::ForGroup(std::string_view groupId) {
    constexpr std::array<std::pair<std::string_view, int>, 5> POINTS{
        {{"easy", 1}, {"medium", 1}, {"killersudoku", 1}, {"hard", 2}, {"expert", 3}}};

    const std::string id = Pellorin::Utilities::ToLower(groupId);
    for (const auto& [group, points] : POINTS) {
        if (group == id) return points;
    }
    return 0;
}
