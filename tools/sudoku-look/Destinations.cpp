#include "Destinations.h"

namespace look {

namespace {

using enum Reach;

// A new scene's screens are a line each here, reached from the home screen.
constexpr Destination DESTINATIONS[] = {
    {"first launch", "", FreshOnly, true},
    {"rules", "press newbee_some", FreshOnly, true},
    {"first game", "press close", FreshOnly, true},
    {"home", ""},
    {"settings", "press settings"},
    {"game settings", "press settings; press game_settings"},
    {"themes", "press theme"},
    {"player", "press player_info"},
    {"daily tasks", "press daily_tasks"},
    {"daily gift", "press daily_gift"},
    {"garden", "press garden"},
    {"new game", "press new_game"},
    {"daily", "press tab_daily"},
    {"statistics", "press tab_stats"},
    {"medals", "press tab_achievement"},
    {"game", "start easy"},
    {"pause", "start easy; press pause"},
    {"quit game", "start easy; back"},
    {"game over", "start easy; mistake; mistake; mistake"},
    {"solved", "start easy; solve"},
};

constexpr std::string_view CLASSIC_PLAYING = "start 4x4; solve; clear; start 6x6; solve; clear; start easy; solve";
constexpr std::string_view KILLER_PLAYING = "start easy; solve; clear; start medium; solve";

}  // namespace

std::span<const Destination> Destinations() {
    return DESTINATIONS;
}

std::string_view PlayingSteps(Edition edition) {
    return edition == Edition::Classic ? CLASSIC_PLAYING : KILLER_PLAYING;
}

bool Reaches(const Destination& destination, Edition edition, History history) {
    switch (destination.reach) {
    case Both: return true;
    case ClassicOnly: return edition == Edition::Classic;
    case KillerOnly: return edition == Edition::Killer;
    case FreshOnly: return history == History::Fresh;
    case PlayedOnly: return history == History::Played;
    }
    return false;
}

}  // namespace look
