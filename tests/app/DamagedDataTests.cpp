/*
 * Checks that one damaged save file neither stops the game nor costs the other files anything.
 * Data from real play is damaged in five ways, one file at a time, and the app is launched on it
 * and quit. The other files must then equal those left by a launch on undamaged data, and a second
 * launch must accept a digit. The played data is made once and shared, so the tests work on copies
 * of it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "platform/Files.h"
#include "support/AppTest.h"
#include "support/Playing.h"
#include "support/SavedFiles.h"

namespace {

namespace files = platform::files;
using Texts = std::map<std::string, std::string>;

Texts ReadAll(const AppDriver& app) {
    Texts texts;
    // A missing file reads as an empty text, and WriteAll then writes it out as an empty file.
    for (const char* name : SAVED_FILES) texts[name] = files::Read(app.folder.Path(name)).value_or("");
    return texts;
}

void WriteAll(const AppDriver& app, const Texts& texts) {
    // The app has not been launched on this folder yet, so nothing else has made the subfolder
    // that the names point into.
    files::CreateFolder(app.folder.Path("SaveFiles"));
    for (const auto& [name, text] : texts) files::WriteAtomicallyUnflushed(app.folder.Path(name), text);
}

/// Every value below the top object, each changed by `change`, which returns nothing to recurse instead.
Json Rewritten(const Json& value, const std::function<std::optional<Json>(const Json&)>& change) {
    // The change is asked first, so it can replace a whole array or object. Only when it returns
    // nothing is a container walked and built anew.
    if (auto changed = change(value)) return std::move(*changed);
    if (value.IsObject()) {
        Json object = Json::Object();
        for (const auto& [key, member] : value.Members()) object.SetNew(key, Rewritten(member, change));
        return object;
    }
    Json array = Json::Array();
    for (const Json& item : value.Items()) array.Add(Rewritten(item, change));
    return array;
}

// The top object is not offered to `change`, so the result is still valid JSON with the same top
// keys, and the damage lies in the values. A text that is no JSON object comes back as it was.
std::string EachValue(const std::string& text, const std::function<std::optional<Json>(const Json&)>& change) {
    const std::optional<Json> root = Json::Parse(text);
    if (!root || !root->IsObject()) return text;
    Json object = Json::Object();
    for (const auto& [key, member] : root->Members()) object.SetNew(key, Rewritten(member, change));
    return object.ToString();
}

// Swaps numbers and strings, makes a bool a string, and swaps empty arrays and objects. A filled
// container returns nothing, so that its contents are changed instead: {"a": [1, true]} becomes
// {"a": ["7", "yes"]}.
std::optional<Json> OfTheWrongType(const Json& value) {
    if (value.IsNumber()) return Json("7");
    if (value.IsString()) return Json(12);
    if (value.GetKind() == Json::Kind::Bool) return Json("yes");
    if (value.IsArray() && value.Count() == 0) return Json::Object();
    if (value.IsObject() && value.Count() == 0) return Json::Array();
    return std::nullopt;
}

std::optional<Json> NumbersAs(const Json& value, double number) {
    return value.IsNumber() ? std::optional(Json(number)) : std::nullopt;
}

struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

// The two numbers are chosen by range: -3e9 is below the least 32-bit integer, about -2.1e9, and
// 1e300 is beyond any 64-bit integer but still a finite double.
const Damage DAMAGES[] = {
    {"truncated", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"of the wrong types", [](const std::string& text) { return EachValue(text, OfTheWrongType); }},
    {"negative",
     [](const std::string& text) { return EachValue(text, [](const Json& v) { return NumbersAs(v, -3e9); }); }},
    {"huge",
     [](const std::string& text) { return EachValue(text, [](const Json& v) { return NumbersAs(v, 1e300); }); }},
};

/// Data as a player leaves it: a game half played in each edition, the bricks game visited, the garden seen.
const Texts& PlayedData() {
    // A static local, so the slow play-through happens on the first call only, and later tests get
    // the same texts.
    static const Texts played = [] {
        AppDriver app;
        Playing::LaunchPastFirstRun(app);
        Playing::StartGame(app, "easy");
        Playing::SolveAllBut(app, 30);
        app.Back();
        Playing::ClearPopups(app);
        app.Tap("bricks");
        app.Wait(2);
        app.Back();
        app.Wait(2);
        app.Quit();
        // Read before the package is switched, as the second run uses the same folder. From that
        // run only the killer game's own file is taken over.
        Texts texts = ReadAll(app);
        app.options.packageId = AppDriver::KILLER_PACKAGE_ID;
        app.Launch();
        Playing::ClearPopups(app);
        Playing::StartGame(app, "easy");
        Playing::SolveAllBut(app, 30);
        app.Quit();
        texts["SaveFiles/KillerSudokuManager.json"] = ReadAll(app)["SaveFiles/KillerSudokuManager.json"];
        return texts;
    }();
    return played;
}

/// What a launch and a quit leave of `start`.
Texts AfterALaunch(const Texts& start, AppDriver& app) {
    WriteAll(app, start);
    app.Launch();
    Playing::ClearPopups(app);
    app.Quit();
    return ReadAll(app);
}

class DamagedData : public testing::TestWithParam<const char*> {
protected:
    LogWatch log;
};

TEST_P(DamagedData, TheGameStartsAndPlaysAndTheOtherFilesLoseNothing) {
    const std::string damagedName = GetParam();
    // The bare file name, without folder and extension. In SaveFiles/KillerSudokuManager.json the
    // slash is at 9 and the dot at 29, so 19 characters are taken from 10 on. Without a slash,
    // npos + 1 wraps to 0 and the name is taken from its start.
    const std::string id =
        damagedName.substr(damagedName.rfind('/') + 1, damagedName.find('.') - damagedName.rfind('/') - 1);
    const Texts& played = PlayedData();
    // An empty text stays empty under every damage, so the test would prove nothing.
    ASSERT_FALSE(played.at(damagedName).empty()) << "Playing leaves no " << damagedName;
    AppDriver undamaged;
    // A launch may change files by itself. Comparing with this run, and not with the played data,
    // leaves only the differences that the damage causes.
    const Texts expected = AfterALaunch(played, undamaged);

    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(fmt::format("{} {}", damagedName, damage.name));
        // Each damage starts again from the undamaged texts and a new app, so that they do not add
        // up.
        Texts start = played;
        start[damagedName] = damage.apply(played.at(damagedName));
        AppDriver app;
        const Texts after = AfterALaunch(start, app);
        // A file set aside is named in the log file too, not only on the terminal.
        if (const std::string aside = damagedName + ".damaged"; files::Exists(app.folder.Path(aside))) {
            const std::string logged = files::Read(app.folder.Path("log/sudoku.log")).value_or("");
            EXPECT_NE(logged.find(aside), std::string::npos) << "sudoku.log does not name " << aside;
        }
        // What cannot be used is named, or called damaged.
        while (log.TakeError(id) || log.TakeError("damaged")) continue;
        for (const auto& [name, text] : after) {
            if (name != damagedName) {
                EXPECT_EQ(text, expected.at(name)) << name;
            }
        }

        // Runs on what the first launch left in the folder, so the repaired state has to load as
        // well, and a new game must take a correct digit.
        app.Launch();
        Playing::ClearPopups(app);
        Playing::StartGame(app, "medium");
        const Playing::Cell cell = Playing::UnsolvedCells().at(0);
        const int digit = Playing::Puzzle().GetCorrectNumber(cell.row, cell.col);
        Playing::Enter(app, cell, digit);
        EXPECT_EQ(Playing::Puzzle().GetNumber(cell.row, cell.col), digit);
        app.Quit();
        // The expected errors were taken out after the first launch, so whatever is left from
        // either launch fails the test. The log is then emptied, because the next damage uses the
        // same watch.
        for (const std::string& error : log.Errors()) ADD_FAILURE() << error;
        while (log.TakeError("")) continue;
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedData, testing::ValuesIn(SAVED_FILES), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest does not accept slashes or dots in a test's name:
    // SaveFiles/KillerSudokuManager.json becomes SaveFilesKillerSudokuManagerjson. The cast is
    // needed because isalnum is undefined for negative characters.
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
});

}  // namespace
