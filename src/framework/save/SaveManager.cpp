/*
 * Turns registered objects into JSON text on the calling thread, hands that text to one
 * process-wide writer, and loads through the same writer, so that a load sees text still on its
 * way to the disk. The timer, a pause, a quit, destruction and both kinds of request end in
 * `Save()`, which offers every registered object to the per-object `Save`. `textsOnDisk` ties
 * loading to saving: an equal text is not written again. An id in `protectedIds` is closed to
 * saving, because its file could be neither read nor moved aside.
 */
#include "framework/save/SaveManager.h"

#include "framework/Utilities.h"
#include "framework/workers/Worker.h"
#include "framework/workers/WorkerBehaviour.h"
#include "platform/Errors.h"
#include "platform/FileWriter.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace Pellorin {

namespace files = platform::files;

namespace {

/// It outlives every scene, so that leaving one never waits for its files. Never destroyed: each way out waits for
/// it first, and a thread that is still waiting for work at the exit does no harm.
platform::FileWriter& Writer() {
    static platform::FileWriter& writer = *new platform::FileWriter;
    return writer;
}

// Serves both directions with the same key, for text read from a file and text about to be
// written, so it relies on `EncryptDecrypt` undoing itself. Changing the key or the switch changes
// how existing files are read, and one that no longer parses is set aside as damaged.
std::string Scrambled(const SaveManager::Settings& settings, std::string text) {
    if (!settings.enableEncryption) return text;
    return Utilities::EncryptDecrypt(text, settings.key);
}

/// Throws std::invalid_argument.
Json Parsed(const SaveManager::Settings& settings, const std::string& text) {
    std::string problem;
    auto root = Json::Parse(Scrambled(settings, text), &problem);
    if (!root) throw std::invalid_argument(problem);
    // Valid JSON of another kind, such as `[1]`, counts as damaged too.
    if (!root->IsObject()) throw std::invalid_argument("it does not hold an object");
    return std::move(*root);
}

/// Parses a file's text and prepares it. A damaged one leaves the reason.
class FileParser final : public Worker {
public:
    FileParser(SaveManager::Settings settings, std::string text, SaveManager::Preparer prepare)
        : settings(settings), text(std::move(text)), prepare(std::move(prepare)) {}
    // The thread has to end here: the base class's destructor runs only after the members that
    // `Begin` uses are destroyed.
    ~FileParser() override { StopAndWait(); }

    Json saveData;
    std::string problem;

private:
    void Begin() override {
        try {
            // The member is emptied as it is taken, so the raw text is not held while `prepare`
            // runs.
            saveData = Parsed(settings, std::exchange(text, {}));
            prepare(saveData);
        } catch (const std::exception& failure) {
            // An empty `problem` is what `LoadOnWorker` takes for success. `prepare` may have
            // emptied part of the data before it threw, so the rest is dropped.
            problem = failure.what();
            saveData = Json();
        }
    }
    // The whole job is one pass in `Begin`, so there is nothing to repeat.
    void DoWork() override { Stop(); }

    SaveManager::Settings settings;
    std::string text;
    SaveManager::Preparer prepare;
};

}  // namespace

SaveManager::SaveManager(Settings settings) : settings(settings) {
    // Checked even when encryption is off.
    if (settings.key < 0 || settings.key > Utilities::MAX_SCRAMBLING_KEY) {
        throw std::invalid_argument(
            fmt::format("[SaveManager] The key must be from 0 to {}", Utilities::MAX_SCRAMBLING_KEY));
    }
}

void SaveManager::OnFirstFrame() {
    Log::Info("Save folder path: {}", SaveFolderPath());
    // Comes before the routine starts, because `WakeForSaves` works out its first wait from
    // `nextSaveTime`.
    SetNextSaveTime();
    if (settings.saveInterval > 0) StartRoutine(WakeForSaves());
}

void SaveManager::OnUpdate() {
    if (settings.saveInterval <= 0) return;
    const double now = Utilities::SystemTimeInSeconds();
    // With an interval of 60, a save at 1000 sets the next for 1060. If the clock is then put back
    // to 900, 960 is below 1060, so a save runs now and the next is due at 960 rather than 160
    // seconds away.
    const bool clockWentBack = now + settings.saveInterval < nextSaveTime;
    if (now >= nextSaveTime || clockWentBack) Save();
}

/// The system may end a paused app without a word, so the files are on the disk before the pause returns.
void SaveManager::OnPause(bool paused) {
    if (!paused) return;
    Save();
    WaitForWrites();
}

void SaveManager::OnQuit() {
    quitting = true;
    Save();
    WaitForWrites();
}

void SaveManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    Save();
    // The writer outlives this object, so a change of scene need not wait. At a quit the process
    // is about to end, and the text just handed over has to reach the disk first.
    if (quitting) WaitForWrites();
}

// The interval counts from the latest full save, whatever caused it: with 60 seconds, a requested
// save at 1030 moves the automatic one from 1060 to 1090.
void SaveManager::SetNextSaveTime() {
    if (settings.saveInterval > 0) nextSaveTime = Utilities::SystemTimeInSeconds() + settings.saveInterval;
}

/// A still screen runs no frames unless something is waiting for one.
Routine SaveManager::WakeForSaves() {
    while (true) co_await UnscaledSeconds(static_cast<float>(nextSaveTime - Utilities::SystemTimeInSeconds()));
}

/// A save of any kind in the meantime has done the work.
Routine SaveManager::SaveWhenDue(Wait wait) {
    co_await wait;
    // The kind of wait tells which request started this routine. A newer request may be met early:
    // with a delay of 2, calls at 0 and 1.5 with another save at 1 lead to a save at 2, and the
    // second routine finds nothing due at 3.5.
    if (wait.kind == Wait::Kind::EndOfFrame ? nowSaveDue : soonSaveDue) Save();
}

void SaveManager::SaveSoon() {
    SaveManager* saves = Exists() ? Instance() : nullptr;
    // The first call sets the flag and starts the routine; later ones find it set and return,
    // until `Save()` clears it.
    if (!saves || std::exchange(saves->soonSaveDue, true)) return;
    saves->StartRoutine(saves->SaveWhenDue(UnscaledSeconds(saves->settings.soonDelay)));
}

void SaveManager::SaveNow() {
    SaveManager* saves = Exists() ? Instance() : nullptr;
    // It has a flag of its own, so a `SaveSoon` that is still waiting does not hold this one up.
    if (!saves || std::exchange(saves->nowSaveDue, true)) return;
    saves->StartRoutine(saves->SaveWhenDue(EndOfFrame()));
}

void SaveManager::Unregister(ISaveable& saveable) {
    // Must come before the removal, since `Save` ignores an object that is not registered. The
    // object must still be whole, as its `SaveId` and `Save` are called here.
    Save(saveable);
    saveables.Remove(saveable);
}

void SaveManager::Save() {
    // Cleared before the objects are visited, so a request made during their `Save` still leads to
    // another save.
    soonSaveDue = nowSaveDue = false;
    saveables.ForEach([this](ISaveable& saveable) { Save(saveable); });
    SetNextSaveTime();
}

void SaveManager::Save(ISaveable& saveable) {
    const std::string saveId = saveable.SaveId();
    if (!saveables.Contains(saveable) || protectedIds.contains(saveId)) return;
    // The object counts its last text as saved once it is handed over, so it may not ask for this one.
    const bool lastWriteFailed = Writer().TakeFailure(GetSaveFilePath(saveId));
    // `TakeFailure` has already forgotten the failure, so the flag is carried on to `Write`, which
    // might otherwise skip a text equal to the last one handed over.
    if (!lastWriteFailed && !saveable.ShouldSave()) return;
    try {
        SharedText text = saveable.Save().ToSharedText();
        // Scrambled before `Write` compares it, because `textsOnDisk` holds texts in the form the
        // files have.
        if (settings.enableEncryption) text = Scramble(text.ToString());
        Write(saveable, std::move(text), lastWriteFailed);
        // Reached also when `Write` skips an equal text, but not when a step above throws; the
        // object is then not told that it was saved.
        saveable.OnSaved();
    } catch (const std::exception& failure) {
        Log::Error("An exception occured while saving {} ({})", saveId, TypeName(typeid(saveable)));
        Log::Error("{}", failure.what());
    }
}

void SaveManager::WaitForWrites() {
    Writer().Wait();
    // A platform that has gone wrote its preferences as it went.
    if (HasMachine()) Machine().preferences.WaitForWrites();
}

/// After a failed write, even the same text is written again.
void SaveManager::Write(const ISaveable& saveable, SharedText text, bool lastWriteFailed) {
    const std::string saveId = saveable.SaveId();
    const std::string path = GetSaveFilePath(saveId);
    const auto onDisk = textsOnDisk.find(saveId);
    const bool unchanged = !saveable.TracksChanges() && onDisk != textsOnDisk.end() && onDisk->second == text;
    // Deleting a file leaves its entry in `textsOnDisk`, so the file's presence is checked as
    // well: a missing one is written again even from an equal text.
    if (!lastWriteFailed && unchanged && HasSaveData(saveId)) return;
    if (saveable.TracksChanges()) {
        textsOnDisk.erase(saveId);
    } else {
        // Recorded before the write has succeeded. If it fails, `lastWriteFailed` overrides the
        // comparison at the next save.
        textsOnDisk[saveId] = text;
    }
    Writer().Write(path, std::move(text), fmt::format("{} ({})", saveId, TypeName(typeid(saveable))));
}

Json SaveManager::LoadSave(const std::string& saveId) {
    try {
        const std::string path = GetSaveFilePath(saveId);
        // A pending text is newer than the file, and a new scene may load before the last one's
        // writes are done. Asking the writer first also means that a write finishing in between is
        // found on the disk.
        auto text = Writer().Pending(path);
        if (!text) text = files::Read(path);
        if (!text) return {};
        Json saveData = Parse(*text);
        // Kept only once it has parsed, and in the file's own form, for `Write` to compare with.
        textsOnDisk[saveId] = std::move(*text);
        return saveData;
    } catch (const platform::FileError& failure) {
        // A file that cannot be read may still be good, so it is protected where it is; one that
        // was read but does not parse is moved aside.
        Protect(saveId, failure.what());
    } catch (const std::invalid_argument& failure) {
        SetAside(saveId, failure.what());
    }
    return {};
}

void SaveManager::LoadWith(const std::string& saveId, const Loader& load) {
    if (const Json saveData = LoadSave(saveId); saveData.Exists()) {
        try {
            return load(true, saveData);
        } catch (const platform::FatalError&) {
            // Passed on before the general handler, which would set the file aside.
            throw;
        } catch (const std::exception& failure) {
            SetAside(saveId, failure.what());
        }
    }
    // Reached without a usable file and after a loader that threw; an exception from this call
    // goes to the caller.
    load(false, Json());
}

void SaveManager::LoadOnWorker(const std::string& saveId, Preparer prepare, Loader load) {
    std::optional<std::string> text;
    try {
        const std::string path = GetSaveFilePath(saveId);
        text = Writer().Pending(path);
        if (!text) text = files::Read(path);
    } catch (const platform::FileError& failure) {
        Protect(saveId, failure.what());
    }
    // Here `load` runs before this method returns, while with a file it runs later, so a caller
    // must cope with both orders.
    if (!text) return load(false, Json());
    const auto parser = std::make_shared<FileParser>(settings, std::move(*text), std::move(prepare));
    WorkerBehaviour::StartWorker(parser, [saveId, load = std::move(load)](Worker& done) {
        auto& parsed = static_cast<FileParser&>(done);
        SaveManager* saves = Instance();
        if (parsed.problem.empty()) {
            try {
                return load(true, parsed.saveData);
            } catch (const platform::FatalError&) {
                throw;
            } catch (const std::exception& failure) {
                // A loader that throws takes the same path as a file that did not parse.
                parsed.problem = failure.what();
            }
        }
        if (saves) saves->SetAside(saveId, parsed.problem);
        load(false, Json());
    });
}

Json SaveManager::Parse(const std::string& text) const {
    return Parsed(settings, text);
}

std::string SaveManager::Scramble(std::string text) const {
    return Scrambled(settings, std::move(text));
}

void SaveManager::SetAside(const std::string& saveId, std::string_view problem) {
    const std::string path = GetSaveFilePath(saveId);
    try {
        files::SetAsideAsDamaged(path);
        Log::Error("[SaveManager] The save file {0} is damaged ({1}). It is kept as {0}.damaged", path, problem);
    } catch (const platform::FileError& failure) {
        // The damaged file is still in its place, so its id is protected to keep the next save
        // from replacing it.
        Protect(saveId, fmt::format("A save file is damaged ({}). {}", problem, failure.what()));
    }
}

void SaveManager::Protect(const std::string& saveId, std::string_view problem) {
    // The id stays in the set for as long as this manager lives.
    protectedIds.insert(saveId);
    Log::Error("[SaveManager] {}. The file is left as it is, and nothing is saved to it until it can be loaded",
               problem);
}

bool SaveManager::HasSaveData(const std::string& saveId) const {
    const std::string path = GetSaveFilePath(saveId);
    // The order matters: asked the other way round, a write that finished between the two
    // questions would be missed by both.
    return Writer().IsPending(path) || files::Exists(path);
}

void SaveManager::DeleteSave(ISaveable& saveable) {
    DeleteSaveFile(saveable.SaveId());
    // Removed without the last write that `Unregister` makes, which would bring the file back.
    saveables.Remove(saveable);
}

void SaveManager::DeleteSaveFile(const std::string& saveId) {
    // A text still queued would otherwise recreate the file after its removal.
    WaitForWrites();
    const std::string path = GetSaveFilePath(saveId);
    if (files::Exists(path)) return files::Remove(path);
    Log::Warning("[SaveManager] Could not delete save file because it does not exist: {}", path);
}

void SaveManager::DeleteSaveData() {
    WaitForWrites();
    files::Remove(SaveFolderPath());
    Log::Info("Save data deleted");
}

void SaveManager::DeleteSaveData(const std::vector<std::string>& /*args*/) {
    // Without this, the save made on quitting would write the files again.
    if (SaveManager* manager = Instance()) manager->saveables.Clear();
    DeleteSaveData();
    Engine::Current().Quit();
}

std::string SaveManager::SaveFolderPath() {
    return Machine().folders.data + "/SaveFiles";
}

// The writer looks up pending texts and failures by this exact string, so build each save path
// here.
std::string SaveManager::GetSaveFilePath(const std::string& saveId) {
    return fmt::format("{}/{}.json", SaveFolderPath(), saveId);
}

}  // namespace Pellorin
