/*
 * Plays the whole game at random and fails on the first error line, placeholder text or negative
 * balance. Each round relaunches the app if it has ended, draws one weighted action, carries it
 * out and checks the result; at intervals the run must also find its way back to the home screen.
 * One seeded generator makes all the choices, so a seed repeats a run as long as no draw is added,
 * removed or moved. Actions are noted before they are carried out, and a failure message prints
 * the latest of them together with the current scene, screen and popups.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <random>

#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"
#include "framework/localization/Localize.h"
#include "progression/currency/CurrencyManager.h"
#include "support/AppTest.h"
#include "support/Playing.h"

namespace {

using Key = platform::Key;

/// A number from the environment, for the long runs by hand: SUDOKU_MONKEY_ACTIONS=200000 SUDOKU_MONKEY_SEED=7.
long FromEnvironment(const char* name, long fallback) {
    // An unset or empty variable gives the fallback, while text that does not start with a number
    // counts as 0.
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

/// Random taps, drags, keys, waits, day changes, ad outcomes and restarts. After each action: no error line and no
/// negative currency. Every so often, and at the end: taps and the back key lead to the home screen.
class Monkey : public AppTest {
protected:
    static constexpr long SHORT_RUN_ACTIONS = 700;
    static constexpr int ACTIONS_BETWEEN_HOMECOMINGS = 150;
    static constexpr int HOMEWARD_STEPS = 60;
    static constexpr std::size_t HISTORY_LENGTH = 40;

    Monkey() : random(static_cast<std::uint64_t>(FromEnvironment("SUDOKU_MONKEY_SEED", 1))) {}

    /// `bricksShare` is the chance of heading into the bricks game whenever the home screen shows.
    void Run(double bricksShare) {
        // The default 700 actions give five trips home: after actions 150, 300, 450 and 600, and
        // once at the end.
        const long actions = FromEnvironment("SUDOKU_MONKEY_ACTIONS", SHORT_RUN_ACTIONS);
        Playing::LaunchPastFirstRun(*this);
        // FAIL() only returns from the function it stands in, so a failure inside Check or GoHome
        // has to be asked for here to end the run.
        for (long action = 1; action <= actions && !HasFatalFailure(); ++action) {
            if (!IsRunning()) Remember("launch"), Launch();
            // A share of 0 never passes, as the draw is at least 0 and must be below the share.
            // The press comes on top of the round's regular action and does not replace it.
            if (Chance(bricksShare) && IsAtHome() && IsTappable("bricks")) Remember("press bricks"), Tap("bricks");
            Act();
            // Counted by the scene after the action: one that enters the bricks game counts, one
            // that leaves it does not.
            if (SceneName() == "Game") ++bricksActions;
            Check();
            if (action % ACTIONS_BETWEEN_HOMECOMINGS == 0) GoHome();
        }
        if (!HasFatalFailure()) GoHome();
        fmt::print(
            "The monkey did {} actions, {} of them in the bricks game, went home {} times and restarted {} times\n",
            actions, bricksActions, homecomings, restarts);
    }

private:
    bool Chance(double share) { return std::uniform_real_distribution<double>(0, 1)(random) < share; }
    // Gives 0 to count - 1. The count must be at least 1, so callers with a list that may be empty
    // test for that first.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    double Between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    Vec2 AnyPoint() {
        // Braces evaluate from left to right, so x is always drawn before y and a seed keeps
        // giving the same points.
        return {static_cast<float>(Between(0, options.size.width)),
                static_cast<float>(Between(0, options.size.height))};
    }

    void Remember(std::string action) {
        // Called before the action itself, so that an action that fails is the last one in the
        // story. The 41st entry pushes out the oldest.
        history.push_back(std::move(action));
        if (history.size() > HISTORY_LENGTH) history.pop_front();
    }

    std::string Story() const {
        // The app may have quit by the time a check fails, so the screen and the popups are asked
        // for only while it runs.
        return fmt::format("in scene \"{}\" on screen \"{}\" with popups [{}], after:\n  {}", SceneName(),
                           IsRunning() ? ScreenId() : "",
                           IsRunning() ? fmt::format("{}", fmt::join(Popups(), ", ")) : "", fmt::join(history, "\n  "));
    }

    std::vector<std::string> TappableNames() const {
        std::vector<std::string> names;
        for (const Element& element : Elements(&Element::isControl)) {
            if (element.tappable) names.push_back(element.name);
        }
        return names;
    }

    void Act() {
        using Action = void (Monkey::*)();
        // Weights out of 100.
        static constexpr std::pair<int, Action> ACTIONS[] = {
            {41, &Monkey::TapControl},  {10, &Monkey::TapAnywhere}, {7, &Monkey::DragAnywhere},
            {10, &Monkey::PressAnyKey}, {12, &Monkey::WaitAWhile},  {6, &Monkey::EnterTheRightDigit},
            {3, &Monkey::GoAway},       {4, &Monkey::ChangeTheDay}, {6, &Monkey::ScriptTheAds},
            {1, &Monkey::Restart},
        };
        // The roll is 0 to 99, and each weight is taken off until it falls below 0. A roll of 45
        // becomes 4 after TapControl's 41 and -6 after the next 10, which picks TapAnywhere. The
        // weights must add up to 100: with less, the highest rolls would do nothing.
        int roll = Below(100);
        for (const auto& [weight, action] : ACTIONS) {
            if ((roll -= weight) < 0) return (this->*action)();
        }
    }

    void TapControl() {
        const std::vector<std::string> names = TappableNames();
        // Below needs at least one name to choose from.
        if (names.empty()) return TapAnywhere();
        const std::string& name = names[Below(static_cast<int>(names.size()))];
        Remember("press " + name);
        Tap(name);
    }

    void TapAnywhere() {
        const Vec2 point = AnyPoint();
        Remember(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
        TapAt(point);
    }

    void DragAnywhere() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Remember(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        Drag(from, to);
    }

    void PressAnyKey() {
        static constexpr std::pair<Key, const char*> KEYS[] = {{Key::Escape, "escape"}, {Key::Backspace, "backspace"},
                                                               {Key::Left, "left"},     {Key::Right, "right"},
                                                               {Key::Down, "down"},     {Key::Up, "up"},
                                                               {Key::Digit5, "5"},      {Key::G, "g"},
                                                               {Key::N, "n"},           {Key::Undo, "ctrl+z"},
                                                               {Key::Delete, "delete"}};
        const auto& [key, name] = KEYS[Below(std::size(KEYS))];
        Remember(fmt::format("key {}", name));
        PressKey(key);
    }

    void WaitAWhile() {
        // Mostly short, now and then long enough for a brick to fall or a timer to run out.
        const double seconds = Chance(0.1) ? Between(2, 8) : Between(0.05, 1);
        // The note is rounded and the wait is not, so a run is repeated by its seed and not by
        // typing in its story.
        Remember(fmt::format("wait {:.2f}", seconds));
        Wait(seconds);
    }

    /// A player who knows the answer, so that games end now and then.
    void EnterTheRightDigit() {
        // Away from an open classic board with no popup over it there is no cell to fill, so the
        // turn goes to an ordinary press.
        if (SceneName() != "Main" || ScreenId() != "game" || !Popups().empty()) return TapControl();
        const std::vector<Playing::Cell> cells = Playing::UnsolvedCells();
        if (cells.empty()) return;
        const Playing::Cell cell = cells[Below(static_cast<int>(cells.size()))];
        const int digit = Playing::Puzzle().GetCorrectNumber(cell.row, cell.col);
        const std::string digitName = fmt::format("digit_{}", digit);
        Remember(fmt::format("enter {} at {} {}", digit, cell.row, cell.col));
        const std::string cellName = fmt::format("cell_{}_{}", cell.row, cell.col);
        if (IsTappable(cellName)) Tap(cellName);
        // Asked only after the cell was tapped, since that tap may have changed what can be
        // tapped.
        if (IsTappable(digitName)) Tap(digitName);
    }

    void GoAway() {
        Remember("background");
        Background();
    }

    void ChangeTheDay() {
        constexpr double HOUR = 3600;
        // One jump in five goes back, by up to 30 hours. The others go forward by up to 50 hours,
        // which can pass several midnights at once.
        const double seconds = Chance(0.2) ? -Between(1, 30) * HOUR : Between(1, 50) * HOUR;
        Remember(fmt::format("skip {:.0f}", seconds));
        Skip(seconds);
        // Gives the game some frames at the new time before the check.
        Wait(0.5);
    }

    void ScriptTheAds() {
        static constexpr std::pair<AdOutcome, const char*> OUTCOMES[] = {{AdOutcome::Manual, "manual"},
                                                                         {AdOutcome::Grant, "grant"},
                                                                         {AdOutcome::Skip, "skip"},
                                                                         {AdOutcome::None, "none"},
                                                                         {AdOutcome::Fail, "fail"}};
        const auto& [outcome, name] = OUTCOMES[Below(std::size(OUTCOMES))];
        // Drawn apart from the outcome, so all ten pairs of outcome and thread can come up.
        const AdThread thread = Chance(0.5) ? AdThread::Main : AdThread::Other;
        Remember(fmt::format("ads {} from the {} thread", name, thread == AdThread::Main ? "main" : "other"));
        ScriptAds(outcome, thread);
    }

    void Restart() {
        Remember("restart");
        ++restarts;
        // The qualifier matters: a plain Restart() would call this very method without end.
        AppDriver::Restart();
    }

    void Check() {
        // Comes before the question whether the app runs, so that errors logged while it was
        // ending count too.
        if (const auto errors = log.Errors(); !errors.empty())
            FAIL() << "An error line, " << errors.front() << "\n" << Story();
        if (!IsRunning()) return;
        for (const Element& element : Elements()) {
            if (HoldsPlaceholder(element.text))
                FAIL() << "\"" << element.text << "\" (" << element.name << ") shows a placeholder\n" << Story();
        }
        // There may be no manager at this moment, and then there is nothing to check.
        if (Pellorin::CurrencyManager* currencies = Pellorin::CurrencyManager::Instance()) {
            for (const char* id : {Pellorin::CurrencyManager::HINTS, Pellorin::CurrencyManager::AUTO_NOTES}) {
                if (currencies->GetAmount(id) < 0)
                    FAIL() << "There are " << currencies->GetAmount(id) << " " << id << "\n" << Story();
            }
        }
        // The coins are read only while the bricks scene is up.
        if (SceneName() == "Game" && Pellorin::Bricks::UserProgress::Current().Coins() < 0) {
            FAIL() << "The bricks game has " << Pellorin::Bricks::UserProgress::Current().Coins() << " coins\n"
                   << Story();
        }
    }

    bool IsAtHome() const {
        // An ad can be in the way without being among the popups, so its elements are looked for
        // by name.
        return IsRunning() && SceneName() == "Main" && ScreenId() == "main" && Popups().empty() &&
               !IsVisible("ad_card") && !IsVisible("ad_skip") && !IsVisible("ad_continue");
    }

    // A rough picture of where the player is, compared before and after the back key. A closed
    // popup changes it, from "Main main newbeePopup" to "Main main "; a change within one screen
    // does not. It is empty when the app has ended.
    std::string Look() const {
        return IsRunning() ? fmt::format("{} {} {}", SceneName(), ScreenId(), fmt::join(Popups(), ",")) : "";
    }

    /// The back key first. Where it does nothing, a close button, and else any control.
    void GoHome() {
        constexpr double SETTLE_SECONDS = 0.6;
        // Counts attempts, including one that then fails.
        ++homecomings;
        Remember("going home");
        for (int step = 0; step < HOMEWARD_STEPS; ++step) {
            // The back key can end the app, and the way home then starts with a new launch.
            if (!IsRunning()) Remember("launch"), Launch();
            Wait(SETTLE_SECONDS);
            if (IsAtHome()) return;
            const std::string before = Look();
            Remember("key escape");
            Back();
            Wait(SETTLE_SECONDS);
            Check();
            // If the back key changed the picture, it is tried again from the new place. Controls
            // are pressed only where it had no effect.
            if (HasFatalFailure() || Look() != before || IsAtHome()) continue;
            const std::vector<std::string> names = TappableNames();
            if (names.empty()) continue;
            const auto close = std::ranges::find_if(names, [](const std::string& name) {
                return name.find("close") != std::string::npos || name.find("back") != std::string::npos ||
                       name == "ad_skip" || name == "ad_continue";
            });
            // The first match wins. With none, a random control is pressed, so that a screen
            // without such a button is left by chance within the remaining steps.
            const std::string& name = close != names.end() ? *close : names[Below(static_cast<int>(names.size()))];
            Remember("press " + name);
            Tap(name);
            Check();
        }
        // An earlier failure has its own message, so this one is not added to it.
        if (!HasFatalFailure())
            FAIL() << "Taps and the back key did not lead home in " << HOMEWARD_STEPS << " steps, " << Story();
    }

    std::mt19937_64 random;
    std::deque<std::string> history;
    int homecomings = 0;
    int restarts = 0;
    long bricksActions = 0;
};

// A share of 0 only leaves out the deliberate visits: a random press can still open the bricks
// game.
TEST_F(Monkey, PlaysTheClassicEditionUnharmed) {
    Run(0);
}

TEST_F(Monkey, PlaysTheKillerEditionUnharmed) {
    // Options must be set before Run, which launches the app.
    options.packageId = KILLER_PACKAGE_ID;
    // As in the window, whose frames leave the pictures that they cannot wait for to later ones.
    options.pictureThreads = 3;
    Run(0);
}

TEST_F(Monkey, PlaysTheBricksGameUnharmed) {
    // On the home screen, about every second round starts by pressing the bricks button.
    Run(0.5);
}

}  // namespace
