/*
 * Checks how progress and game states are stored and read back, and how cells are searched on a
 * field. The storage tests change UserProgress or a BricksGameState and compare the text then held
 * in the test machine's preferences, so key names and key order are part of what is fixed here.
 * Each game's state is stored under its game id, apart from the "UserProgress" record and the
 * "GameCoins" number. The last test needs no stored data and runs WaveAlgorithm over small fields
 * drawn as text.
 */
#include <gmock/gmock.h>

#include "bricks/game/BaseGameController.h"
#include "bricks/game/WaveAlgorithm.h"
#include "bricks/state/UserProgress.h"
#include "bricks/theme/ThemeController.h"
#include "platform/Json.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace {

using namespace Pellorin::Bricks;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using BricksState = EngineTest;

TEST_F(BricksState, AFirstRunHasCoinsAndNothingElseAndNoThemeToSave) {
    UserProgress& progress = UserProgress::Current();
    EXPECT_EQ(log.Count("UserProgress : {}"), 1);
    EXPECT_EQ(progress.Coins(), 100);
    EXPECT_THAT(progress.PurchasedItems(), IsEmpty());
    EXPECT_EQ(progress.CurrentThemeId(), "");
    EXPECT_EQ(ThemeController::Instance().CurrentTheme(), nullptr);
    // An id is set in the progress while the theme controller still has no current theme, so the
    // save below runs with a null theme.
    progress.SetCurrentThemeId("classic_candy");
    ThemeController::Instance().SaveCurrentTheme();
    EXPECT_FALSE(Machine().preferences.HasKey(""));
}

TEST_F(BricksState, RecordsAreWrittenWithTheirKeysInOrderAndReadBack) {
    UserProgress& progress = UserProgress::Current();
    // The second value for the same item replaces the first: one entry with value 2 is written,
    // not two entries.
    progress.SetItemPurchaseProgress("classic_orbit", 1);
    progress.SetItemPurchaseProgress("classic_orbit", 2);
    progress.SetCoins(75);
    progress.SetCurrentGameId("classic");
    // The coins are held twice, as the "GameCoins" number and inside the "UserProgress" record,
    // and both must show 75.
    EXPECT_EQ(Machine().preferences.GetInt("GameCoins"), 75);
    EXPECT_EQ(Machine().preferences.GetString("UserProgress"),
              R"({"coins":75,"purchasedItems":[],"purchaseInProgress":[{"item":"classic_orbit","value":2}],)"
              R"("currentGameId":"classic"})");

    auto state = std::make_shared<BricksGameState>();
    // The top score keeps the highest score seen while the score follows the last call: 120 and
    // then 40 gives score 40 and topScore 120.
    state->SetScore(120);
    state->SetScore(40);
    state->SetField(std::vector<int>{2, 0, 4, 0});
    state->SetThemeId("classic_midnight");
    state->SetCurrentBrick({1, 1});
    state->SetNextBrick(8);
    // SetGameState hands the state to the progress under its id; the text under "classic" is
    // compared only after SaveGameState.
    progress.SetGameState("classic", state);
    progress.SaveGameState("classic");
    EXPECT_EQ(Machine().preferences.GetString("classic"),
              R"({"score":40,"topScore":120,"field":[2,0,4,0],"isGameOver":false,"themeId":"classic_midnight",)"
              R"("currentBrick":{"x":1,"y":1},"nextBrick":8})");

    // After the restart the progress is fetched anew, so the values below come from the stored
    // text and not from the objects filled above.
    Restart();
    UserProgress& again = UserProgress::Current();
    EXPECT_EQ(again.GetItemPurchaseProgress("classic_orbit"), 2);
    const auto* read = again.GetGameState<BricksGameState>("classic");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Score(), 40);
    EXPECT_EQ(read->TopScore(), 120);
    EXPECT_THAT(*read->GetField(), ElementsAre(2, 0, 4, 0));
    EXPECT_EQ(read->ThemeId(), "classic_midnight");
    EXPECT_EQ(read->CurrentBrick(), (Cell{1, 1}));
    EXPECT_EQ(read->NextBrick(), 8);

    Machine().preferences.SetInt("PreMax", 1024);
    // The state read as BricksGameState is also reachable through its base type. Setting the flag
    // to the false it already had still writes "PreMax", which goes from 1024 to 256.
    again.GetGameState<GameState>("classic")->SetIsGameOver(false);
    EXPECT_EQ(Machine().preferences.GetInt("PreMax"), 256);
}

// Coins held for a field that is not saved yet show, and may be spent, but are written only with that field; what is
// spent first comes out of the saved ones, and the saved count never goes below none.
TEST_F(BricksState, HeldCoinsShowAtOnceAndAreWrittenOnlyWithTheirGamesState) {
    UserProgress& progress = UserProgress::Current();
    progress.SetGameState("classic", std::make_shared<BricksGameState>());
    // Saved and held coins traced: 99 saved and 2 held show 101. Adding 25 raises only the saved
    // part, to 124. Spending 125 of the 126 shown takes all 124 saved coins and one held coin,
    // which leaves 0 saved and 1 held.
    progress.SetCoins(99);
    progress.HoldCoins(2);
    EXPECT_EQ(progress.Coins(), 101);
    EXPECT_EQ(Machine().preferences.GetInt("GameCoins"), 99);
    progress.SetCoins(progress.Coins() + 25);
    EXPECT_EQ(Machine().preferences.GetInt("GameCoins"), 124);
    progress.SetCoins(progress.Coins() - 125);
    EXPECT_EQ(progress.Coins(), 1);
    EXPECT_EQ(Machine().preferences.GetInt("GameCoins"), 0);
    EXPECT_FALSE(Machine().preferences.HasKey("classic"));

    // Saving the state with its coins moves the one held coin into the saved count, in both places
    // where coins are kept. The total shown stays 1, so the coin is not counted twice.
    progress.SaveGameStateWithCoins("classic");
    EXPECT_EQ(Machine().preferences.GetInt("GameCoins"), 1);
    EXPECT_TRUE(Machine().preferences.HasKey("classic"));
    EXPECT_EQ(Json::Parse(Machine().preferences.GetString("UserProgress")).value()["coins"].AsInt(), 1);
    EXPECT_EQ(progress.Coins(), 1);
}

TEST_F(BricksState, RecordsThatCannotBeReadCountAsAbsentAndAreKeptAside) {
    // Both texts must be stored before Current() is called, as that call reads the progress
    // record. The first is cut off in the middle; the second is valid JSON but a list, not an
    // object, and counts as unreadable too.
    Machine().preferences.SetString("UserProgress", "{\"coins\":");
    Machine().preferences.SetString("classic", "[1, 2]");
    UserProgress& progress = UserProgress::Current();
    EXPECT_TRUE(log.TakeError("\"UserProgress\" cannot be read"));
    EXPECT_EQ(progress.CurrentGameId(), "");
    EXPECT_EQ(progress.GetGameState<BricksGameState>("classic"), nullptr);
    // A repeated read gives null again but logs nothing new: of the two TakeError calls below, the
    // first finds the error and the second finds none left.
    EXPECT_EQ(progress.GetGameState<BricksGameState>("classic"), nullptr);
    EXPECT_TRUE(log.TakeError("\"classic\" cannot be read"));
    EXPECT_FALSE(log.TakeError("\"classic\" cannot be read"));
    EXPECT_EQ(Machine().preferences.GetString("UserProgress.damaged"), "{\"coins\":");
    EXPECT_EQ(Machine().preferences.GetString("classic.damaged"), "[1, 2]");
}

// One drawn field with the results expected from it. The rows must not be empty and must be
// equally long, since the width is taken from the first one.
struct SearchCase {
    const char* name;
    /// Rows from the top; '#' is a like cell, 'S' the start and 'E' the end (both like cells unless lower case).
    std::vector<std::string> rows;
    // Cells in the order the search reaches them, beginning with the start; the order is compared
    // too.
    std::vector<Cell> area;
    // Cells from start to end, both included, or empty where the end cannot be reached.
    std::vector<Cell> path;
};

TEST_F(BricksState, AreasAndPathsFollowLikeNeighboursAboveBelowLeftRight) {
    const std::vector<SearchCase> cases{
        {"diagonal only", {"S.", ".#"}, {{0, 1}}, {}},
        {"an L", {"S.", "#E"}, {{0, 1}, {0, 0}, {1, 0}}, {{0, 1}, {0, 0}, {1, 0}}},
        {"a square goes up first", {"#E", "S#"}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {1, 1}}},
        {"an end that fails the test", {"Se"}, {{0, 0}}, {}},
    };
    const auto adjacent = [](int columns, int rows) {
        // The inner lambda copies the two sizes, because it is called after the outer one has
        // returned.
        return [=](Cell cell) { return BaseGameController::AdjacentCells(cell, columns, rows); };
    };
    for (const SearchCase& search : cases) {
        const int rows = static_cast<int>(search.rows.size());
        const int columns = static_cast<int>(search.rows.front().size());
        std::vector<std::vector<char>> field(columns, std::vector<char>(rows));
        Cell start, end;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // Rows are drawn from the top but y counts from the bottom, so the row index is
                // turned round: in a field of two rows, the S in the first row gets y = 2 - 1 - 0
                // = 1.
                const char mark = search.rows[rows - 1 - y][x];
                field[x][y] = mark;
                if (mark == 'S') start = {x, y};
                if (mark == 'E' || mark == 'e') end = {x, y};
            }
        }
        // A lower case 'e' is left out, which lets a case mark an end that is next to the start
        // and still not reachable.
        const auto like = [](char content) { return content == '#' || content == 'S' || content == 'E'; };
        EXPECT_THAT(WaveAlgorithm::GetArea(field, start, adjacent(columns, rows), like), ElementsAreArray(search.area))
            << search.name;
        // Without a marked end there is no path to ask for, as in "diagonal only". A case that
        // expects no path is searched only if its end differs from Cell{}, as {1, 0} does in the
        // last one.
        if (!search.path.empty() || end != Cell{}) {
            EXPECT_THAT(WaveAlgorithm::GetPath(field, start, end, adjacent(columns, rows), like),
                        ElementsAreArray(search.path))
                << search.name;
        }
    }
}

}  // namespace
