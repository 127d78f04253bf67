#pragma once

#include <span>
#include <string_view>

namespace look {

enum class Edition { Classic, Killer };
enum class History { Fresh, Played };

/// Where a destination can be reached: the flags of its editions and of its histories, or-ed together.
namespace reach {
inline constexpr unsigned CLASSIC = 1, KILLER = 2, FRESH = 4, PLAYED = 8;
inline constexpr unsigned EDITIONS = CLASSIC | KILLER, HISTORIES = FRESH | PLAYED, ANYWHERE = EDITIONS | HISTORIES;
}  // namespace reach

/// A screen or popup, and the steps that reach it from a clear home screen.
///
/// Steps are separated by ";":
///   press NAME       taps the control, waiting for it to be tappable
///   back             the back key
///   wait SECONDS     runs frames
///   scroll           swipes the screen's middle upward by half its height
///   start GROUP      a new game of that difficulty group, through the new-game popup
///   playing          waits until a game's clock runs
///   solve            solves the board
///   mistake          puts a wrong digit in the first open cell
///   fill N           solves all but N cells
///   dismiss          closes every popup
///   clear            closes every popup and goes to the home screen
struct Destination {
    std::string_view name;
    std::string_view steps;
    unsigned reach = reach::ANYWHERE;
    /// Goes on from where the destination before it left the app, not from a clear home screen.
    bool goesOn = false;
    /// What the game still lacks for the destination to show without an error line. The check passes it by.
    std::string_view awaits;
};

/// In the order of the contact sheets.
std::span<const Destination> Destinations();

/// What a well-played save has done, in the same steps, from a clear home screen after the first launch.
std::string_view PlayingSteps(Edition edition);

bool Reaches(const Destination& destination, Edition edition, History history);

}  // namespace look
