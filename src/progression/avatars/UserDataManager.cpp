/*
 * Keeps the worn avatar and frame, decides by player level what is unlocked, and tells the
 * registered avatar views when to redraw. Avatars and frames are two `Collection`s with the same
 * rules. A level check adds to their unlock records, the views show a red point while any record
 * is left, and `RemoveAllUnlockRecord` empties them. Each change ends in `RefreshAvatar`, since
 * the views do not watch the data themselves.
 */
#include "progression/avatars/UserDataManager.h"

#include "framework/localization/Localize.h"
#include "framework/toast/Toast.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "progression/avatars/AvatarBehaviour.h"
#include "progression/level/LevelManager.h"

namespace Pellorin::Sudoku {
namespace {

// `Save` and `LoadSaveData` share these keys; under a new name the stored choice would not be
// found.
constexpr std::string_view AVATAR_KEY = "avatarIndex";
constexpr std::string_view FRAME_KEY = "avatarCircleIndex";

void Announce(std::string_view key) {
    // Without a toast on hand the message is dropped, while the unlock stays recorded.
    if (Toast* toast = Toast::Instance()) toast->ShowToast(Localize(key), Toast::ToastType::Avatar);
}

}  // namespace

UserDataManager::Collection UserDataManager::Collection::Load(std::string_view name) {
    const Config list = Config::Load("avatars")[name];
    Collection collection;
    for (const Config& item : list.Items()) {
        // Picture and level are added together, so one index serves both lists.
        collection.sprites.emplace_back(item["picture"].String());
        collection.unlockLevels.push_back(item["level"].Int());
    }
    if (collection.Count() == 0) list.Fail("must not be empty");
    return collection;
}

bool UserDataManager::Collection::IsUnlocked(int index) const {
    return Has(index) && LevelManager::Instance()->curLevel >= unlockLevels[index];
}

bool UserDataManager::Collection::RecordUnlocks(int level) {
    const std::size_t known = unlockRecords.size();
    for (int index = 0; index < Count(); ++index) {
        // Compares for equality, so earlier unlocks are not recorded again. With levels 1, 5, 5,
        // 8, reaching 5 records entries 1 and 2.
        if (unlockLevels[index] == level) unlockRecords.push_back(index);
    }
    // Looks at growth, not at emptiness: records left from an earlier level do not count as news.
    return unlockRecords.size() > known;
}

UserDataManager::UserDataManager() : avatars(Collection::Load("avatars")), frames(Collection::Load("frames")) {}

void UserDataManager::SetAvatarIndex(int index) {
    // Changes the value in memory and on screen; it reaches the preferences when `Save` runs.
    avatarIndex = index;
    RefreshAvatar();
}

void UserDataManager::SetCircleIndex(int index) {
    avatarCircleIndex = index;
    RefreshAvatar();
}

void UserDataManager::CheckUnlockAvatarAndCircle() {
    const int level = LevelManager::Instance()->curLevel;
    // The check also records the unlocks, so it has to run even if nobody sees the message.
    if (CheckUnlockAvatar(level)) Announce("UNLOCK_AVATAR_TIPS");
    if (CheckUnlockAvatarCircle(level)) Announce("UNLOCK_AVATAR_FRAME_TIPS");
    // Follows both checks, because the red points depend on the records these have just added.
    RefreshAvatar();
}

void UserDataManager::RemoveAllUnlockRecord() {
    avatars.unlockRecords.clear();
    frames.unlockRecords.clear();
    RefreshAvatar();
}

void UserDataManager::RegisterNote(AvatarBehaviour& avatarView) {
    avatarBehaviours.emplace_back(avatarView);
}

void UserDataManager::RefreshAvatar() {
    for (const auto& avatarView : avatarBehaviours) {
        // Entries are not removed from the list, so a handle that no longer leads to a view is
        // passed over here.
        if (avatarView) avatarView->NotifyChanged();
    }
}

Json UserDataManager::Save() {
    Machine().preferences.SetInt(AVATAR_KEY, avatarIndex);
    Machine().preferences.SetInt(FRAME_KEY, avatarCircleIndex);
    return Json::Object();
}

void UserDataManager::LoadSaveData(bool /*exists*/, const Json& /*saveData*/) {
    // A player without stored choices starts with the first avatar and no frame.
    avatarIndex = Machine().preferences.GetInt(AVATAR_KEY, 0);
    avatarCircleIndex = Machine().preferences.GetInt(FRAME_KEY, NO_FRAME);
}

}  // namespace Pellorin::Sudoku
