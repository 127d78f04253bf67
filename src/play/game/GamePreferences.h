#pragma once

/// Keys of `Machine().preferences`, each holding 0 or 1.
namespace Pellorin::Sudoku::GamePreference {

inline constexpr char SAW_FIRST_HELP[] = "NewBee";
inline constexpr char SAW_DAILY_RULES[] = "needShowDesc";
/// Set by a lost hard or expert game.
inline constexpr char OFFER_EXTRA_MISTAKES[] = "needShowExtraMistakes";

}  // namespace Pellorin::Sudoku::GamePreference
