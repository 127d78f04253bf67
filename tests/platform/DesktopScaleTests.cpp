/*
 * Checks how the desktop's scale is worked out from two texts, the value of GDK_SCALE and the X
 * resources, and what is logged on the way. One table holds the inputs, the scale due and a part
 * of the warning due. A single loop runs each row with a fresh log listener, so a warning is
 * counted against the row that caused it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/DesktopScale.h"
#include "platform/Log.h"

namespace platform {
namespace {

// One row of the table: the two inputs, either of which may be empty, and what must come of them.
struct Reading {
    const char* gdkScale;
    const char* resources;
    double scale;
    /// What a warning must name, or nothing where none is due.
    const char* warned = nullptr;
};

// Xft.dpi stands between other resources here, as on a real desktop. 144 dots per inch over the
// usual 96 gives 1.5.
constexpr const char* DESKTOP_RESOURCES = "Xft.antialias:\t1\nXft.dpi:\t144\nXft.rgba:\trgb\nXcursor.size:\t48\n";

TEST(DesktopScale, GdkScaleWinsOverXftDpiAndWhatCannotBeReadIsNamed) {
    // The scale is the dots per inch over 96, held between 1 and MOST_DESKTOP_SCALE: 120 gives
    // 1.25, 72 would give 0.75 and is raised to 1, 1000 would give about 10.4 and is lowered. A
    // usable GDK_SCALE settles the matter, so a row with "2" beside an unreadable Xft.dpi expects
    // no warning. Among resource lines that match, the rows expect the last one to win, and a line
    // that starts with "!" is a comment. A lone 72 is raised silently, but is explained when a bad
    // GDK_SCALE is being reported anyway.
    const Reading readings[] = {
        {"", "", 1},
        {"", "Xft.dpi:\t192\n", 2},
        {"", DESKTOP_RESOURCES, 1.5},
        {"", "Xft.dpi: 120", 1.25},
        {"", "Xft.dpi:\t96\nXft.dpi:\t192\n", 2},
        // As Xlib's resource database matches it, by a wildcard or by its class.
        {"", "Xft*dpi:\t192\n", 2},
        {"", "*dpi:\t192\n", 2},
        {"", "Xft.Dpi:\t144\n", 1.5},
        {"", "Xft*dpi:\t96\nXft.dpi:\t192\n", 2},
        {"", "Xft.dpix:\t192\nXTerm*dpi:\t192\nXft.dpi.x:\t192\n", 1},
        {"", "! Xft.dpi:\t192\n", 1},
        {"", "Xft.dpi:\t72\n", 1},
        {"", "Xft.dpi:\t1000\n", MOST_DESKTOP_SCALE, "Xft.dpi 1000"},
        {"2", "Xft.dpi:\t96\n", 2},
        {"1", "Xft.dpi:\t192\n", 1},
        // Blanks around it and a sign before it, as a shell or a file may leave them.
        {" 3 ", "", 3},
        {"+2", "", 2},
        {"2\n", "", 2},
        {"\t+2 \n", "", 2},
        {"9", "", MOST_DESKTOP_SCALE, "GDK_SCALE=9"},
        {"99999999999", "", MOST_DESKTOP_SCALE, "GDK_SCALE=99999999999"},
        // What cannot be used is named in one warning that says what the window follows instead.
        {"1.5", DESKTOP_RESOURCES, 1.5,
         "GDK_SCALE is \"1.5\", not a whole number such as 1 or 2, so the window follows the X resource Xft.dpi 144 "
         "instead"},
        {"0", "Xft.dpi:\t192\n", 2, "\"0\", not above 0, so the window follows the X resource Xft.dpi 192 instead"},
        {"0", "", 1, "\"0\", not above 0, so the window keeps its usual size"},
        {"-2", "", 1, "\"-2\", not above 0, so the window keeps its usual size"},
        {"+-2", "", 1, "\"+-2\", not a whole number"},
        {"2 2", "", 1, "\"2 2\", not a whole number"},
        {"two", "", 1, "\"two\", not a whole number such as 1 or 2, so the window keeps its usual size"},
        {" ", "Xft.dpi:\t192\n", 2, "\" \", not a whole number"},
        {"two", "Xft.dpi:\tlarge\n", 1,
         "GDK_SCALE is \"two\", not a whole number such as 1 or 2, and the X resource Xft.dpi is \"large\", not a "
         "number of dots per inch such as 96 or 192, so the window keeps its usual size"},
        {"0", "Xft*dpi:\t1000\n", MOST_DESKTOP_SCALE,
         "\"0\", not above 0, so the window follows the X resource Xft.dpi 1000 instead, which asks for windows"},
        {"two", "Xft.dpi:\t72\n", 1,
         "\"two\", not a whole number such as 1 or 2, so the window follows the X resource Xft.dpi 72 instead, which "
         "asks for windows smaller than their usual size; the game keeps its usual size"},
        {"2", "Xft.dpi:\tlarge\n", 2},
        {"", "Xft.dpi:\tlarge\n", 1, "\"large\""},
        {"", "Xft.dpi:\n", 1, "\"\""},
        {"", "Xft.dpi:\t-192\n", 1, "\"-192\""},
        {"", "Xft.dpi:\tnan\n", 1, "\"nan\""},
        {"", "Xft.dpi:\tinf\n", 1, "\"inf\""},
        {"", "Xft.dpi:\t192dpi\n", 1, "\"192dpi\""},
    };
    // Keeps the expected warnings off the terminal. The listener below still receives them.
    Log::SilenceTerminal();
    for (const Reading& reading : readings) {
        SCOPED_TRACE(testing::Message() << "GDK_SCALE \"" << reading.gdkScale << "\", resources \"" << reading.resources
                                        << "\"");
        std::vector<std::string> warnings;
        // Declared after the vector it writes to, so it is gone before the vector is. Info lines
        // are left out, as they are no warning.
        const Log::Listener listener([&warnings](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) warnings.emplace_back(line);
        });
        EXPECT_DOUBLE_EQ(DesktopScale(reading.gdkScale, reading.resources), reading.scale);
        if (reading.warned) {
            // Exactly one line is allowed: two faults, such as "two" with "large", must share a
            // single warning.
            EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr(reading.warned)));
        } else {
            EXPECT_THAT(warnings, testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace platform
