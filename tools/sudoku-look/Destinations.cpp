/*
 * Holds the table of screens and popups to visit, and the rules for choosing among them. A row
 * gives the steps to its screen and, where it is not open to everyone, the flags of its editions
 * and histories, which Reaches tests against one edition and one history. The order of the rows is
 * part of the data: the first three go on from each other after a launch, and a row's steps can
 * change the save that later rows see. PlayingSteps stands apart from the table and gives the
 * steps that turn a new save into a played one.
 */
#include "Destinations.h"

namespace look {

namespace {

using namespace reach;
// A row needs at least one edition flag and one history flag, or Reaches refuses it everywhere.
// That is why ClassicOnly also carries both histories: 1 | 4 | 8 = 13.
constexpr unsigned Both = ANYWHERE, ClassicOnly = CLASSIC | HISTORIES, FreshOnly = EDITIONS | FRESH,
                   PlayedOnly = EDITIONS | PLAYED;

// A new scene's screens are a line each here, reached from the home screen.
constexpr Destination DESTINATIONS[] = {
    {"first launch", "", FreshOnly, true},
    {"rules", "press newbee_some", FreshOnly, true},
    {"first game", "press close; playing; wait 1", CLASSIC | FRESH, true},
    {"home", ""},
    {"upcoming medal", "press upcoming_medal", ClassicOnly},
    {"quit app", "back"},
    {"settings", "press settings"},
    {"language", "press settings; press language"},
    {"how to play", "press settings; press how_to_play"},
    {"rate us", "press settings; press rate_us"},
    {"themes", "press theme"},
    {"profile", "press player_info"},
    {"avatars", "press player_info; press edit_avatar"},
    {"share profile", "press player_info; press share_profile"},
    {"daily tasks", "press daily_tasks"},
    {"task reward", "press daily_tasks; press task_1", PlayedOnly},
    {"daily gift", "press daily_gift"},
    {"no ads", "press remove_ads"},
    {"killer card", "press killer; playing; wait 1", ClassicOnly},
    {"bricks", "press bricks; wait 1", ClassicOnly},
    {"bricks pause", "press bricks; wait 1; press pause", ClassicOnly},
    {"bricks themes", "press bricks; wait 1; press themes; wait 1", ClassicOnly},
    {"bricks locked", "press bricks; wait 1; press next_game; wait 1", ClassicOnly},
    {"garden", "press garden"},
    {"seeds", "press garden; dismiss; press garden_seeds"},
    {"flower book", "press garden; dismiss; press garden_book; wait 1"},
    {"flower tasks", "press garden; dismiss; press garden_tasks"},
    {"flower reward", "press garden; dismiss; press garden_tasks; press flower_task_easy", PlayedOnly},
    // Plants the only seed that a new player has, and so changes the garden of the destinations after it.
    {"no seeds left", "press garden; dismiss; press garden_seeds; press seed_plant; wait 1; press garden_seeds; wait 1",
     FreshOnly},
    {"new game", "press new_game"},
    {"daily", "press tab_daily"},
    {"cups", "press tab_daily; press cups"},
    {"daily game", "press tab_daily; press play_day; wait 2"},
    {"statistics", "press tab_stats"},
    {"expert statistics", "press tab_stats; wait 1; press stats_expert"},
    {"share statistics", "press tab_stats; press share_stats"},
    {"medals", "press tab_achievement"},
    {"medal", "press tab_achievement; press medal_1_0"},
    {"game", "start easy"},
    {"16x16 game", "start 16x16", ClassicOnly},
    {"game settings", "start easy; press game_settings"},
    {"hint", "start easy; press hint; wait 1"},
    {"pause", "start easy; press pause"},
    {"game over", "start easy; mistake; mistake; mistake"},
    {"second chance", "start easy; mistake; mistake; mistake; press second_chance"},
    {"solved", "start easy; solve; wait 2"},
    {"share solved", "start easy; solve; wait 2; press level_reward; wait 1; press complete_share", FreshOnly},
    {"share medal", "press tab_achievement; press medal_1_0; press share_medal", PlayedOnly},
    {"daily solved", "press tab_daily; press play_day; wait 2; dismiss; solve; wait 2"},
};

// Each solved game but the last is followed by "clear", so that the next "start" begins at the
// home screen. The caller clears after the last one.
constexpr std::string_view CLASSIC_PLAYING = "start 4x4; solve; clear; start 6x6; solve; clear; start easy; solve";
constexpr std::string_view KILLER_PLAYING = "start easy; solve; clear; start medium; solve";

}  // namespace

// The span looks into a constant with static storage, so it stays valid for the whole run.
std::span<const Destination> Destinations() {
    return DESTINATIONS;
}

std::string_view PlayingSteps(Edition edition) {
    return edition == Edition::Classic ? CLASSIC_PLAYING : KILLER_PLAYING;
}

bool Reaches(const Destination& destination, Edition edition, History history) {
    const unsigned editionFlag = edition == Edition::Classic ? CLASSIC : KILLER;
    const unsigned historyFlag = history == History::Fresh ? FRESH : PLAYED;
    // Two tests, because a match in one group must not make up for a miss in the other. "first
    // game" has CLASSIC | FRESH = 5: for Classic and Played, 5 & 1 is set but 5 & 8 is 0, so it is
    // left out. A single test against 1 | 8 would let it in.
    return (destination.reach & editionFlag) && (destination.reach & historyFlag);
}

}  // namespace look
