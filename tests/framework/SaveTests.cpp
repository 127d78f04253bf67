/*
 * Follows a small saveable object, Wallet, through loading, saving and restarting, and checks the
 * file it leaves on disk. Open puts a save manager and a wallet into the scene and runs a frame;
 * Restart ends that run, which writes what is unsaved. Writing happens in the background, so
 * SavedCoins waits for it before reading the file. The last tests use the file writer on its own,
 * without a scene.
 */
#include <filesystem>

#include "engine/scene/Template.h"
#include "framework/save/SaveableManager.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace Pellorin;
namespace files = platform::files;

namespace {

class Wallet final : public SaveableManager<Wallet> {
public:
    static constexpr int STARTING_COINS = 5;

    std::string SaveId() const override { return "wallet"; }
    Json Save() override {
        // Counting here shows how often a save really asked for the text, even when nothing
        // reached the disk.
        ++texts;
        // Coins come first in the text, which the test of plain and scrambled files relies on.
        return Json::Object({{"coins", coins}, {"owner", owner}});
    }
    bool ShouldSave() const override { return !tracksChanges || coins != coinsHandedOver; }
    bool TracksChanges() const override { return tracksChanges; }
    void OnSaved() override { coinsHandedOver = coins; }
    using SaveableManager::InitSave;

    int coins = 0;
    std::string owner;
    int initializations = 0;
    /// How often its text was made.
    int texts = 0;
    /// Whether it answers `ShouldSave` by its own record of what it last handed over.
    bool tracksChanges = false;
    int coinsHandedOver = 0;

private:
    void OnInitialize() override { ++initializations; }

    void LoadSaveData(bool exists, const Json& saveData) override {
        // Both counts start equal, so a wallet that tracks its changes has nothing to save right
        // after loading.
        coins = coinsHandedOver = exists ? saveData["coins"].AsInt() : STARTING_COINS;
        owner = saveData["owner"].AsString();
        // Thrown after the fields are set, so a refused file leaves -1 behind until this is called
        // again with exists false, which restores the 5 coins.
        if (coins < 0) throw std::out_of_range("negative coins");
    }
};

class SaveTest : public EngineTest {
protected:
    Wallet& Open(SaveManager::Settings settings = {}) {
        Scene().Add<SaveManager>(settings);
        auto& wallet = Scene().AddChild("wallet").Add<Wallet>();
        wallet.InitSave();
        Frame();
        return wallet;
    }

    void Put(std::string_view text) {
        files::CreateFolder(SaveManager::SaveFolderPath());
        files::WriteAtomically(path, text);
    }

    int SavedCoins() const {
        SaveManager::WaitForWrites();
        return Json::Parse(files::Read(path).value_or("{}")).value()["coins"].AsInt();
    }

    const std::string path = SaveManager::GetSaveFilePath("wallet");
};

TEST_F(SaveTest, ASingletonIsFoundEarlyInitialisedOnceAndNotReplacedByADuplicate) {
    Node& holder = Scene().AddChild("first");
    Wallet* first = nullptr;
    BuildWhole([&] {
        first = &holder.Add<Wallet>();
        // While the scene is still being built, the wallet has not registered itself, yet Instance
        // finds it. That early look must not lead to a second initialisation.
        EXPECT_FALSE(Wallet::Exists());
        EXPECT_EQ(Wallet::Instance(), first);
    });
    auto& second = Scene().Add<Wallet>();
    EXPECT_EQ(first->initializations, 1);
    EXPECT_EQ(second.initializations, 0);
    EXPECT_EQ(log.Count("Instance already set"), 1);

    holder.Destroy();
    Frame();
    // Once the first wallet is gone, the duplicate that was turned away takes its place.
    EXPECT_EQ(Wallet::Instance(), &second);
}

TEST_F(SaveTest, ProgressSurvivesARestartPlainOrScrambled) {
    for (const bool scrambled : {false, true}) {
        const SaveManager::Settings settings{.enableEncryption = scrambled, .key = 0x2A5};
        // Removes the file of the previous round, so that each round starts from the defaults.
        SaveManager::DeleteSaveData();
        Wallet& wallet = Open(settings);
        EXPECT_EQ(wallet.coins, Wallet::STARTING_COINS);
        EXPECT_FALSE(files::Exists(path));
        // Quotes, a line break and characters of two to four bytes have to survive both forms of
        // the file.
        wallet.owner = "\"Zoë\" 数 🌸\n";
        Restart();
        EXPECT_EQ(files::Read(path)->starts_with("{\"coins\":5,"), !scrambled);
        EXPECT_EQ(Open(settings).owner, "\"Zoë\" 数 🌸\n");
        Restart();
    }
}

TEST_F(SaveTest, WritesOnTheTimerOnPauseAndAfterTheClockWentBack) {
    Wallet& wallet = Open({.saveInterval = 1});
    Wait(0.9f);
    EXPECT_FALSE(files::Exists(path));
    // About 0.1 s of the interval is left, and the engine must not sleep past it.
    EXPECT_LE(Engine::Current().SecondsUntilBusy(), 0.11);
    Wait(0.2f);
    EXPECT_EQ(SavedCoins(), 5);

    wallet.coins = 6;
    Point(platform::InputEvent::Type::Resumed, {});
    // Resuming writes nothing, whereas pausing writes at once, without waiting for a frame.
    EXPECT_EQ(SavedCoins(), 5);
    Point(platform::InputEvent::Type::Paused, {});
    EXPECT_EQ(SavedCoins(), 6);

    wallet.coins = 7;
    // The clock goes back a whole day. A timer that compared clock times would then wait that day
    // as well; the save still has to come within about a second.
    clock.Advance(-86400);
    Wait(1.1f);
    EXPECT_EQ(SavedCoins(), 7);
}

/// However often either is asked for, and whatever save comes between, each makes the texts once.
TEST_F(SaveTest, ASaveSoonComesWithinItsDelayAndASaveNowAtTheEndOfTheFrame) {
    Wallet& wallet = Open({.saveInterval = 60, .soonDelay = 0.5f});
    // Opening may already have made a text, so the counts below are taken from here.
    const int texts = wallet.texts;
    wallet.coins = 6;
    SaveManager::SaveSoon();
    EXPECT_LE(Engine::Current().SecondsUntilBusy(), 0.5);
    Wait(0.3f);
    wallet.coins = 7;
    // Does not put off the save asked for 0.3 s earlier: it still comes at 0.5 s and takes the 7
    // coins set meanwhile.
    SaveManager::SaveSoon();
    EXPECT_FALSE(files::Exists(path));
    Wait(0.25f);
    EXPECT_EQ(SavedCoins(), 7);
    Wait(1);
    EXPECT_EQ(wallet.texts, texts + 1);

    wallet.coins = 8;
    SaveManager::SaveNow();
    SaveManager::SaveNow();
    // Two requests have written nothing yet; the end of the next frame serves both with one text.
    EXPECT_EQ(SavedCoins(), 7);
    Frame();
    EXPECT_EQ(SavedCoins(), 8);
    EXPECT_EQ(wallet.texts, texts + 2);

    wallet.coins = 9;
    SaveManager::SaveSoon();
    // The save on pause also settles the pending one, so waiting past its delay makes no further
    // text.
    Point(platform::InputEvent::Type::Paused, {});
    EXPECT_EQ(SavedCoins(), 9);
    Wait(1);
    EXPECT_EQ(wallet.texts, texts + 3);
}

TEST_F(SaveTest, ADamagedFileIsSetAsideBeforeTheDefaultsReplaceIt) {
    // Nested 100,000 levels deep, enough to exhaust the stack of a parser that calls itself for
    // each level without a limit.
    const std::string deep = "{\"coins\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // The others are empty, cut short, not an object, not valid UTF-8, refused by the wallet
    // itself, or hold a number too large for a double.
    for (const std::string& text : std::vector<std::string>{"", "{\"coins\":", "[1]", "7", "{\"owner\":\"\xff\"}",
                                                            "{\"coins\":-1}", "{\"coins\":1e999}", deep}) {
        // Shortened, since the deep text is over 200,000 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        Put(text);
        EXPECT_EQ(Open().coins, Wallet::STARTING_COINS);
        EXPECT_TRUE(log.TakeError(path));
        Restart();
        EXPECT_EQ(files::Read(path + ".damaged"), text);
        EXPECT_EQ(SavedCoins(), Wallet::STARTING_COINS);
    }
}

TEST_F(SaveTest, AFileThatWasNeverLoadedIsNeverWrittenOver) {
    Put("{\"coins\":99}");
    Scene().Add<SaveManager>();
    // Destroyed before any frame runs, so the wallet never loads its file. Saving its 0 coins on
    // Restart would lose the 99.
    Scene().AddChild("late").Add<Wallet>().GetNode().Destroy();
    Frame();
    Restart();
    EXPECT_EQ(SavedCoins(), 99);

    // A link to itself cannot be read, whoever runs the test.
    files::Remove(path);
    std::filesystem::create_symlink(path, path);
    // The file is there but cannot be read, so the wallet runs on its defaults and must leave the
    // link in place.
    EXPECT_EQ(Open().coins, Wallet::STARTING_COINS);
    EXPECT_TRUE(log.TakeError(path));
    Restart();
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

/// Also for an object that would not be asked again, since it has handed over its last change.
TEST_F(SaveTest, UnchangedDataIsNotWrittenAndAFailedWriteIsTriedAgain) {
    for (const bool tracksChanges : {false, true}) {
        SCOPED_TRACE(tracksChanges ? "tracking its changes" : "compared with the file");
        // Exactly the text that Save makes for these values, so a comparison with the file finds
        // no change.
        Put("{\"coins\":9,\"owner\":\"\"}");
        Wallet& wallet = Open();
        wallet.tracksChanges = tracksChanges;
        // A folder in the place of the temporary file makes any write fail. The absence of an
        // error after the first save thus proves that nothing was written.
        files::CreateFolder(path + ".tmp");
        SaveManager& saves = *SaveManager::Instance();
        saves.Save();
        SaveManager::WaitForWrites();
        EXPECT_FALSE(log.TakeError("while saving"));

        wallet.coins = 10;
        saves.Save();
        SaveManager::WaitForWrites();
        EXPECT_TRUE(log.TakeError("An exception occured while saving wallet"));
        EXPECT_TRUE(log.TakeError("Cannot write"));
        EXPECT_EQ(SavedCoins(), 9);

        files::Remove(path + ".tmp");
        // The wallet has not changed since the failed write. One that tracks its changes now
        // answers false in ShouldSave, so the retry must come from the manager remembering the
        // failure.
        saves.Save();
        EXPECT_EQ(SavedCoins(), 10);
        Restart();
    }
}

/// Texts for three files in quick succession: whatever the writer has reached, each file reads back as its newest
/// text, first from the writer and then from the disk, and a writer that goes writes what is still waiting.
TEST(FileWriterTest, TheNewestTextOfEachFileIsTheOneReadAndKept) {
    const TempFolder folder;
    const auto path = [&](int file) { return folder.Path(fmt::format("saves/{}.json", file)); };
    constexpr int TEXTS = 300;
    {
        platform::FileWriter writer;
        for (int text = 0; text < TEXTS; ++text) {
            writer.Write(path(text % 3), fmt::format("{:03}", text) + std::string(1000, ' '), "a file");
            // The writer is asked before the disk. The other way round, a write could finish in
            // between, and the old text would be read from the disk with nothing pending any more.
            const auto pending = writer.Pending(path(text % 3));
            const std::string seen = pending ? *pending : files::Read(path(text % 3)).value_or("");
            EXPECT_EQ(seen.substr(0, 3), fmt::format("{:03}", text));
        }
        // Replaces text 297, the newest for file 0 so far. Leaving the block destroys the writer,
        // which has to write this first.
        writer.Write(path(0), "the last", "a file");
    }
    EXPECT_EQ(files::Read(path(0)), "the last");
    // 299 % 3 = 2, so the last text of the loop went to file 2.
    EXPECT_EQ(files::Read(path(2))->substr(0, 3), fmt::format("{:03}", TEXTS - 1));
}

TEST(FileWriterTest, AFailureNamesTheFileAndIsReportedOnce) {
    const TempFolder folder;
    const std::string path = folder.Path("plain/file.json");
    // A plain file takes the folder's name, so the folder needed for the write cannot be made.
    files::WriteAtomically(folder.Path("plain"), "a file where a folder should be");
    LogWatch log;
    platform::FileWriter writer;
    writer.Write(path, "{}", "the wallet");
    writer.Wait();
    EXPECT_TRUE(log.TakeError("while saving the wallet to " + path));
    EXPECT_TRUE(log.TakeError("Cannot create the folder " + folder.Path("plain")));
    EXPECT_TRUE(writer.TakeFailure(path));
    // Taking the failure clears it, and the failed text is no longer pending either.
    EXPECT_FALSE(writer.TakeFailure(path));
    EXPECT_FALSE(writer.Pending(path));
}

}  // namespace
