/*
 * Plays the bricks game through the whole app by keys and touches, and compares the drawn field,
 * the grid in memory and the saved state. Many tests write a saved state before opening the game,
 * which then goes on from it: the falling brick lands in a known place and sets off merges whose
 * score, coins and final field can be worked out by hand. The tests about leaving interrupt such a
 * chain at different moments and expect the same totals each time. Random play and very long
 * frames cover what the hand-made fields do not.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "bricks/BricksTest.h"
#include "bricks/game/NumberedBrick.h"
#include "bricks/state/GamePreset.h"
#include "bricks/state/UserProgress.h"
#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "support/Playing.h"

namespace {

using Pellorin::Bricks::GamePreset;
using Pellorin::Bricks::GamePresets;
using Pellorin::Bricks::UserProgress;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace files = platform::files;

// A field is saved column by column from the floor up, 5 columns of 7 cells, so the cell x,y is
// number x * 7 + y. The falling brick is part of it: at the entry, 2,6, it is number 20.
class BricksPlay : public BricksTest {
protected:
    /// The 8 lands on an 8 and sets off three merges: 16 falls beside 16, and the 32 that it makes lies beside 32.
    /// That pays 16 + 32 + 64 on top of 40, and the next brick, a 2, enters.
    static constexpr const char* THREE_MERGES =
        R"({"score":40,"topScore":120,"field":[2,0,0,0,0,0,0, 8,32,0,0,0,0,0, 4,8,0,0,0,0,8, 8,16,0,0,0,0,0,)"
        R"( 2,0,0,0,0,0,0],"isGameOver":false,"themeId":"","currentBrick":{"x":2,"y":6},"nextBrick":2})";
    // The two 8s of column 2 become 16, the 16 at 3,1 makes that 32, and the 32 at 1,1 makes it
    // 64, which ends at 2,1, number 15. Columns 1 and 3 keep only the 8 on their floor, and the
    // next brick, the 2, is number 20.
    inline static const std::vector<int> THREE_MERGES_SETTLED{2, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 4, 64, 0, 0,
                                                              0, 0, 2, 8, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0,  0};

    /// Every merge of the games of this run, not yet built, drops a coin.
    static void SureCoins() {
        // A game takes its chance from this list when it is built, so this has to run before
        // OpenBricks. With a chance of 1, the coins can be counted exactly.
        for (GamePreset& preset : const_cast<std::vector<GamePreset>&>(GamePresets())) preset.coinProbability = 1;
    }

    /// From the home screen of a new run: the classic game with this saved state and 100 coins, whose falling brick
    /// is then dropped, and each of whose merges drops a coin.
    void PlayFromTheLanding(const std::string& state) {
        // The restart comes first, so that nothing the old run saves as it ends can replace the
        // state and coins written below. Setting the coins each time gives every round of a loop
        // the same starting amount.
        Restart();
        WriteState("classic", state);
        Machine().preferences.SetInt(UserProgress::COINS_KEY, UserProgress::START_COINS);
        SureCoins();
        OpenBricks();
        PressKey(platform::Key::Down);
    }

    /// Each way of putting the game away and taking it up again.
    std::vector<std::pair<std::string, std::function<void()>>> WaysToLeaveAndReturn() {
        // None of these waits for a chain to finish, so a caller that leaves in the middle of one
        // sees what leaving and returning made of it. The restart has only the saved files to go
        // on from.
        return {
            {"home",
             [this] {
                 Tap("back");
                 WaitUntil([this] { return SceneName() == "Main"; });
                 OpenBricks();
             }},
            {"paging",
             [this] {
                 Tap("next_game");
                 Tap("previous_game");
             }},
            {"restart",
             [this] {
                 Restart();
                 SureCoins();
                 OpenBricks();
             }},
        };
    }

    /// Every brick but the falling one stands on the floor or on another brick, the grid and the screen agree, and
    /// the saved field is the shown one.
    void ExpectSettled(int landing) {
        // Holds only once a landing has settled, since bricks may hang while merges and falls are
        // under way. Height 0 is not checked, because the floor carries it.
        const Controller& game = Game();
        const Cell size = game.BricksCount();
        for (int x = 0; x < size.x; ++x) {
            for (int y = 1; y < size.y; ++y) {
                const bool falling = !game.IsOver() && Cell{x, y} == game.CurrentBrick();
                if (game.BrickAt({x, y}) && !falling) {
                    EXPECT_TRUE(game.BrickAt({x, y - 1})) << "landing " << landing << ": hangs at " << x << "," << y;
                }
            }
        }
        const std::vector<int> shown = ShownField();
        EXPECT_EQ(shown, game.FieldNumbers()) << "landing " << landing;
        EXPECT_EQ(SavedField(game.GameId()), shown) << "landing " << landing;
    }
};

TEST_F(BricksPlay, LongRandomGamesLeaveNoBrickHangingOrLostAndSaveWhatIsShown) {
    constexpr int LANDINGS = 300;
    EnterBricks();
    int games = 1;
    int bestBricks = 0;
    for (int landing = 0; landing < LANDINGS; ++landing) {
        if (Game().IsOver()) {
            Tap("play_again");
            WaitUntil([this] { return Selector().CurrentGame() && !Game().IsOver(); });
            Wait(0.1);
            ++games;
        }
        const int column = Machine().random.Range(0, Game().BricksCount().x);
        switch (Machine().random.Range(0, 3)) {
            case 0: TapColumn(column); break;
            case 1:
                PressKey(Machine().random.Range(0, 2) == 0 ? platform::Key::Left : platform::Key::Right);
                PressKey(platform::Key::Down);
                break;
            default: Wait(Machine().random.Range(0.f, 0.6f)); break;
        }
        WaitUntilSteerable();
        // A fatal failure in a helper returns only from that helper, so without this line the loop
        // would run on through the remaining landings.
        if (HasFailure()) return;
        ExpectSettled(landing);
        while (IsVisible("ad_continue")) Tap("ad_continue");
        if (IsVisible("confirm")) {
            // The popup for a new best brick holds the next brick in place, so it has to be closed
            // before play can go on.
            Tap("confirm");
            ++bestBricks;
        }
    }
    // Guards against a run that proves too little: the 300 landings must include a lost game and a
    // new best brick.
    EXPECT_GT(games, 1);
    EXPECT_GT(bestBricks, 0);
}

TEST_F(BricksPlay, TheDownArrowDropsAtOnceButATouchFromTheMergesDoesNot) {
    EnterBricks();
    const int top = Game().BricksCount().y - 1;
    PressKey(platform::Key::Down);
    EXPECT_TRUE(Game().IsFalling() || Game().CurrentBrick().y < top);
    WaitUntilSteerable();

    // A touch that begins while the landed brick settles, and ends once the next brick has entered.
    PressKey(platform::Key::Down);
    WaitUntil([this] { return Game().IsAnimating(); });
    // The touch is on column 0 while the new brick enters in column 2. Were it obeyed, the brick
    // would leave its cell or start to fall, and both are checked below.
    const Vec2 point = ColumnPoint(0);
    PointerDownAt(point);
    WaitUntilSteerable();
    const Cell entered = Game().CurrentBrick();
    PointerUpAt(point);
    Wait(0.1);
    EXPECT_FALSE(Game().IsFalling());
    EXPECT_EQ(Game().CurrentBrick(), entered);

    // A touch of its own drops it.
    TapColumn(Game().CurrentBrick().x);
    EXPECT_TRUE(Game().IsFalling());
}

TEST_F(BricksPlay, ASavedGameThatCannotGoOnStartsAnewAndKeepsTheTopScore) {
    // The control: a state that does load, so that the new games below can be put down to what is
    // broken in each text.
    const std::string good = R"({"score":40,"topScore":120,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0, 8,0,0,0,0,0,4,)"
                             R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"isGameOver":false,"themeId":"classic_midnight",)"
                             R"("currentBrick":{"x":2,"y":6},"nextBrick":8})";
    // Each text breaks one rule: the field has 35 numbers, the falling brick lies inside it and on
    // a filled cell, bricks are powers of two, and the next brick is not 0. The brick at 1,6, for
    // example, is number 1 * 7 + 6 = 13, which holds 0.
    const std::vector<std::pair<std::string, std::string>> broken{
        {"wrong length", R"({"topScore":120,"field":[2,4],"currentBrick":{"x":0,"y":0},"nextBrick":2})"},
        {"falling brick outside", R"({"topScore":120,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0, 8,0,0,0,0,0,4,)"
                                  R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"currentBrick":{"x":7,"y":6},"nextBrick":8})"},
        {"falling brick on an empty cell", R"({"topScore":120,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0,)"
                                           R"( 8,0,0,0,0,0,4, 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],)"
                                           R"("currentBrick":{"x":1,"y":6},"nextBrick":8})"},
        {"not a power of two", R"({"topScore":120,"field":[3,0,0,0,0,0,0, 4,0,0,0,0,0,0, 8,0,0,0,0,0,4,)"
                               R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":8})"},
        {"next brick of 0", R"({"topScore":120,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0, 8,0,0,0,0,0,4,)"
                            R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":0})"},
    };
    Playing::LaunchPastFirstRun(*this);
    WriteState("classic", good);
    EnterBricks();
    EXPECT_EQ(Game().FieldNumbers()[20], 4);
    EXPECT_EQ(TextOf("score_value"), "40");
    EXPECT_EQ(TextOf("best_value"), "120");
    for (const auto& [problem, text] : broken) {
        Quit();
        Playing::LaunchPastFirstRun(*this);
        WriteState("classic", text);
        EnterBricks();
        EXPECT_EQ(TextOf("score_value"), "0") << problem;
        EXPECT_EQ(TextOf("best_value"), "120") << problem;
        EXPECT_EQ(Game().CurrentBrick(), (Cell{2, 6})) << problem;
    }
}

TEST_F(BricksPlay, LeavingKeepsTheGameAndThePuzzleAppRunsOn) {
    EnterBricks();
    for (int drop = 0; drop < 3; ++drop) DropAndSettle();
    // The pause comes before the field is read: the field includes the falling brick, and a fall
    // step between reading and leaving would change it.
    Tap("pause");
    const std::vector<int> field = Game().FieldNumbers();
    const std::string score = TextOf("score_value");
    Tap("home");
    WaitUntil([this] { return SceneName() == "Main"; });
    // The time scale is shared by the whole app, so a pause that outlived the bricks scene would
    // hold up the puzzle screens too.
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.5);
    EXPECT_TRUE(IsTappable("new_game"));
    Playing::StartGame(*this, "easy");
    Playing::WaitUntilPlaying(*this);
    Playing::Enter(*this, Playing::UnsolvedCells().front(), 1);
    Back();
    Wait(1);

    Tap("bricks");
    WaitUntil([this] { return SceneName() == "Game" && Selector().CurrentGame(); });
    Wait(0.1);
    EXPECT_EQ(Game().FieldNumbers(), field);
    EXPECT_EQ(TextOf("score_value"), score);
    Back();
    WaitUntil([this] { return SceneName() == "Main"; });
    EXPECT_TRUE(IsTappable("continue"));
}

TEST_F(BricksPlay, WhatAChainEarnsIsPaidOnceHoweverTheGameIsLeftAndTakenUp) {
    Playing::LaunchPastFirstRun(*this);
    PlayFromTheLanding(THREE_MERGES);
    WaitUntilSteerable();
    EXPECT_EQ(ShownField(), THREE_MERGES_SETTLED);
    EXPECT_EQ(TextOf("score_value"), "152");
    // The control run, which nobody leaves: 40 + 16 + 32 + 64 = 152 points and 100 + 3 coins. Each
    // interrupted run below has to reach the same numbers.
    EXPECT_EQ(Machine().preferences.GetInt(UserProgress::COINS_KEY), 103);

    // From the landing's wait, through the moves and the falls, to the last merge.
    for (const double seconds : {0.3, 0.6, 0.9, 1.2, 1.5}) {
        for (const auto& [way, leaveAndReturn] : WaysToLeaveAndReturn()) {
            PlayFromTheLanding(THREE_MERGES);
            Wait(seconds);
            // Were the chain over already, leaving would have nothing to interrupt and the checks
            // below would prove nothing.
            ASSERT_TRUE(Game().IsAnimating()) << "the chain is over after " << seconds << " s";
            leaveAndReturn();
            const std::string when = way + " after " + std::to_string(seconds) + " s";
            // Read right after the return, with no wait for merges, so the rest of the chain must
            // already be settled by then. The best is 152 as well, since that beats the saved 120.
            EXPECT_EQ(ShownField(), THREE_MERGES_SETTLED) << when;
            EXPECT_EQ(Game().CurrentBrick(), (Cell{2, 6})) << when;
            EXPECT_EQ(TextOf("score_value"), "152") << when;
            EXPECT_EQ(TextOf("best_value"), "152") << when;
            EXPECT_EQ(Machine().preferences.GetInt(UserProgress::COINS_KEY), 103) << when;
        }
    }
}

// A kill leaves the preferences as they were last written: the coins that the counter shows mid-chain are not among
// them until the field that they belong to is, and neither is the score. A theme chosen mid-chain writes the state.
TEST_F(BricksPlay, AKillDuringAChainLeavesItsCoinsAndScoreOutUntilItsFieldIsSavedAndTheNextRunPaysThemOnce) {
    Playing::LaunchPastFirstRun(*this);
    const std::string path = Machine().folders.data + "/preferences.json";
    const std::vector<std::pair<double, bool>> kills{{0.3, false}, {0.6, false}, {0.9, false}, {1.2, false},
                                                     {1.5, false}, {0.6, true},  {1.2, true}};
    for (const auto& [seconds, themeChosen] : kills) {
        const std::string when =
            "killed after " + std::to_string(seconds) + " s" + (themeChosen ? " and a theme chosen" : "");
        PlayFromTheLanding(THREE_MERGES);
        Wait(seconds);
        ASSERT_TRUE(Game().IsAnimating()) << when;
        const int shownCoins = std::stoi(TextOf("coins_value"));
        if (themeChosen) {
            Tap("themes");
            Wait(0.5);
            TapAt(Elements([](const Element& element) { return element.name == "theme"; }).at(1).Center());
            Tap("play");
        }
        Machine().preferences.WaitForWrites();
        const std::string left = files::Read(path).value();
        const Json preferences = Json::Parse(left).value();
        // The state is JSON text inside a JSON string, so it is parsed a second time, as is the
        // user progress below.
        const Json state = Json::Parse(preferences["classic"].AsString()).value();
        EXPECT_EQ(state["score"].AsInt(), 40) << when;
        EXPECT_EQ(state["topScore"].AsInt(), 120) << when;
        EXPECT_EQ(state["themeId"].AsString(), themeChosen ? UserProgress::Current().CurrentThemeId() : "") << when;
        EXPECT_EQ(preferences["GameCoins"].AsInt(), 100) << when;
        // The coins are kept in two places, under their own key and in the user progress, and
        // neither may run ahead of the saved field.
        EXPECT_EQ(Json::Parse(preferences["UserProgress"].AsString()).value()["coins"].AsInt(), 100) << when;
        // By now the counter shows at least one coin of the chain, so the 100 in the file is held
        // back and not merely unearned.
        if (seconds >= 0.9) {
            EXPECT_GT(shownCoins, 100) << when;
        }

        Quit();
        // Quitting may save more than a kill would, so the text captured in mid-chain is put back
        // after the quit and before the next launch reads it.
        files::WriteAtomicallyUnflushed(path, left);
        Launch();
        SureCoins();
        OpenBricks();
        // The brick lands again at its next fall step.
        WaitUntil([this] { return Game().IsAnimating(); });
        WaitUntilSteerable();
        EXPECT_EQ(ShownField(), THREE_MERGES_SETTLED) << when;
        EXPECT_EQ(TextOf("score_value"), "152") << when;
        // The whole chain is played again from the old field. Had the killed run's coins been
        // saved with that field, the total would end above 103.
        EXPECT_EQ(TextOf("coins_value"), "103") << when;
    }
}

TEST_F(BricksPlay, TwoAreasOfOneStepArePaidOnceWhenTheGameIsLeftBetweenTheirArrivals) {
    // The 2 lands beside a 2 and makes a 4, and the 8 above that 2 falls into its place. Then two areas merge in one
    // step: the 4 with the 4 beside it, and the fallen 8 with the two 8s beside it, the farther of which is two cells
    // away and arrives a move later. That pays 4, then 8, then 32 on top of 40, with a coin for each step.
    const std::string landing = R"({"score":40,"topScore":120,"field":[32,8,8,0,0,0,0, 64,2,8,0,0,0,0,)"
                                R"( 16,0,0,0,0,0,2, 128,4,0,0,0,0,0, 2,0,0,0,0,0,0],"isGameOver":false,)"
                                R"("themeId":"","currentBrick":{"x":2,"y":6},"nextBrick":4})";
    // The three 8s become the 32 at 1,1, number 8; the two 4s become the 8 at 2,1, number 15; and
    // the next brick, a 4, is number 20.
    const std::vector<int> settled{32, 0, 0, 0,   0, 0, 0, 64, 32, 0, 0, 0, 0, 0, 16, 8, 0, 0,
                                   0,  0, 4, 128, 0, 0, 0, 0,  0,  0, 2, 0, 0, 0, 0,  0, 0};
    Playing::LaunchPastFirstRun(*this);
    for (const auto& [way, leaveAndReturn] : WaysToLeaveAndReturn()) {
        PlayFromTheLanding(landing);
        // The first merge takes the score from 40 to 44, and the two 4s take it to 52 while the
        // farther 8 is still on its way; with its 32 the score would be 84. The first score past
        // 44 therefore marks the gap between the two arrivals.
        WaitUntil([this] { return TextOf("score_value") != "44" && TextOf("score_value") != "40"; });
        ASSERT_EQ(TextOf("score_value"), "52") << way << ": the two areas arrived together";
        leaveAndReturn();
        EXPECT_EQ(ShownField(), settled) << way;
        EXPECT_EQ(TextOf("score_value"), "84") << way;
        // The second step pays one coin for both its areas; a coin for each area would give 103.
        EXPECT_EQ(Machine().preferences.GetInt(UserProgress::COINS_KEY), 102) << way;
    }
}

TEST_F(BricksPlay, AChainThatEndsTheGameWhileItIsLeftLeavesANewGameWithItsBest) {
    // The 8 lands on top of the full middle column and merges with the 8 beside it, which leaves the entry taken.
    Playing::LaunchPastFirstRun(*this);
    // Column 2 is filled up to the falling 8 at 2,6, which has no room to fall. It merges with the
    // 8 at 1,6 into a 16 that stays in the entry cell, so the next brick cannot enter. That pays
    // 16 on top of 110.
    WriteState("classic",
               R"({"score":110,"topScore":120,"field":[0,0,0,0,0,0,0, 4,2,4,2,4,2,8,)"
               R"( 2,4,2,4,2,4,8, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":4})");
    SureCoins();
    OpenBricks();
    PressKey(platform::Key::Down);
    Wait(0.5);
    ASSERT_EQ(TextOf("score_value"), "126");
    Tap("next_game");
    Tap("previous_game");
    // The lost game is finished while it is away, so the return shows a new one instead of the
    // game-over buttons. The best of 126 and the one coin carry over.
    EXPECT_FALSE(IsVisible("play_again"));
    EXPECT_EQ(TextOf("score_value"), "0");
    EXPECT_EQ(TextOf("best_value"), "126");
    EXPECT_EQ(UserProgress::Current().Coins(), 101);
}

TEST_F(BricksPlay, ALostGameCannotBePausedAndTheBackKeyLeavesIt) {
    Playing::LaunchPastFirstRun(*this);
    // The spawn column is full up to the falling brick, which lands on a 4 and ends the game.
    WriteState("classic", R"({"score":0,"topScore":0,"field":[0,0,0,0,0,0,0, 0,0,0,0,0,0,0, 2,4,2,4,2,4,8,)"
                          R"( 0,0,0,0,0,0,0, 0,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":4})");
    EnterBricks();
    // Taken while the button can still be pressed; after the loss the test touches this bare
    // point, since the button is no longer tappable.
    const Vec2 pause = ElementNamed("pause").Center();
    WaitUntil([this] { return Game().IsOver(); });
    Wait(0.5);
    EXPECT_TRUE(IsTappable("play_again"));
    EXPECT_FALSE(IsTappable("pause"));
    TapAt(pause);
    EXPECT_FALSE(IsVisible("resume"));
    EXPECT_EQ(Time::Scale(), 1);

    Back();
    WaitUntil([this] { return SceneName() == "Main"; });
    EXPECT_EQ(Time::Scale(), 1);
    // The next game can be paused.
    Tap("bricks");
    WaitUntil([this] { return SceneName() == "Game" && Selector().CurrentGame(); });
    Tap("pause");
    EXPECT_TRUE(IsTappable("resume"));
}

TEST_F(BricksPlay, MergesThatEndWithinOneLongFrameLoseNoBrick) {
    Playing::LaunchPastFirstRun(*this);
    // The 2 lands between two 2s, which both travel one cell in the same step.
    WriteState("classic", R"({"score":0,"topScore":0,"field":[4,0,0,0,0,0,0, 8,2,0,0,0,0,0, 16,0,0,0,0,0,2,)"
                          R"( 32,2,0,0,0,0,0, 64,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":4})");
    EnterBricks();
    for (int landing = 0; landing < 12 && !Game().IsOver(); ++landing) {
        PressKey(platform::Key::Down);
        // Frames as long as a stalled window gives, longer than a brick's move.
        for (int frame = 0; frame < 40 && (Game().IsFalling() || Game().IsAnimating()); ++frame) {
            // At 0.3 s a frame, a brick's whole move fits into one frame, so both 2s of the first
            // landing can arrive at once. The limit of 40 frames, or 12 s, keeps a chain that
            // never ends from hanging the run.
            Engine::Current().Frame(0.3f);
        }
        ExpectSettled(landing);
        if (landing == 0) {
            // Three 2s that merge together make a single 8, and that is what is paid.
            EXPECT_EQ(TextOf("score_value"), "8");
        }
        if (IsVisible("confirm")) Tap("confirm");
    }
}

TEST_F(BricksPlay, RestartStartsAFreshGameAndKeepsTheBest) {
    Playing::LaunchPastFirstRun(*this);
    WriteState("classic", R"({"score":40,"topScore":120,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0, 8,0,0,0,0,0,4,)"
                          R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":8})");
    // An earlier best brick of 1024, so that the 256 expected below shows the restart setting it
    // back, while the top score of 120 stays.
    Machine().preferences.SetInt(UserProgress::PRE_MAX_KEY, 1024);
    EnterBricks();
    Tap("restart");
    WaitUntil([this] { return Selector().CurrentGame() && Game().FieldNumbers()[20] == 0; });
    EXPECT_EQ(TextOf("score_value"), "0");
    EXPECT_EQ(TextOf("best_value"), "120");
    EXPECT_EQ(Machine().preferences.GetInt(UserProgress::PRE_MAX_KEY), 256);
}

TEST_F(BricksPlay, PassingTheBestBrickShowsItOnceWithAnInterstitial) {
    Playing::LaunchPastFirstRun(*this);
    WriteState("classic", R"({"score":0,"topScore":0,"field":[2,0,0,0,0,0,0, 4,0,0,0,0,0,0, 256,0,0,0,0,0,256,)"
                          R"( 16,0,0,0,0,0,0, 32,0,0,0,0,0,0],"currentBrick":{"x":2,"y":6},"nextBrick":2})");
    EnterBricks();
    DropAndSettle();
    // The falling 256 lands on the 256 on the floor of column 2, number 2 * 7 = 14.
    EXPECT_EQ(Game().FieldNumbers()[14], 512);
    EXPECT_TRUE(Game().PopupShow());
    EXPECT_TRUE(IsVisible("ad_continue"));
    Tap("ad_continue");
    Wait(0.5);
    const auto bricks = Elements([](const Element& element) { return element.name == "number"; });
    EXPECT_TRUE(std::ranges::any_of(bricks, [](const Element& brick) { return brick.text == "1024"; }));
    EXPECT_EQ(Machine().preferences.GetInt(UserProgress::PRE_MAX_KEY), 512);
    const Cell waiting = Game().CurrentBrick();
    // Long enough for a fall step to show, if the open popup did not hold the brick back.
    Wait(2);
    EXPECT_EQ(Game().CurrentBrick(), waiting);
    Tap("confirm");
    EXPECT_FALSE(Game().PopupShow());
    EXPECT_FALSE(IsVisible("confirm"));
}

TEST_F(BricksPlay, TheSoundSwitchSilencesTheGameAndItsButtonsAndIsKept) {
    EnterBricks();
    EXPECT_FALSE(Machine().preferences.HasKey("Sfx"));
    PlayedSounds().clear();
    DropAndSettle();
    EXPECT_THAT(PlayedSounds(), Contains("bricks-land"));
    PlayedSounds().clear();
    Tap("themes");
    Tap("themes");
    Tap("sound");
    // Three clicks, so the tap that turns the sound off is itself still heard.
    EXPECT_THAT(PlayedSounds(), ElementsAre("btn-click", "btn-click", "btn-click"));
    EXPECT_EQ(Machine().preferences.GetInt("Sfx"), 0);
    PlayedSounds().clear();
    DropAndSettle();
    Tap("themes");
    Tap("themes");
    EXPECT_THAT(PlayedSounds(), IsEmpty());
    Quit();
    Playing::LaunchPastFirstRun(*this);
    Tap("bricks");
    WaitUntil([this] { return SceneName() == "Game"; });
    // Emptied only once the bricks scene is open, so that sounds from the puzzle app's home screen
    // do not count. From here on, the silence has to come from the kept setting.
    PlayedSounds().clear();
    Wait(0.2);
    DropAndSettle();
    EXPECT_THAT(PlayedSounds(), IsEmpty());
}

}  // namespace
