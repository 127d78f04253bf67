/*
 * Formats dates and numbers for a locale through ICU, and puts off loading ICU's formats until
 * they are needed. ShortDate first tries a pattern kept on disk, which FormatPlainly can follow
 * without ICU; failing that, it loads the formats, and stores their pattern for a later run if it
 * can be followed plainly. FormatDate and FormatNumber load the formats straight away. The loaded
 * formats and the kept pattern are filled in by const methods without a lock, so they belong to
 * one thread.
 */
#include "platform/Locale.h"

#include <fmt/format.h>
#include <glib.h>
#include <unicode/dtptngen.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uloc.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr double MILLISECONDS_IN_DAY = 86'400'000;

/// "zh-Hant" becomes "zh_hant", and "de_DE.UTF-8@euro" becomes "de_de".
std::string PlainName(std::string_view name) {
    std::string plain(name.substr(0, name.find_first_of(".@")));
    for (char& letter : plain) letter = letter == '-' ? '_' : g_ascii_tolower(letter);
    return plain;
}

bool IsKnownLanguage(std::string_view code) {
    // ICU's list of codes ends with a null pointer.
    for (const char* const* known = uloc_getISOLanguages(); *known; ++known) {
        if (code == *known) return true;
    }
    return false;
}

bool NamesTraditionalChinese(std::string_view name) {
    // Prefixes are compared, so a longer name such as "zh_hant_hk" counts too.
    return std::ranges::any_of(std::initializer_list<std::string_view>{"zh_hant", "zh_tw", "zh_hk", "zh_mo"},
                               [name](std::string_view start) { return name.starts_with(start); });
}

void Check(UErrorCode status) {
    // ICU's warnings, such as a fallback to more general data, do not count as failures and pass.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("locale formatting failed: ") + u_errorName(status));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

std::string Format(const icu::DateFormat& format, Date date) {
    icu::UnicodeString text;
    // Gives midnight GMT in milliseconds: 2 January 1970 is 86,400,000. This relies on the GMT
    // zone set in DateFormatOf, since in a zone west of Greenwich midnight would print as the day
    // before.
    return ToUtf8(format.format(date.DaysSince({1970, 1, 1}) * MILLISECONDS_IN_DAY, text));
}

/// What a kept pattern's file starts with: patterns change with the formats' version. The checksum of the pattern
/// follows on a line of its own, and then the pattern.
constexpr std::string_view KEPT_PATTERN_HEADER = "short date pattern 2, ICU " U_ICU_VERSION "\n";

std::string ChecksumOf(const std::string& pattern) {
    const std::unique_ptr<gchar, decltype(&g_free)> checksum(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, pattern.data(), static_cast<gssize>(pattern.size())), g_free);
    return checksum.get();
}

/// The pattern of a kept file that is whole and of this version, so that a damaged one is never followed.
std::optional<std::string> PatternIn(std::string_view file) {
    if (!file.starts_with(KEPT_PATTERN_HEADER)) return std::nullopt;
    file.remove_prefix(KEPT_PATTERN_HEADER.size());
    const std::size_t lineEnd = file.find('\n');
    if (lineEnd == std::string_view::npos) return std::nullopt;
    // Everything after the checksum's line is the pattern, so a file that was cut short or altered
    // fails the comparison below.
    std::string pattern(file.substr(lineEnd + 1));
    if (file.substr(0, lineEnd) != ChecksumOf(pattern)) return std::nullopt;
    return pattern;
}

// Fills up with zeros but does not shorten: 5 in two digits is "05", and 2024 in one digit stays
// "2024".
std::string Padded(int number, std::size_t digits) {
    std::string text = std::to_string(number);
    return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

/// The date in a pattern of years, months, days and literal text, or nothing for a pattern with anything else.
std::optional<std::string> FormatPlainly(std::string_view pattern, Date date) {
    // For 5 March 2024, "d.MM.y" gives "5", ".", "03", "." and "2024", one run of equal letters at
    // a time.
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\'') {
            // Quoted text, in which two quotes stand for one, as do two outside.
            const std::size_t end = pattern.find('\'', at + 1);
            if (end == std::string_view::npos) return std::nullopt;
            text += end == at + 1 ? std::string_view("'") : pattern.substr(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        // At the end of the pattern find_first_not_of gives npos, which the minimum turns into the
        // pattern's size.
        const std::size_t run = std::min(pattern.find_first_not_of(letter, at), pattern.size()) - at;
        // The bytes of UTF-8 characters are not ASCII letters, so text in any script is copied as
        // it stands.
        if (!g_ascii_isalpha(letter)) {
            text += pattern.substr(at, run);
        } else if (letter == 'y') {
            text += Padded(date.year, run);
        } else if (letter == 'M' && run <= 2) {
            text += Padded(date.month, run);
        } else if (letter == 'd' && run <= 2) {
            text += Padded(date.day, run);
        } else {
            // Month names, weekdays, eras and the like need ICU's data, so the caller has to load
            // the formats.
            return std::nullopt;
        }
        at += run;
    }
    return text;
}

}  // namespace

struct Locale::Formats {
    explicit Formats(const std::string& name) : locale(name.c_str()) {
        // The game's calendar pages are Gregorian, so their headings must be.
        UErrorCode status = U_ZERO_ERROR;
        locale.setKeywordValue("calendar", "gregorian", status);
        // Should the keyword be refused or the name be unusable, US English stands in, whose
        // calendar is Gregorian as well.
        if (U_FAILURE(status) || locale.isBogus()) locale = icu::Locale::getUS();
    }

    std::unique_ptr<icu::DateFormat> DateFormatOf(const icu::UnicodeString& pattern) const {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        Check(status);
        format->setTimeZone(*icu::TimeZone::getGMT());
        return format;
    }

    /// The locale's short form, with the year in full.
    icu::UnicodeString ShortDatePattern() const {
        const std::unique_ptr<icu::DateFormat> format(
            icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
        // Stays as it is when ICU gives no format, or one without a pattern to read.
        icu::UnicodeString pattern = u"y-MM-dd";
        if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
        // "M/d/yy" becomes "M/d/y", which prints 2024 rather than 24.
        return pattern.findAndReplace(u"yy", u"y");
    }

    icu::UnicodeString PatternOf(std::string_view skeleton) {
        UErrorCode status = U_ZERO_ERROR;
        // Made on the first skeleton and kept for the later ones. The status is checked before the
        // generator is used.
        if (!patterns) patterns.reset(icu::DateTimePatternGenerator::createInstance(locale, status));
        Check(status);
        return patterns->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    }

    icu::Locale locale;
    std::unique_ptr<icu::DateTimePatternGenerator> patterns;
    std::unique_ptr<icu::DateFormat> shortDate;
    // Kept as text beside the format, because KeepShortDate writes it to the file.
    icu::UnicodeString shortDatePattern;
    std::map<std::string, std::unique_ptr<icu::DateFormat>> dateBySkeleton;
};

// The language is cut from the member `name`, which must therefore be declared before it. A name
// without an underscore is the language as a whole.
Locale::Locale(std::string_view localeName) : name(PlainName(localeName)), language(name.substr(0, name.find('_'))) {
    // "C" arrives here as "c", which is no language code, and so becomes English. An unknown
    // region alone, as in "de_xx", changes nothing here.
    if (!IsKnownLanguage(language)) {
        name = "en_us";
        language = "en";
    }
    traditionalChinese = NamesTraditionalChinese(name);
}

Locale Locale::OfSystem() {
    // The order in which POSIX ranks these variables; one that is empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return Locale(value);
    }
    return Locale("C");
}

std::string Locale::ShortDate(Date date) const {
    // Once the formats are loaded, the kept pattern would save nothing.
    if (!formats) {
        if (const std::optional<std::string> kept = KeptShortDate()) {
            if (std::optional<std::string> text = FormatPlainly(*kept, date)) return std::move(*text);
        }
    }
    Formats& loaded = LoadedFormats();
    // Noted before shortDate is filled in, so that the pattern is offered for keeping when the
    // format is made, not on later calls.
    const bool first = !loaded.shortDate;
    if (first) {
        loaded.shortDatePattern = loaded.ShortDatePattern();
        loaded.shortDate = loaded.DateFormatOf(loaded.shortDatePattern);
    }
    std::string text = Format(*loaded.shortDate, date);
    if (first) KeepShortDate(date, text);
    return text;
}

void Locale::KeepShortDatesIn(const std::string& folder) {
    std::string fileName = "short-date-" + name;
    // The name may come from the environment and hold any character. A slash becomes '_', so the
    // file stays directly in the folder, and KeepShortDate can find that folder by the last slash.
    for (char& letter : fileName) letter = g_ascii_isalnum(letter) || letter == '-' ? letter : '_';
    // An empty folder turns the keeping off. Call this before the first ShortDate, since the
    // outcome of the first look at the file is remembered.
    shortDateFile = folder.empty() ? std::string() : folder + "/" + fileName;
}

std::optional<std::string> Locale::KeptShortDate() const {
    // The outer optional says whether the file was looked for, the inner one whether it gave a
    // pattern.
    if (keptShortDate) return *keptShortDate;
    // Set before the read, so that a missing, damaged or unreadable file is not tried again.
    keptShortDate.emplace();
    if (shortDateFile.empty()) return std::nullopt;
    try {
        const std::optional<std::string> file = files::Read(shortDateFile);
        if (file) keptShortDate = PatternIn(*file);
    } catch (const FileError& unreadable) {
        Log::Info("[Locale] {}", unreadable.what());
    }
    return *keptShortDate;
}

/// Only a pattern that gives just what the formats gave: one for other digits, say, keeps needing them.
void Locale::KeepShortDate(Date date, const std::string& formatted) const {
    if (shortDateFile.empty()) return;
    const std::string pattern = ToUtf8(formats->shortDatePattern);
    // The plain result must equal ICU's for this date, and a pattern that the file already holds
    // is not written again.
    if (FormatPlainly(pattern, date) != formatted || KeptShortDate() == pattern) return;
    try {
        files::CreateFolder(shortDateFile.substr(0, shortDateFile.rfind('/')));
        // Skipping the flush is bearable: if a crash damages the file, its checksum fails, and the
        // next run merely loads the formats again.
        files::WriteAtomicallyUnflushed(shortDateFile,
                                        fmt::format("{}{}\n{}", KEPT_PATTERN_HEADER, ChecksumOf(pattern), pattern));
    } catch (const FileError& unwritable) {
        Log::Info("[Locale] {}", unwritable.what());
    }
}

std::string Locale::FormatDate(Date date, std::string_view skeleton) const {
    Formats& loaded = LoadedFormats();
    // A new skeleton makes an empty slot. If building its format throws, the slot stays empty and
    // the next call tries again.
    auto& format = loaded.dateBySkeleton[std::string(skeleton)];
    if (!format) format = loaded.DateFormatOf(loaded.PatternOf(skeleton));
    return Format(*format, date);
}

std::string Locale::FormatNumber(double value, int decimals, bool groupThousands) const {
    UErrorCode status = U_ZERO_ERROR;
    // Halves round away from zero, so 2.5 without decimals is 3. The aligned grouping separates
    // thousands from 1000 on, even in locales that would leave four digits together. The sign
    // setting drops the minus of a value that rounds to zero: -0.001 with two decimals is 0.00.
    const icu::UnicodeString text = icu::number::NumberFormatter::withLocale(LoadedFormats().locale)
                                        .precision(icu::number::Precision::fixedFraction(decimals))
                                        .roundingMode(UNUM_ROUND_HALFUP)
                                        .grouping(groupThousands ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF)
                                        .sign(UNUM_SIGN_NEGATIVE)
                                        .formatDouble(value, status)
                                        .toString(status);
    Check(status);
    return ToUtf8(text);
}

Locale::Formats& Locale::LoadedFormats() const {
    // Copies of a Locale made after this point share the formats; those made earlier load their
    // own.
    if (!formats) formats = std::make_shared<Formats>(name);
    return *formats;
}

}  // namespace platform
