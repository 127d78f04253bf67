#include <gmock/gmock.h>

#include "platform/Files.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/Playing.h"

namespace {

namespace files = platform::files;

class Saving : public AppTest {
protected:
    /// Starts a game and enters one right digit, which is then in the game manager's hands but in no file.
    Playing::Cell PlayAMove() {
        Playing::LaunchPastFirstRun(*this);
        Playing::StartGame(*this, "easy");
        const Playing::Cell cell = Playing::UnsolvedCells().at(0);
        Playing::Enter(*this, cell, Playing::Puzzle().GetCorrectNumber(cell.row, cell.col));
        return cell;
    }

    /// The digit that the saved game shows in that cell.
    int SavedNumber(Playing::Cell cell) const {
        const Json saved = SaveFile("game_manager");
        return saved["activePuzzle"]["savedCells"][cell.row * 9 + cell.col]["placedNumber"].AsInt();
    }
};

TEST_F(Saving, AMoveIsOnTheDiskWithinTenSecondsWithoutAnyQuit) {
    PlayAMove();
    // A trip to the background saves, and the timer starts again from there.
    Background();
    const Playing::Cell cell = Playing::UnsolvedCells().at(0);
    Playing::Enter(*this, cell, Playing::Puzzle().GetCorrectNumber(cell.row, cell.col));
    Wait(10);
    EXPECT_NE(SavedNumber(cell), -1);
}

TEST_F(Saving, AFullDiskLogsAnErrorAndKeepsTheOldFiles) {
    const Playing::Cell cell = PlayAMove();
    Background();
    const std::string before = files::Read(SaveFilePath("game_manager")).value();
    Playing::Enter(
        *this, Playing::UnsolvedCells().at(0),
        Playing::Puzzle().GetCorrectNumber(Playing::UnsolvedCells().at(0).row, Playing::UnsolvedCells().at(0).col));
    {
        const FullDisk full;
        Quit();
    }
    EXPECT_TRUE(log.TakeError("while saving game_manager"));
    EXPECT_TRUE(log.TakeError("Cannot write " + SaveFilePath("game_manager")));
    // The others that had changed failed in the same way.
    while (log.TakeError("while saving") || log.TakeError("Cannot write")) continue;
    EXPECT_EQ(files::Read(SaveFilePath("game_manager")), before);
    EXPECT_NE(SavedNumber(cell), -1);
}

}  // namespace
