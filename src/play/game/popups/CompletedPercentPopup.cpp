#include "play/game/popups/CompletedPercentPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/Localize.h"
#include "platform/Config.h"
#include "puzzle/PuzzleGroupData.h"

using Pellorin::Sudoku::PuzzleGroupData;

namespace {

constexpr Vec2 FOLDED{0, 1};
constexpr float FOLD_SECONDS = 0.2f;

Config EntryOr(const Config& table, std::string_view key, std::string_view fallbackKey) {
    return table[table.Has(key) ? key : fallbackKey];
}

std::string MessageFor(const std::string& groupId) {
    if (groupId == PuzzleGroupData::GROUP_TYPE_16X16) return Localize("GIANT_BOARD_TIPS");
    const Config config = Config::Load("completed_percent");
    const std::string& language = LocalizationManager::GetInstance().Language();
    const auto figures = EntryOr(config["figures"], groupId, PuzzleGroupData::GROUP_TYPE_EASY).Items(2);
    const std::string message = EntryOr(config["messages"], language, LocalizationManager::english).String();
    return FillPlaceholders(message, figures[0].String(), figures[1].String());
}

}  // namespace

void CompletedPercentPopup::OnShowing(const Pellorin::PopupData& inData) {
    StartRoutine(ShowBriefly());
    view.percentTxt->SetText(MessageFor(inData.Get<std::string>(0)));
}

Routine CompletedPercentPopup::ShowBriefly() {
    Node& banner = *view.percentBg;
    Tween::KillAll(banner);
    banner.SetScale(FOLDED);
    co_await Seconds(0.35f);
    Tween::Scale(banner, 1, FOLD_SECONDS);
    co_await Seconds(2);
    Tween::Scale(banner, FOLDED, FOLD_SECONDS);
    co_await Seconds(0.4f);
    Hide(false);
}
