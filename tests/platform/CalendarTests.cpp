/*
 * Pins how calendar dates, a clock moved by hand and regional text formats behave at their edges:
 * month ends, midnight, unreadable times, unknown regions. The last two tests share a temporary
 * folder between several Locale objects, each standing for a run of its own, so what passes from
 * one to the next goes through the kept file. There a Locale given no folder, or the untouched
 * bytes of the first write, serves as the measure of what is right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(Date, CountsAcrossMonthsAndLeapYears) {
    EXPECT_EQ((Date{2024, 2, 28}.AddDays(2)), (Date{2024, 3, 1}));
    // Two months before January is November 2025, which has no 31st, so the day drops to the 30th
    // instead of spilling into December.
    EXPECT_EQ((Date{2026, 1, 31}.AddMonths(-2)), (Date{2025, 11, 30}));
    EXPECT_EQ((Date{2024, 12, 31}.DayOfYear()), 366);
    // 9 March 2026 is a Monday, so Monday counts as 1.
    EXPECT_EQ((Date{2026, 3, 9}.DayOfWeek()), 1);
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_FALSE((Date{2100, 2, 29}.IsValid()));
    // Fields far out of range and a step near the limit of an int must still end in a valid date.
    EXPECT_TRUE((Date{2'000'000'000, -5, 900}.AddDays(2'000'000'000).IsValid()));
}

TEST(Clock, ReadsALocalTimeAndCrossesMidnight) {
    ManualClock clock(0);
    clock.Set(Clock::ParseLocal("2026-12-31T23:59:30").value());
    clock.Advance(30.5);
    EXPECT_EQ(clock.Today(), (Date{2027, 1, 1}));
    // 23:59:30 plus 30.5 seconds is half a second past midnight. Halves are exact in binary, so
    // plain equality holds.
    EXPECT_EQ(clock.Now().secondsOfDay, 0.5);
    // Refused in turn: no text, no time, a day February lacks, hour 24, and a zone suffix on what
    // must be a local time.
    for (const char* text : {"", "2026-03-09", "2026-02-30T12:00:00", "2026-03-09T24:00:00", "2026-03-09T12:00:00Z"}) {
        EXPECT_FALSE(Clock::ParseLocal(text)) << text;
    }
    for (const double moment : {1e300, -1e300, std::nan("")}) EXPECT_TRUE(Clock::ToLocal(moment).date.IsValid());
}

TEST(Locale, UnderstandsTheUsualNames) {
    // A script named outright decides before the region does: zh-Hans-HK is not traditional. Names
    // with no known language fall back to English.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"de_DE@euro", "de", false}, {"zh_TW.UTF-8", "zh", true}, {"zh-Hant", "zh", true}, {"zh-Hans-HK", "zh", false},
        {"C.UTF-8", "en", false},    {"qq_QQ", "en", false},      {"", "en", false}};
    for (const auto& [name, language, traditional] : cases) {
        EXPECT_EQ(Locale(name).Language(), language) << name;
        EXPECT_EQ(Locale(name).IsTraditionalChinese(), traditional) << name;
    }
}

TEST(Locale, FormatsInTheRegionsOwnWay) {
    const Date date{2026, 3, 9};
    EXPECT_EQ(Locale("C").ShortDate(date), "3/9/2026");
    EXPECT_EQ(Locale("en_GB").ShortDate(date), "09/03/2026");
    EXPECT_EQ(Locale("de_DE").FormatDate(date, "yMMMM"), "März 2026");
    // The Gregorian year is kept, not the Buddhist 2569.
    EXPECT_EQ(Locale("th_TH").ShortDate(date), "9/3/2026");
    EXPECT_EQ(Locale("de_DE").FormatNumber(1234.5, 2, true), "1.234,50");
    // The half rounds up, where rounding to even would give 1234, and thousands stay ungrouped
    // unless asked for.
    EXPECT_EQ(Locale("en_US").FormatNumber(1234.5, 0), "1235");
}

/// A run after the first follows the pattern that the first kept, with no formats loaded, and gives the same dates;
/// a region whose dates need more than that, such as other digits, keeps no pattern.
TEST(Locale, AShortDatePatternKeptByAnEarlierRunGivesTheSameDates) {
    const TempFolder kept;
    const Date dates[] = {{2026, 3, 9}, {1999, 12, 31}, {2027, 1, 4}};
    for (const char* name : {"C", "en_GB", "de_DE", "ja_JP", "ko_KR", "zh_TW", "th_TH", "fr_FR", "ru_RU", "vi_VN",
                             "ar_EG", "fa_IR", "hu_HU", "bg_BG"}) {
        Locale first(name);
        first.KeepShortDatesIn(kept.Path());
        first.ShortDate(dates[0]);
        Locale second(name);
        second.KeepShortDatesIn(kept.Path());
        // The first run formatted dates[0] alone, so the other two dates come out right only if a
        // pattern was kept and not a finished text.
        for (const Date date : dates) EXPECT_EQ(second.ShortDate(date), Locale(name).ShortDate(date)) << name;
    }
    EXPECT_FALSE(files::Exists(kept.Path("short-date-ar_eg")));
    EXPECT_TRUE(files::Exists(kept.Path("short-date-de_de")));
}

/// Cut short, emptied, of an older version, or with another pattern in it that would still read as a date: each is
/// passed over for the formats, and replaced.
TEST(Locale, ADamagedKeptShortDatePatternIsNeverFollowed) {
    const TempFolder kept;
    const std::string file = kept.Path("short-date-de_de");
    const auto inGermany = [&] {
        Locale locale("de_DE.UTF-8");
        locale.KeepShortDatesIn(kept.Path());
        return locale.ShortDate({2026, 3, 9});
    };
    EXPECT_EQ(inGermany(), "09.03.2026");
    const std::string bytes = files::Read(file).value();
    ASSERT_TRUE(bytes.ends_with("\ndd.MM.y"));
    // The pattern dd.MM.y is 7 characters long, so the line break before it stays and another
    // pattern can be put in its place.
    const std::string withoutPattern = bytes.substr(0, bytes.size() - 7);
    std::string older = bytes;
    // Changes the 2 of the first " 2," to 1, which stands before the pattern and leaves the
    // pattern itself whole.
    older[older.find(" 2,") + 1] = '1';
    for (const std::string& damaged : {bytes.substr(1), bytes.substr(0, bytes.size() - 1), withoutPattern + "d.M.y",
                                       withoutPattern + "MM/dd/y", older, std::string()}) {
        SCOPED_TRACE(damaged);
        files::WriteAtomicallyUnflushed(file, damaged);
        EXPECT_EQ(inGermany(), "09.03.2026");
        // Byte equality shows that the damaged text was replaced by just what an undamaged run
        // writes.
        EXPECT_EQ(files::Read(file), bytes);
    }
}

}  // namespace
}  // namespace platform
