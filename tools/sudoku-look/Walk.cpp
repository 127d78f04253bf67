/*
 * Walks the app through the destinations and records what each one showed and what was wrong
 * there. Run prepares a fresh or a played save, and Visit then brings the app home where needed,
 * performs the steps, notes the scene, screen and popups, gathers the faults and lastly tries a
 * toast on top. Error lines arrive through a listener, and Faults empties their list, so a call to
 * it also marks where one destination's faults end and the next one's begin. Unreached compares
 * the registered ids with the shown ones and so is to be asked after Run.
 */
#include "Walk.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <regex>
#include <sstream>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "framework/Utilities.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "framework/popup/PopupManager.h"
#include "framework/screen/ScreenManager.h"
#include "framework/theme/ThemeManager.h"
#include "framework/toast/Toast.h"
#include "framework/toast/ToastAnchor.h"
#include "platform/Platform.h"
#include "support/InView.h"
#include "support/Playing.h"

namespace look {

namespace {

constexpr std::string_view MAIN_SCENE = "Main";
constexpr double LAUNCH_PAGE_SECONDS = 1.7;
constexpr double HOME_SECONDS = 0.6;
constexpr int MOST_CLEARING_ROUNDS = 8;
constexpr double TOAST_SECONDS = 12;
/// A toast's slide in, with a frame to spare.
constexpr double TOAST_SLIDE_SECONDS = 0.25;
/// Texts that toasts show. The longest of them in the walk's language is the sample, so that it takes the room that a
/// toast will need.
constexpr std::array TOAST_KEYS{"NO_AD_TIPS",         "GDPR_BTN_TIPS",
                                "NO_UNLOCK_SEED",     "DAILY_GOAL_COMPLETE_TIPS",
                                "UNLOCK_AVATAR_TIPS", "UNLOCK_AVATAR_FRAME_TIPS",
                                "SHARE_FAILED"};

/// What a key of a language file looks like: capitals, digits and at least one underscore.
const std::regex KEY_FORM("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");

// Splits at any run of whitespace, so a blank text gives an empty list. Perform relies on that to
// skip empty steps.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // The comparison includes the end of the text, so "a;" gives "a" and an empty part, and an
    // empty text gives one empty part. The parts are views and must not outlive the text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// words must not be empty, as its first word names the step in the message. A word that is no
// number makes stod throw as well.
double NumberIn(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) throw std::invalid_argument(fmt::format("\"{}\" needs a number", words[0]));
    return std::stod(words[index]);
}

/// Whether English writes the key as it stands, such as "OFF", so that the word may show in any language.
bool IsEnglishWord(const std::string& key) {
    // Parsed once, on the first call, and always from the English file, whatever language the walk
    // uses.
    static const LocalizationManager::Texts ENGLISH = LocalizationManager::ParseTexts(
        Machine().ReadAsset(fmt::format("{}{}.txt", LocalizationManager::preDir, "english")));
    const auto found = ENGLISH.find(key);
    return found != ENGLISH.end() && found->second == key;
}

bool IsRawKey(const std::string& text) {
    LocalizationManager& texts = LocalizationManager::GetInstance();
    // The form alone gives away a key with an underscore, even one that no language file knows. A
    // single capital word could be real text, so it counts as a key only if the language has a
    // different text for it and English does not write it that way.
    if (std::regex_match(text, KEY_FORM)) return true;
    return texts.HasValue(text) && texts.GetValue(text) != text && !IsEnglishWord(text);
}

/// The language's name as the language table writes it, for a name in any letter case.
std::string CanonicalLanguage(const std::string& given) {
    const auto lower = [](std::string_view text) { return Pellorin::Utilities::ToLower(text); };
    for (const auto& language : LocalizationManager::LANGUAGES) {
        if (lower(language.name) == lower(given)) return std::string(language.name);
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a language of the language table", given));
}

/// Whether a rectangle of `width` by `height` pixels, between the margins and at least `gap` to the side of each
/// obstacle, would cover none of the obstacles somewhere clear of the canvas's upper and lower edges.
bool HasRoomFor(int width, int height, int gap, int margin, const std::vector<Element>& obstacles) {
    const Engine& engine = Engine::Current();
    const Rect canvas = engine.SafeArea();
    // Pixels per canvas unit: 1920 pixels over a canvas 960 units high give 2.
    const float pixelsPerUnit = canvas.size.y / engine.CanvasSize().y;
    const int edge = static_cast<int>(std::ceil(ToastAnchor::EDGE * pixelsPerUnit));
    const int left = static_cast<int>(canvas.min.x) + margin;
    const int right = static_cast<int>(canvas.Max().x) - margin;
    // Tries each pixel row as the rectangle's top, as long as its bottom also keeps clear of the
    // lower edge.
    for (int top = static_cast<int>(canvas.min.y) + edge; top + height + edge <= canvas.Max().y; ++top) {
        // The empty span at the right margin closes the last gap. Without it the room after the
        // last obstacle would not be measured, and a row with no obstacles would count as full.
        std::vector<std::pair<int, int>> blocked{{right, right}};
        for (const Element& element : obstacles) {
            // Touching is not overlapping: an obstacle whose bottom equals top blocks nothing.
            if (element.rect.y < top + height && top < element.rect.Bottom()) {
                blocked.emplace_back(element.rect.x - gap, element.rect.Right() + gap);
            }
        }
        std::ranges::sort(blocked);
        int from = left;
        for (const auto& [start, end] : blocked) {
            if (start - from >= width) return true;
            // The larger end counts, because an obstacle may lie within an earlier one. With left
            // 20, right 320, width 90 and spans 100-150 and 120-130, the first gap is 80, from
            // stays at 150 past the second span, and the last gap of 170 is enough.
            from = std::max(from, end);
        }
    }
    return false;
}

/// Whether the canvas has room for the toast clear of the obstacles, at its full size or at any width that it may be
/// narrowed to, as tall as its text needs there.
bool HasRoomFor(const Node& toast, const std::vector<Element>& obstacles) {
    const Engine& engine = Engine::Current();
    const Vec2 full = engine.Root().Find("toast_anchor")->Get<ToastAnchor>()->FullSize();
    const float pixelsPerUnit = engine.SafeArea().size.y / engine.CanvasSize().y;
    const auto pixels = [&](float units) { return static_cast<int>(std::ceil(units * pixelsPerUnit)); };
    // Half of what the full width leaves over: a canvas of 1080 units and a toast of 900 leave 90
    // on each side, or 180 pixels at 2 per unit.
    const int margin = static_cast<int>((engine.CanvasSize().x - full.x) / 2 * pixelsPerUnit);
    const float fullHeight = std::max(full.y, toast.PreferredHeight(full.x));
    // At full width the toast fills the space between the margins and has no obstacle beside it,
    // so no side gap is asked for.
    if (HasRoomFor(pixels(full.x), pixels(fullHeight), 0, margin, obstacles)) return true;
    const int gap = pixels(ToastAnchor::SIDE_GAP);
    // A narrower toast may wrap its text into more lines, so the height is measured again for each
    // width.
    for (float width = full.x; width >= ToastAnchor::LEAST_WIDTH; width -= ToastAnchor::WIDTH_STEP) {
        if (HasRoomFor(pixels(width), pixels(toast.PreferredHeight(width)), gap, margin, obstacles)) return true;
    }
    return false;
}

std::size_t Letters(std::string_view text) {
    // Counts the bytes that begin a UTF-8 character and skips the continuation bytes, 10xxxxxx in
    // binary. An accented letter of two bytes counts once, so texts in different scripts compare
    // by characters.
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

std::string SampleToast() {
    std::string longest;
    for (const char* key : TOAST_KEYS) {
        if (std::string text = Localize(key); Letters(text) > Letters(longest)) longest = std::move(text);
    }
    return longest;
}

std::string Quoted(const Element& element) {
    return fmt::format("\"{}\" ({})", element.text, element.name);
}

}  // namespace

Walk::Walk(WalkSettings settings)
    : settings(std::move(settings)), errorListener([this](Log::Level level, std::string_view line) {
          const std::scoped_lock lock(errorsMutex);
          if (level == Log::Level::Error) errorLines.emplace_back(line);
      }) {
    // The parameter has been moved from, so this works on the member. An unknown language throws
    // here, before the app starts.
    this->settings.language = CanonicalLanguage(this->settings.language);
    app.options.size = this->settings.size;
    app.options.desktopScale = this->settings.desktopScale;
    app.options.seed = 1;
    // Ads end by themselves, so that no ad card stands in the way.
    app.options.ads = AdOutcome::Grant;
    if (this->settings.edition == Edition::Killer) app.options.packageId = AppDriver::KILLER_PACKAGE_ID;
}

Walk::~Walk() = default;

std::vector<Sight> Walk::Run() {
    Prepare();
    std::vector<Sight> sights;
    int number = 0;
    for (const Destination& destination : Destinations()) {
        if (settings.onlyReady && !destination.awaits.empty()) continue;
        // The number rises only for a visited destination, so the screenshots are numbered without
        // gaps.
        if (Reaches(destination, settings.edition, settings.history)) sights.push_back(Visit(destination, ++number));
    }
    app.Quit();
    // The last saves are written as the app quits.
    if (auto faults = Faults(); !faults.empty()) sights.push_back({"quitting", "", std::move(faults)});
    return sights;
}

std::vector<std::string> Walk::Unreached() const {
    std::vector<std::string> unreached;
    // set_difference needs both ranges in the same sort order. Shown ids that were not registered,
    // such as those of other scenes, have no effect on the result.
    std::ranges::set_difference(registered, shown, std::back_inserter(unreached));
    return unreached;
}

void Walk::Prepare() {
    // A fresh save is left just as the launch shows it. Clearing here would close what "first
    // launch" is meant to show, as that destination goes on from this point.
    if (settings.history == History::Fresh) return LaunchInSettings();
    Playing::LaunchPastFirstRun(app);
    ApplySettings();
    Perform(PlayingSteps(settings.edition));
    Clear();
    // The toasts of the medals that the games won pass before the first picture.
    app.Wait(TOAST_SECONDS);
    // What was found while the save was made belongs to no destination.
    Faults();
}

void Walk::LaunchInSettings() {
    app.Start();
    // Set as soon as the app has started, so that the main scene comes up in the walk's language.
    // ApplySettings sets it once more, together with the theme.
    LocalizationManager::GetInstance().SetLanguage(settings.language);
    app.Wait(LAUNCH_PAGE_SECONDS);
    app.WaitUntil([this] { return app.SceneName() == MAIN_SCENE; });
    ApplySettings();
}

void Walk::ApplySettings() {
    LocalizationManager::GetInstance().SetLanguage(settings.language);
    auto& themes = *Pellorin::Sudoku::ThemeManager::Instance();
    // Unlike the language, the theme must be written in the same letter case as its name.
    const auto theme = std::ranges::find(themes.Themes(), settings.theme, &Pellorin::Sudoku::Theme::name);
    if (theme == themes.Themes().end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a theme of config/themes.json", settings.theme));
    }
    themes.SetActiveTheme(*theme);
    app.Wait(settings.settleSeconds);
}

void Walk::Clear() {
    // A destination's steps may have ended the app, and the next one then begins with a new
    // launch.
    if (!app.IsRunning()) LaunchInSettings();
    // Another scene, such as the bricks game's, is left by the back key.
    for (int round = 0; round < MOST_CLEARING_ROUNDS && app.SceneName() != MAIN_SCENE; ++round) {
        app.Back();
        app.Wait(HOME_SECONDS);
    }
    auto& popups = *Pellorin::PopupManager::Instance();
    // Goes on until a wait ends with no popup open, so one that opens while others close is closed
    // too.
    for (int round = 0; round < MOST_CLEARING_ROUNDS && !app.Popups().empty(); ++round) {
        popups.CloseAllPopup();
        app.Wait(HOME_SECONDS);
    }
    Pellorin::ScreenManager::Instance()->Home();
    app.Wait(HOME_SECONDS);
    // Catches popups that come up on the way to the home screen.
    Playing::ClearPopups(app);
}

void Walk::Perform(std::string_view steps) {
    for (std::string_view step : Split(steps, ';')) {
        // Blank steps are skipped, so a destination with empty steps, such as "home", shows the
        // app as it stands.
        if (const auto words = Words(step); !words.empty()) Step(words);
    }
}

void Walk::Step(const std::vector<std::string>& words) {
    constexpr double SCROLL_SECONDS = 0.8;
    constexpr double GAME_OVER_SECONDS = 1.5;
    const std::string& verb = words[0];
    // A missing argument becomes an empty name and goes to the call as it is. Words after the
    // second are ignored.
    const std::string argument = words.size() > 1 ? words[1] : "";
    const float width = static_cast<float>(settings.size.width);
    const float height = static_cast<float>(settings.size.height);
    if (verb == "press") {
        app.TapWhenReady(argument);
    } else if (verb == "back") {
        app.Back();
    } else if (verb == "wait") {
        app.Wait(NumberIn(words, 1));
    } else if (verb == "scroll") {
        // On a screen 1600 high the finger moves from 1200 up to 400.
        app.Drag({width / 2, height * 3 / 4}, {width / 2, height / 4});
        app.Wait(SCROLL_SECONDS);
    } else if (verb == "start") {
        Playing::StartGame(app, argument);
    } else if (verb == "playing") {
        Playing::WaitUntilPlaying(app);
    } else if (verb == "solve") {
        Playing::Solve(app);
    } else if (verb == "mistake") {
        Playing::MakeMistake(app);
        // A mistake may be the one that ends the game, so its popup gets time to appear before the
        // next step.
        app.Wait(GAME_OVER_SECONDS);
    } else if (verb == "fill") {
        Playing::SolveAllBut(app, static_cast<int>(NumberIn(words, 1)));
    } else if (verb == "dismiss") {
        Playing::ClearPopups(app);
    } else if (verb == "clear") {
        Clear();
    } else {
        // Within Visit this becomes a fault of the destination. While Prepare plays the save it is
        // not caught and ends Run.
        throw std::invalid_argument(fmt::format("\"{}\" is not a step", verb));
    }
}

Sight Walk::Visit(const Destination& destination, int number) {
    Sight sight{std::string(destination.name)};
    try {
        if (!destination.goesOn) Clear();
        // The result is dropped on purpose: what came up before or during the clearing is not this
        // destination's fault.
        Faults();
        Perform(destination.steps);
        app.Wait(settings.settleSeconds);
        NoteWhatIsShown();
        // Taken before the toast is shown, so the sample toast is not mistaken for part of the
        // destination.
        sight.faults = Faults();
        for (const Element& element : app.Elements()) {
            if (element.tappable && element.isControl) sight.tappable.push_back(element.name);
        }
        if (settings.shotFolder) {
            // The third destination visited, "first game", becomes "03-first game.png". Without a
            // folder the path stays empty, which tells ToastFaults to take no picture either.
            sight.shot = fmt::format("{}/{:02}-{}.png", *settings.shotFolder, number, destination.name);
            app.Shot(sight.shot);
        }
        // Comes last because it changes what is on the screen.
        std::ranges::move(ToastFaults(sight.shot), std::back_inserter(sight.faults));
    } catch (const std::exception& failure) {
        if (!destination.awaits.empty()) sight.destination += fmt::format(" (awaits {})", destination.awaits);
        // One failed destination does not stop the walk. Faults found before the failure are kept.
        sight.faults.push_back(fmt::format("not reached: {}", failure.what()));
    }
    return sight;
}

std::vector<std::string> Walk::Faults() {
    std::vector<std::string> faults;
    // Elements and texts can be asked only of a running app. After quitting, just the error lines
    // are left to report.
    if (app.IsRunning()) {
        for (const Element& element : app.Elements()) {
            if (element.overflows) faults.push_back(Quoted(element) + " is cut off or leaves its box");
            if (element.missingGlyphs) faults.push_back(Quoted(element) + " has characters that no font draws");
            if (IsRawKey(element.text)) faults.push_back(Quoted(element) + " is a key, not a text");
            if (HoldsPlaceholder(element.text))
                faults.push_back(Quoted(element) + " holds a placeholder without a value");
        }
        for (const std::string& key : LocalizationManager::GetInstance().MissingKeys()) {
            // The insert succeeds once per key, so a missing key is not repeated under each later
            // destination.
            if (reportedKeys.insert(key).second) faults.push_back(fmt::format("the key {} has no text", key));
        }
    }
    const std::scoped_lock lock(errorsMutex);
    // exchange takes the lines and leaves an empty list behind, so each line is reported by one
    // call only.
    for (const std::string& line : std::exchange(errorLines, {})) faults.push_back("error line: " + line);
    return faults;
}

std::vector<std::string> Walk::ToastFaults(const std::string& shot) {
    Toast* toast = app.SceneName() == MAIN_SCENE ? Toast::Instance() : nullptr;
    // A toast that is already up is left alone, and this destination goes without the test.
    if (!toast || toast->Showing()) return {};
    toast->ShowToast(SampleToast(), Toast::ToastType::WarningText);
    // The box is measured only after the slide, when it has reached the place where it rests.
    app.Wait(TOAST_SLIDE_SECONDS);
    const Engine& engine = Engine::Current();
    const Node& box = *engine.Root().Find("toast");
    const platform::PixelRect rest = NearestPixels(engine.CanvasToPixels().Apply(box.CanvasRect()));
    const std::vector<Element> obstacles = ToastMustLeaveInView();
    std::vector<std::string> faults;
    for (const Element& text : Inspector::Named("toast_text")) {
        if (text.overflows) faults.push_back("the toast's text " + Quoted(text) + " is cut off or leaves its box");
    }
    // Covering something counts as a fault only if the toast could have gone elsewhere. On a
    // screen too full for it, at any width tried, the overlap is accepted.
    if (HasRoomFor(box, obstacles)) {
        for (const Element& covered : obstacles) {
            if (covered.rect.Overlaps(rest)) faults.push_back("a toast covers " + Quoted(covered));
        }
    }
    // "03-home.png" becomes "03-home-toast.png".
    if (!shot.empty()) app.Shot(shot.substr(0, shot.size() - std::string_view(".png").size()) + "-toast.png");
    // Waits until the toast has gone, so that it does not appear in the next destination's
    // picture.
    app.WaitUntil([toast] { return !toast->Showing(); });
    return faults;
}

void Walk::NoteWhatIsShown() {
    const std::string scene = app.SceneName();
    // Only "Main" has popups and screens by id.
    if (scene == MAIN_SCENE) {
        // Registers the ids on each visit to the scene. Repeats do no harm, as inserting a known
        // id changes nothing.
        for (const std::string& id : Pellorin::PopupManager::Instance()->PopupIds())
            registered.insert(scene + "/" + id);
        for (const std::string& id : Pellorin::ScreenManager::Instance()->ScreenIds()) {
            registered.insert(scene + "/" + id);
        }
    }
    // The scene's name goes in front, so equal ids in two scenes stay apart.
    shown.insert(scene + "/" + app.ScreenId());
    for (const std::string& id : app.Popups()) shown.insert(scene + "/" + id);
}

}  // namespace look
