#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "framework/save/SaveManager.h"
#include "platform/Files.h"
#include "progression/currency/CurrencyManager.h"
#include "progression/level/LevelManager.h"
#include "progression/tasks/DailyTaskManager.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"
#include "support/Playing.h"
#include "support/SavedFiles.h"

namespace {

namespace files = platform::files;
using Pellorin::SaveManager;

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

    /// Without the dates of the medals' steps, since a step not yet reached is saved with the time of the save.
    std::map<std::string, std::optional<std::string>> FilesOnDisk() const {
        SaveManager::WaitForWrites();
        std::map<std::string, std::optional<std::string>> texts;
        for (const char* file : SAVED_FILES) {
            const std::optional<std::string> text = files::Read(folder.Path(file));
            texts[file] = text ? std::optional(std::regex_replace(*text, std::regex(R"("completedate":[^,}]*)"), ""))
                               : std::nullopt;
        }
        return texts;
    }

    /// That a save now would change no file.
    void ExpectEverythingOnDisk(const std::string& when) {
        const auto before = FilesOnDisk();
        SaveManager::Instance()->Save();
        for (const auto& [file, text] : FilesOnDisk()) EXPECT_TRUE(text == before.at(file)) << file << " " << when;
    }
};

/// Each starts from a save, so that the timer of the automatic saves starts again and is far from due.
TEST_F(Saving, EachKindOfMoveIsOnTheDiskWithinASecond) {
    PlayAMove();
    Playing::Game().SetGameSetting("smartReminder", false);
    Pellorin::CurrencyManager::Instance()->Give(Pellorin::CurrencyManager::AUTO_NOTES, 1);
    const Playing::Cell cell = Playing::UnsolvedCells().at(0);
    const int digit = Playing::Puzzle().GetCorrectNumber(cell.row, cell.col);
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"a digit", [&] { Playing::Enter(*this, cell, digit); }},
        {"undo", [&] { Tap("undo"); }},
        {"a note",
         [&] {
             Tap("notes");
             Tap(fmt::format("digit_{}", digit));
             Tap("notes");
         }},
        {"erase", [&] { Tap("erase"); }},
        {"a hint", [&] { Tap("hint"); }},
        {"auto-notes", [&] { Tap("auto_notes"); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        Background();
        const std::string before = Playing::Puzzle().Save()["savedCells"].ToString();
        move();
        const std::string after = Playing::Puzzle().Save()["savedCells"].ToString();
        ASSERT_NE(after, before) << "The move changed nothing";
        Wait(1);
        EXPECT_EQ(SaveFile("game_manager")["activePuzzle"]["savedCells"].ToString(), after);
    }
}

/// Each step of a game's end, and each payment that follows it, is on the disk in the frame in which it happens: the
/// automatic save is seconds away each time. The second game reaches the next level, and the daily one is given
/// enough experience to reach another.
TEST_F(Saving, AGameWonOrLostIsOnTheDiskAtOnceWithAllThatItPays) {
    struct Win {
        const char* game;
        bool levelsUp;
    };
    Playing::LaunchPastFirstRun(*this);
    Pellorin::Sudoku::LevelManager& levels = *Pellorin::Sudoku::LevelManager::Instance();
    for (const auto [game, levelsUp] : {Win{"easy", false}, Win{"easy", true}, Win{"daily", true}}) {
        SCOPED_TRACE(fmt::format("{}{}", game, levelsUp ? ", reaching a level" : ""));
        if (game == std::string("daily")) {
            levels.curLevelExp = levels.LevelExpMax() - 1;
            Tap("tab_daily");
            Wait(0.5);
            Tap("play_day");
            Playing::WaitUntilPlaying(*this);
        } else {
            Playing::StartGame(*this, game);
        }
        Playing::SolveAllBut(*this, 1);
        Background();
        const int level = levels.CurlLevel();
        const int giftCount = DailyTaskManager::Instance()->TodayCompleteNum();
        Playing::SolveAllBut(*this, 0);
        WaitUntil([] { return !Playing::Game().ActivePuzzleData(); });
        ExpectEverythingOnDisk("once won");
        // Counted with the win, not once the bar has filled, which a kill may come before.
        const bool countsForGifts = game != std::string("daily");
        EXPECT_EQ(SaveFile("DailyTaskManager")["completedNum"].AsInt(), giftCount + (countsForGifts ? 1 : 0));
        if (levelsUp) {
            WaitUntil([this] { return IsTappable("level_reward"); });
            ExpectEverythingOnDisk("once the level is counted");
            Tap("level_reward");
            ExpectEverythingOnDisk("once the level's reward is paid");
        } else {
            Wait(1.5);
            ExpectEverythingOnDisk("once the bar has filled");
        }
        ASSERT_EQ(levels.CurlLevel(), level + (levelsUp ? 1 : 0));
        Playing::ClearPopups(*this);
    }

    Back();
    TapWhenReady("tab_home");
    Playing::StartGame(*this, "easy");
    Background();
    for (int mistake = 0; mistake < 3; ++mistake) Playing::MakeMistake(*this);
    ASSERT_TRUE(Playing::Puzzle().isOver);
    ExpectEverythingOnDisk("once lost");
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
