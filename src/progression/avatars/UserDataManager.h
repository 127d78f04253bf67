#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/save/SaveableManager.h"

namespace Pellorin::Sudoku {

class AvatarBehaviour;

/// The avatars and frames ("circles"), the levels that unlock them, and the pair that the player wears.
class UserDataManager final : public SaveableManager<UserDataManager> {
public:
    static constexpr int NO_FRAME = -1;

    /// All the avatars, or all the frames. Both lists have one entry for each.
    struct Collection {
        /// Reads the list of that name in config/avatars.json.
        static Collection Load(std::string_view name);

        int Count() const { return static_cast<int>(sprites.size()); }
        bool Has(int index) const { return index >= 0 && index < Count(); }
        bool IsUnlocked(int index) const;
        /// Empty for an index outside the list.
        Sprite SpriteOf(int index) const { return Has(index) ? sprites[index] : Sprite(); }
        /// Notes what unlocks at exactly this level, and tells whether there was anything.
        bool RecordUnlocks(int level);

        std::vector<Sprite> sprites;
        std::vector<int> unlockLevels;
        /// Unlocked by the latest level-ups, and not looked at yet.
        std::vector<int> unlockRecords;
    };

    UserDataManager();

    const Collection& Avatars() const { return avatars; }
    const Collection& Frames() const { return frames; }
    int AvatarIndex() const { return avatarIndex; }
    int AvatarCircleIndex() const { return avatarCircleIndex; }
    void SetAvatarIndex(int index);
    void SetCircleIndex(int index);
    Sprite GetAvatarSprite(int index) const { return avatars.SpriteOf(index); }
    Sprite GetAvatarCircleSprite(int index) const { return frames.SpriteOf(index); }

    /// Whether the player's level is high enough for it.
    bool UnlockAvatar(int index) const { return avatars.IsUnlocked(index); }
    bool UnlockAvatarCircle(int index) const { return frames.IsUnlocked(index); }
    bool CheckUnlockAvatar(int level) { return avatars.RecordUnlocks(level); }
    bool CheckUnlockAvatarCircle(int level) { return frames.RecordUnlocks(level); }
    /// Announces what the level just reached has unlocked.
    void CheckUnlockAvatarAndCircle();
    bool HasNewUnlock() const { return !avatars.unlockRecords.empty() || !frames.unlockRecords.empty(); }
    void RemoveAllUnlockRecord();

    void RegisterNote(AvatarBehaviour& avatarView);
    void RefreshAvatar();

    std::string SaveId() const override { return "UserDataManager"; }
    /// The choices go to the preferences; the file stays empty.
    Json Save() override;

private:
    void OnInitialize() override { InitSave(); }
    void LoadSaveData(bool exists, const Json& saveData) override;

    Collection avatars;
    Collection frames;
    std::vector<Handle<AvatarBehaviour>> avatarBehaviours;
    int avatarIndex = 0;
    int avatarCircleIndex = NO_FRAME;
};

}  // namespace Pellorin::Sudoku
