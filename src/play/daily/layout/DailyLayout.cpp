/*
 * Puts the daily challenge together on one stage. The calendar screen returns the view that the
 * manager drives, and the manager also takes the puzzle groups read from the config. The cup list
 * and the rules popup are then added to the same stage. The popup is built here but shown later by
 * its id, when GameManager opens the first daily game.
 */
#include "play/daily/layout/DailyLayout.h"

#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "framework/popup/Popup.h"
#include "platform/Config.h"

class DailyRuleDescPopup final : public Pellorin::Popup {};

namespace Pellorin::Sudoku {

namespace {

/// The Killer edition's board always draws cages, so its days need puzzles that have them.
std::vector<PuzzleGroupData> LoadPuzzleGroups() {
    const Config config = Config::Load("daily_challenge");
    std::vector<PuzzleGroupData> groups;
    for (const auto& [id, puzzles] : config[IsKillerEdition() ? "killerPuzzles" : "puzzles"].Members()) {
        // The config key doubles as the group's id and its display name.
        groups.emplace_back(id, id, PuzzleLibrary::Named(puzzles.String()));
    }
    return groups;
}

void BuildRulesPopup(kit::Stage& stage) {
    // GameManager::ShowDailyDesc shows the popup by this id, so the two strings have to stay the
    // same.
    kit::Dialog dialog(stage, "dailyRuleDesc", {.title = "DAILY_CHANLLENGE", .picture = "illustrations/calendar"});
    Node& rules = kit::Column(dialog.body, {.gap = 12, .padding = {.bottom = 12}}, "rules");
    kit::ListRow(rules, "rule_day", "calendar", "DAILY_RULE_DAY", "DAILY_RULE_DAY_TEXT");
    kit::ListRow(rules, "rule_star", "star", "DAILY_RULE_STAR", "DAILY_RULE_STAR_TEXT");
    kit::ListRow(rules, "rule_cup", "trophy", "DAILY_RULE_CUP", "DAILY_RULE_CUP_TEXT");
    kit::Button(dialog.body, "RULES_GOT_IT", kit::ClosePopup(dialog.root, false), {.name = "daily_rules_done"});
    dialog.Add<DailyRuleDescPopup>();
}

}  // namespace

void BuildDailyChallenge(kit::Stage& stage) {
    stage.AddManager<DailyManager>("daily_manager", BuildCalendarScreen(stage), LoadPuzzleGroups());
    BuildCupListScreen(stage);
    BuildRulesPopup(stage);
}

}  // namespace Pellorin::Sudoku
