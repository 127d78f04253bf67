/*
 * Builds the manager and the two popups of the daily tasks. The builders create nodes and collect
 * pointers to them in a View, which is handed to a component once it is filled; the components
 * later change text, pictures and visibility through those pointers. Sizes and positions shared
 * with the components come from their constants, so that drawing and animation agree.
 */
#include "progression/tasks/layout/DailyTasksLayout.h"

#include "engine/widgets/Slider.h"
#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "framework/theme/ThemeColor.h"
#include "progression/tasks/DailyTaskItem.h"
#include "progression/tasks/DailyTaskManager.h"
#include "progression/tasks/DailyTaskPopup.h"
#include "progression/tasks/DailyTaskRewardBar.h"
#include "progression/tasks/DaiyTaskRewardPopup.h"

namespace {

using namespace kit;

constexpr char HINT_ART[] = "illustrations/hint";
constexpr char AUTO_NOTES_ART[] = "illustrations/auto_notes";
constexpr float INSET_RADIUS = 36;
// Size of the reward at the start of its flight; the pictures in the wallets are derived from it.
constexpr float REWARD_SIZE = 240;

Node& BuildGift(Node& mark, Sprite sprite) {
    return Art(mark, std::move(sprite), {108, 108}, "gift").GetNode().SetY(76);
}

// The mark has no size of its own and sits at a fraction of the track's length. That fraction is
// also the bar's fill for this count, so the fill ends at the middle of the point: the gift for 6
// puzzles stands at 0.635.
DailyTaskRewarPoint BuildGiftPoint(Node& track, int count, float place) {
    Node& mark = track.AddChild("gift_point").Place({place, 0.5f}, {}, {});
    // The rim is 64 wide and the point over it 54, which leaves a ring of 5 on each side whatever
    // colour the point has.
    FixSize(Panel(mark, "rim", Tone::COLLECT, {.radius = ROUND}).GetNode(), {64, 64});
    // Starts without a tone because DailyTaskRewardBar colours it on update.
    Image& point = Panel(mark, "point", Tone::NONE, {.radius = ROUND});
    FixSize(point.GetNode(), {54, 54});
    Value(point.GetNode(), "gift_count", {.size = Font::CAPTION, .bold = true, .tone = Tone::ON_COLLECT})
        .SetText(std::to_string(count));
    // Both gift pictures lie in the same spot; the bar switches one on and the other off.
    return {.point = &point,
            .openGift = &BuildGift(mark, "illustrations/gift_open"),
            .closeGift = &BuildGift(mark, "illustrations/gift_closed"),
            .color = ThemeColor(Tone::COLLECT)};
}

void BuildRewardBar(Node& body) {
    Node& box = Column(body, {.padding = {36, 36, 24, 20}}, "gift_bar");
    Layer(box, "face", Tone::COLLECT_WASH, {.radius = INSET_RADIUS});
    Words(box, "TASKS_SOLVED_TODAY", {.bold = true, .tone = Tone::COLLECT_INK});

    Node& lane = box.AddChild("lane").PreferHeight(176);
    Node& track = Panel(lane, "track", Tone::CARD, {.radius = ROUND}).GetNode().DockBottom(20, {4, 36, 0, 28});
    DailyTaskRewardBar::View view{.barContent = &Panel(track, "fill", Tone::COLLECT, {.radius = ROUND})};
    // Points are added in the order of GIFT_POINTS, because the bar finds them by the same index
    // as the counts.
    for (std::size_t index = 0; const int count : DailyTaskManager::GIFT_POINTS) {
        view.dailyTaskRewarPoints.push_back(BuildGiftPoint(track, count, DailyTaskRewardBar::contentPersents[index++]));
    }
    box.Add<DailyTaskRewardBar>(std::move(view));
}

// Fills in the description and progress parts of the caller's view; BuildTaskEnd adds the button
// parts, so the view is complete only after both.
void BuildTaskWords(Node& row, const std::string& name, DailyTaskItem::View& view) {
    Node& words = Column(row, {.gap = 10, .justify = Align::Center}, "words").Flex();
    view.taskDesc = &Value(words, name + "_text", {.size = Font::BODY - 2, .align = TextAlign::Left, .wrap = true});
    Node& progress = Row(words, {.gap = 16}, "progress").PreferHeight(36);
    view.taskProgress = &Meter(progress, "meter", 16);
    view.taskProgress->GetNode().Flex();
    view.progressTxt = &Value(progress, name + "_progress", {.size = Font::CAPTION, .tone = Tone::SOFT_INK});
}

void BuildTaskEnd(Node& row, const std::string& name, Action press, DailyTaskItem::View& view) {
    // The button and the collected mark share this slot of fixed size, so the row keeps its shape
    // when one replaces the other.
    Node& end = row.AddChild("end").Prefer(230, TOUCH_SIZE);
    engine::Button& button = SmallButton(end, "", std::move(press), {.name = name});
    view.button = &button.GetNode();
    view.btnTxt = button.Caption();
    // The lookup is by name and its result is used unchecked, so the button must keep a child
    // called "face" with an Image.
    view.btnBg = view.button->Find("face")->Get<Image>();

    view.completeTxt = &Column(end, {.gap = 4, .justify = Align::Center}, "collected");
    IconDisc(*view.completeTxt, "check", 60, Tone::CARD, Tone::SUCCESS_INK);
    Words(*view.completeTxt, "COMPLETED", {.size = Font::CAPTION, .bold = true, .tone = Tone::SUCCESS_INK});
}

DailyTaskItem& BuildTaskRow(Node& list, int index) {
    const std::string name = "task_" + std::to_string(index);
    Node& row = Row(list, {.gap = 20, .padding = {20, GAP, 20, 20}}, name + "_row").MinHeight(180);
    Layer(row, "face", Tone::INSET, {.radius = INSET_RADIUS});

    DailyTaskItem::View view;
    Node& tile = Panel(row, "reward", Tone::CARD, {.radius = 28}).GetNode().Prefer(128, 128);
    // Both pictures are stacked in one tile, since a task pays in one currency and shows one of
    // them.
    view.taskRewardIco = &Art(tile, HINT_ART, {116, 116});
    view.taskRewardAutoIco = &Art(tile, AUTO_NOTES_ART, {116, 116});
    BuildTaskWords(row, name, view);
    // The index is fixed at build time and must equal the row's position in dailyTaskItems, where
    // ClickRewardButton looks it up. DailyTaskPopup itself is added only after the rows.
    BuildTaskEnd(row, name, Call(row, &DailyTaskPopup::ClickRewardButton, index), view);
    // The view goes in by copy, so it has to be filled before this line.
    return row.Add<DailyTaskItem>(view);
}

void BuildTaskPopup(Stage& stage) {
    Dialog dialog(stage, DailyTaskPopup::ID, {.title = "DAILY_TASKS_TITLE", .style = DialogStyle::Sheet});
    DailyTaskPopup::View view{.leftTime = &Chip(dialog.body, "tasks_time_left", "clock")};
    BuildRewardBar(dialog.body);
    Node& list = Column(dialog.body, {.gap = 16}, "tasks");
    // Builds rows for a full day at once; FillRows hides the ones a shorter list leaves over.
    for (int index = 0; index < DailyTaskManager::TASKS_PER_DAY; ++index) {
        view.dailyTaskItems.push_back(&BuildTaskRow(list, index));
    }
    // Sits in the same column as the rows, so its text appears where they would be.
    view.emptyState = &EmptyState(list, "TASKS_EMPTY");
    dialog.Add<DailyTaskPopup>(std::move(view));
}

/// What the player has of one currency. Returns the amount; the area is its parent.
Text& BuildWallet(Node& scene, std::string name, Sprite sprite, float x) {
    // 240 * 0.5 = 120, the size the flying reward has shrunk to when it lands.
    constexpr float PICTURE_SIZE = REWARD_SIZE * DaiyTaskRewardPopup::LANDED_SCALE;
    Node& area = Panel(scene, "wallet", Tone::INSET, {.radius = ROUND}).GetNode();
    area.Place(Anchor::Center, {x, 230}, {260, 84});
    // The same offset is added to the flight's target, so the reward comes to rest exactly over
    // this picture. Moving one without the other would break the match.
    Art(area, std::move(sprite), {PICTURE_SIZE, PICTURE_SIZE})
        .GetNode()
        .SetPosition(DaiyTaskRewardPopup::LANDING_OFFSET);
    Text& amount = Value(area, std::move(name), {.size = Font::SUBHEADING, .bold = true});
    amount.GetNode().Stretch({.left = 96, .right = GAP});
    return amount;
}

// Builds the part of the popup in which the reward flies. Wallets and flight start are direct
// children of `scene` with a centre anchor, because FlyIn uses the position of one as a target for
// a node placed beside the other.
void BuildRewardScene(Node& body, DaiyTaskRewardPopup::View& view) {
    constexpr float REWARD_Y = -30;
    constexpr float WALLET_X = 160;
    Node& scene = body.AddChild("scene").PreferHeight(600);
    view.hintLightImg = &Rays(scene, 520).GetNode().SetY(REWARD_Y);
    // The Killer edition hides the auto-note wallet, so the hint wallet moves from -160 to the
    // middle.
    view.hintsNum = &BuildWallet(scene, "task_hints", HINT_ART, IsKillerEdition() ? 0 : -WALLET_X);
    // Built in both editions, since ShowAmounts writes to its text even when the area is hidden.
    view.autoNoteNum = &BuildWallet(scene, "task_auto_notes", AUTO_NOTES_ART, WALLET_X);
    // BuildWallet returns the text, and its parent is the area. Another node put between them
    // would make the flight aim at the wrong place.
    view.hintAreaImg = view.hintsNum->GetNode().Parent();
    view.autoAreaImg = view.autoNoteNum->GetNode().Parent();

    view.giftImg = &Art(scene, HINT_ART, {320, 320}, "reward");
    view.giftImg->GetNode().SetY(REWARD_Y);
    // Shares its centre with the large reward picture, so the copy seems to leave from it, though
    // at 240 instead of 320.
    view.rtImg = &scene.AddChild("flight_start").Place(Anchor::Center, {0, REWARD_Y}, {REWARD_SIZE, REWARD_SIZE});
    view.freeHintsTxt = &Value(scene, "task_reward_name", {.size = Font::HEADING, .bold = true});
    view.freeHintsTxt->GetNode().DockBottom(70, {.bottom = 10});
}

void BuildRewardPopup(Stage& stage) {
    // The task counts as collected from the moment this opens, so the back key would throw the reward away.
    Dialog dialog(stage, DaiyTaskRewardPopup::ID, {.title = "TASK_REWARD_TITLE", .closesOnBack = false});
    DaiyTaskRewardPopup::View view{.hintSprite = HINT_ART, .autoNoteSprite = AUTO_NOTES_ART};
    BuildRewardScene(dialog.body, view);

    // Each button has a slot, so that the card keeps its size when they go.
    view.rewardAdButton = &dialog.body.AddChild("ad_offer").PreferHeight(BUTTON_HEIGHT);
    const Action triple = Call(dialog.root, &DaiyTaskRewardPopup::Collectx3);
    // Lies inside the offer, so two switches apply: the offer is shown when reward ads are
    // enabled, the button while a choice is open. ShowChoice alone cannot bring the button up
    // without ads.
    view.rewardBtn = &AdButton(*view.rewardAdButton, "COLLECTX3", triple, "task_collect_x3").GetNode();
    Node& singleSlot = dialog.body.AddChild("single_offer").PreferHeight(BUTTON_HEIGHT);
    const Action single = Call(dialog.root, &DaiyTaskRewardPopup::Collect);
    view.noThxBtn =
        &kit::Button(singleSlot, "COLLECT", single, {.style = ButtonStyle::Secondary, .name = "task_collect"})
             .GetNode();
    // The view is moved away here, so every pointer must be set before.
    dialog.Add<DaiyTaskRewardPopup>(std::move(view));
}

}  // namespace

void BuildDailyTasks(Stage& stage) {
    // Both popups and the gift bar reach this manager through its Instance.
    stage.AddManager<DailyTaskManager>("daily_task_manager");
    BuildTaskPopup(stage);
    BuildRewardPopup(stage);
}
