/*
 * Exercises what the game keeps on disk: whole-file writes, preferences, the hold on the data
 * folder, and the log. Preferences are written in the background, so the tests call WaitForWrites
 * and then read the file through a second Preferences object, which knows nothing but what reached
 * the disk. Failures are provoked with a full disk or damaged text, and are seen through
 * exceptions or the error lines the fixture gathers.
 */
#include <gmock/gmock.h>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives each test a folder, a clock that stands still and a record of logged errors. The order of
// the members matters: path is built from folder, and listener writes to errors, so it must come
// after it and be destroyed first.
class Storage : public testing::Test {
protected:
    Storage() { Log::SilenceTerminal(); }

    // The setup points to the fixture's clock, so a Platform made from it must not outlive the
    // test.
    Platform::Setup SetupUnder(const std::string& data) { return {.folders = Folders::Under(data), .clock = &clock}; }

    TempFolder folder;
    std::string path = folder.Path("file.json");
    ManualClock clock{0};
    std::vector<std::string> errors;
    Log::Listener listener{[this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    }};
};

TEST_F(Storage, AFullDiskLeavesTheOldFileWhole) {
    files::WriteAtomically(path, "the old text");
    {
        // The disk is full within these braces alone, so the checks after them can use files
        // normally.
        const FullDisk full;
        EXPECT_THROW(files::WriteAtomically(path, "the new text"), FileError);
    }
    EXPECT_EQ(files::Read(path), "the old text");
    // The half-written temporary file must not be left behind either.
    EXPECT_FALSE(files::Exists(path + ".tmp"));
}

TEST_F(Storage, PreferencesAreWrittenAtOnceAndOnlyWhenTheyChange) {
    Preferences preferences(path);
    preferences.SetInt("best", -7);
    preferences.SetString("board", "12");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
    preferences.WaitForWrites();

    const Preferences reread(path);
    EXPECT_EQ(reread.GetInt("best"), -7);
    EXPECT_EQ(reread.GetString("board"), "12");
    // The value is there but was stored as a string, so a read as an int gives the default.
    EXPECT_EQ(reread.GetInt("board", 5), 5);
    EXPECT_FALSE(reread.HasKey("gone"));

    // With the file gone, any needless write would bring it back. Setting the same value and
    // deleting an absent key must not.
    files::Remove(path);
    preferences.SetInt("best", -7);
    preferences.DeleteKey("gone");
    preferences.WaitForWrites();
    EXPECT_FALSE(files::Exists(path));
}

TEST_F(Storage, PreferencesChangedTogetherReachTheFileInOneWrite) {
    Preferences preferences(path);
    preferences.SetInt("coins", 100);
    preferences.WaitForWrites();
    {
        const Preferences::Together outer(preferences);
        {
            // Nested holds count as one: when the inner ends, the outer still keeps the changes
            // back.
            const Preferences::Together inner(preferences);
            preferences.SetInt("coins", 101);
        }
        preferences.SetString("field", "merged");
        // Returns although changes are held back, and must not push them out. Reads from memory
        // see 101 while the file still says 100.
        preferences.WaitForWrites();
        EXPECT_EQ(Preferences(path).GetInt("coins"), 100);
        EXPECT_FALSE(Preferences(path).HasKey("field"));
        EXPECT_EQ(preferences.GetInt("coins"), 101);
    }
    preferences.WaitForWrites();
    const Preferences reread(path);
    EXPECT_EQ(reread.GetInt("coins"), 101);
    EXPECT_EQ(reread.GetString("field"), "merged");
}

TEST_F(Storage, AFailedPreferenceIsReportedAndTriedAgain) {
    Preferences preferences(path);
    {
        const FullDisk full;
        preferences.SetInt("best", 9);
        preferences.WaitForWrites();
    }
    EXPECT_THAT(errors, Contains(HasSubstr("saving the preferences to " + path)));
    // The value equals the one in memory, which would normally skip the write. After a failure it
    // must be tried again.
    preferences.SetInt("best", 9);
    preferences.WaitForWrites();
    EXPECT_EQ(Preferences(path).GetInt("best"), 9);
}

TEST_F(Storage, DamagedPreferencesAreSetAside) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Text that parses can be damage too: [1] is sound JSON but not an object of preferences.
    for (const std::string& text :
         std::vector<std::string>{"", "{\"best\":", "[1]", "{\"best\":1e999}", "{\"name\":\"\xC3\"}", deep}) {
        errors.clear();
        files::WriteAtomically(path, text);
        Preferences(path).SetInt("best", 1);
        EXPECT_EQ(files::Read(path + ".damaged"), text);
        // Exactly one error for each damaged file, which is why the list is emptied at the start
        // of each round.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(path)));
    }
}

TEST_F(Storage, OneCopyAtATimeHoldsTheDataFolder) {
    {
        const Platform first(SetupUnder(folder.Path()));
        EXPECT_THAT([&] { Platform second(SetupUnder(folder.Path())); },
                    ThrowsMessage<FatalError>(HasSubstr("Another copy")));
        // The refused second copy must not have taken the first one's place as the current
        // machine.
        EXPECT_EQ(&Machine(), &first);
    }
    // The hold on the folder ends with the Platform that had it, so a later start succeeds.
    EXPECT_NO_THROW(Platform{SetupUnder(folder.Path())});
}

TEST_F(Storage, BadFoldersAndMissingAssetsAreNamed) {
    files::Append(path, "not a folder");
    EXPECT_THAT([&] { Platform blocked(SetupUnder(path)); }, ThrowsMessage<FatalError>(HasSubstr(path)));
    EXPECT_THROW(Folders::OfUser("../elsewhere"), FatalError);
    const Platform machine(SetupUnder(folder.Path()));
    EXPECT_THAT([&] { machine.ReadAsset("no/such.txt"); }, ThrowsMessage<FatalError>(HasSubstr("no/such.txt")));
}

TEST_F(Storage, TheLogKeepsItsLatestLinesInBoundedSpace) {
    Log::SetFile(path);
    // About 5 million characters in all, nearly five times the 1,048,576 bytes allowed below, so
    // older lines have to go.
    for (int line = 0; line < 500; ++line) Log::Info("{} line {}", std::string(10'000, '.'), line);
    Log::SetFile("");
    std::uintmax_t bytes = 0;
    // Adds up all files in the folder, so lines moved to a second file would count against the
    // limit as well.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) bytes += file.file_size();
    EXPECT_LE(bytes, 1024u * 1024);
    EXPECT_TRUE(files::Read(path)->ends_with("line 499\n"));
}

}  // namespace
}  // namespace platform
