#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/SingletonComponent.h"
#include "framework/WeakList.h"
#include "framework/save/ISaveable.h"

namespace Pellorin {

/// Reads and writes the save files. It writes on a timer, on pause, on quit and when it is destroyed, and when asked
/// to by `SaveSoon` and `SaveNow`; each time, only the files whose text changed. Each text is made on the calling
/// thread and written by one thread for the whole process, which pausing and quitting wait for; a change of scene and
/// the two requests do not.
class SaveManager final : public SingletonComponent<SaveManager> {
public:
    struct Settings {
        /// Seconds between automatic saves; 0 or below switches them off.
        float saveInterval = 0;
        /// The most seconds that `SaveSoon` lets pass before the files are written.
        float soonDelay = 0;
        bool enableEncryption = false;
        /// From 0 to `Utilities::MAX_SCRAMBLING_KEY`.
        int key = 0;
    };
    using Loader = std::function<void(bool exists, const Json& saveData)>;
    /// Takes apart a parsed file on a worker's thread: it may touch only what it is given, and may empty what it has
    /// taken. It throws for a damaged file.
    using Preparer = std::function<void(Json& saveData)>;

    SaveManager() = default;
    explicit SaveManager(Settings settings);

    /// Only what is registered is ever written.
    template <class T>
    void Register(T& saveable) {
        if (!saveables.Contains(saveable)) {
            // Never compared, so not kept.
            if (saveable.TracksChanges()) textsOnDisk.erase(saveable.SaveId());
            return saveables.Add(saveable);
        }
        Log::Warning("[SaveManager] The ISaveable {} has already been registed", saveable.SaveId());
    }
    /// Writes the object's file one last time.
    void Unregister(ISaveable& saveable);

    void Save();
    /// A failure is logged, and leaves the old file whole.
    void Save(ISaveable& saveable);
    /// Has every file written within `Settings::soonDelay` of the first call since the last save, however many calls
    /// follow in that time: for a move, so that a quick burst of them is written once.
    static void SaveSoon();
    /// Has every file written at the end of this frame, with whatever the rest of the frame changes: for what must
    /// not wait, such as the end of a game and what it pays.
    static void SaveNow();
    /// Returns once each file saved before the call is on the disk, or has failed.
    static void WaitForWrites();

    /// Absent when there is no usable file. A damaged one is set aside; one that cannot be read is never written over.
    Json LoadSave(const std::string& saveId);
    Json LoadSave(const ISaveable& saveable) { return LoadSave(saveable.SaveId()); }
    /// Hands the file to `load`. If that throws, the file counts as damaged and `load` is called again without it.
    void LoadWith(const std::string& saveId, const Loader& load);

    /// The same for a file that can hold years of play: it is read here, then parsed and prepared on a thread of its
    /// own, and handed to `load` in a later frame, unless the scene has gone by then. Its text is not kept to compare
    /// saves with, so it suits an object that tracks its own changes.
    void LoadOnWorker(const std::string& saveId, Preparer prepare, Loader load);
    bool HasSaveData(const std::string& saveId) const;
    void DeleteSave(ISaveable& saveable);
    void DeleteSaveFile(const std::string& saveId);
    /// Deletes the save folder.
    static void DeleteSaveData();
    /// The form for a console command: also forgets every saved object, and quits.
    static void DeleteSaveData(const std::vector<std::string>& args);

    static std::string SaveFolderPath();
    static std::string GetSaveFilePath(const std::string& saveId);

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    void SetNextSaveTime();
    Routine WakeForSaves();
    Routine SaveWhenDue(Wait wait);
    void Write(const ISaveable& saveable, SharedText text, bool lastWriteFailed);
    Json Parse(const std::string& text) const;
    std::string Scramble(std::string text) const;
    void SetAside(const std::string& saveId, std::string_view problem);
    void Protect(const std::string& saveId, std::string_view problem);

    Settings settings;
    bool quitting = false;
    WeakList<ISaveable> saveables;
    /// Unix seconds.
    double nextSaveTime = 0;
    /// A save asked for by `SaveSoon` or `SaveNow` that is still to come.
    bool soonSaveDue = false;
    bool nowSaveDue = false;
    /// Each file as it was last read, or handed to the writer.
    std::map<std::string, SharedText> textsOnDisk;
    /// Files that hold progress which could not be loaded.
    std::set<std::string> protectedIds;
};

}  // namespace Pellorin
