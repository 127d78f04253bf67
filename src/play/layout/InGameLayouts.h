#pragma once

namespace kit {
class Stage;
}

/// "game_over", "pause_popup", "rate_us_popup" and "quit_popup".
void BuildInGamePopups(kit::Stage& stage);
/// "help_popup" and "killerHelpPopup".
void BuildHelpPopups(kit::Stage& stage);
/// "theme_popup".
void BuildThemePopup(kit::Stage& stage);
/// "smartReminderPopup".
void BuildSmartHintPopup(kit::Stage& stage);
