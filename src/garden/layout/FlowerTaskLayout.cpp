/*
 * Builds two popups on a stage: a sheet with four task rows and a dialog that offers a login gift.
 * Each builder first creates the widgets, gathers pointers to them in a `View`, and then adds the
 * component that works with them. Button actions are made with `Call` from a node and a method
 * pointer, at a moment when that node does not yet carry the component.
 */
#include "garden/layout/FlowerTaskLayout.h"

#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "garden/GardenIds.h"
#include "garden/GardenSprites.h"
#include "garden/layout/FlowerChoiceLayout.h"
#include "garden/tasks/FlowerDailyLoginPopup.h"
#include "garden/tasks/FlowerDailyTaskItem.h"
#include "garden/tasks/FlowerTaskPopup.h"

namespace {

using namespace kit;

// The column is as wide as the picture, 96, so the texts beside it start at the same place in each
// row.
void BuildReward(Node& row, const std::string& name, FlowerDailyTaskItem::View& view) {
    Node& reward = Column(row, {.justify = Align::Center}, "reward").PreferWidth(96);
    Art(reward, GardenSprites::FRAGMENT, {96, 96});
    view.rewardTxt = &Value(reward, name + "_reward", {.size = Font::CAPTION + 2, .bold = true});
}

// Fills four pointers of `view`: the description, the meter, the progress text and the renewal
// text. The column and the meter are flexible, while the picture and the "done" mark have set
// widths.
void BuildProgress(Node& row, const std::string& name, FlowerDailyTaskItem::View& view) {
    constexpr TextLook SMALL{.size = Font::CAPTION, .tone = Tone::SOFT_INK, .align = TextAlign::Left};
    Node& words = Column(row, {.gap = 8, .justify = Align::Center}, "words").Flex();
    view.taskDesc = &Value(words, name + "_text", {.size = Font::BODY - 2, .align = TextAlign::Left, .wrap = true});
    Node& line = Row(words, {.gap = 16}, "progress");
    view.taskProgress = &Meter(line, "bar", 18, Tone::SUCCESS);
    view.taskProgress->GetNode().Flex();
    view.progressTxt = &Value(line, name + "_progress", SMALL);
    view.refreshTimeTxt = &Value(words, name + "_renews", SMALL);
}

// `name` is the stem for the row's node names: "flower_task_easy" gives "flower_task_easy_row",
// "flower_task_easy_reward" and so on, while the button takes the bare name. Two rows with one
// stem would share all of these.
FlowerDailyTaskItem& BuildTaskRow(Node& list, const std::string& name) {
    Node& row = Row(list, {.gap = 20, .padding = Insets::Sides(20, 18)}, name + "_row");
    Layer(row, "face", Tone::INSET, {.radius = 32});

    // The two helpers fill this local through a reference. All its pointers must be set before
    // `row.Add` hands it to the item at the end.
    FlowerDailyTaskItem::View view;
    BuildReward(row, name, view);
    BuildProgress(row, name, view);
    // The caption starts empty; the item gets the caption's text and the button's face through the
    // view and can set them to fit the task.
    view.button = &SmallButton(row, "", Call(row, &FlowerDailyTaskItem::ClickButton), {.name = name});
    view.btnTxt = view.button->Caption();
    // This relies on the button having a child called "face" that carries an `Image`, since the
    // result of `Find` is used at once.
    view.btnBg = view.button->GetNode().Find("face")->Get<Image>();

    // The mark is built next to the button, not in place of it, and the item receives both.
    view.completeTxt = &Column(row, {.justify = Align::Center}, "done").PreferWidth(230);
    Icon(*view.completeTxt, "check", 52, Tone::SUCCESS_INK);
    Words(*view.completeTxt, "COMPLETED", {.size = Font::CAPTION, .bold = true, .tone = Tone::SUCCESS_INK});
    return row.Add<FlowerDailyTaskItem>(view);
}

void BuildTaskPopup(Stage& stage) {
    Dialog dialog(stage, GardenIds::TASKS, {.title = "FLOWER_TASKS", .style = DialogStyle::Sheet});
    Paragraph(dialog.body, "FLOWER_TASKS_TIPS");
    Node& list = Column(dialog.body, {.gap = 16}, "tasks");
    // Braced initializers run from left to right, so the rows are created in the order daily,
    // easy, hard, normal, and the clock chip after them. Moving a field here also moves its row.
    dialog.Add<FlowerTaskPopup>({.dailyChallenge = &BuildTaskRow(list, "flower_task_daily"),
                                 .easyTask = &BuildTaskRow(list, "flower_task_easy"),
                                 .hardTask = &BuildTaskRow(list, "flower_task_hard"),
                                 .normalTask = &BuildTaskRow(list, "flower_task_normal"),
                                 .refreshTimeTxt = &Chip(dialog.body, "flower_tasks_renew", "clock")});
}

void BuildLoginPopup(Stage& stage) {
    Dialog dialog(stage, GardenIds::LOGIN_GIFT, {.title = "FLOWER_LOGIN_GIFT"});
    Paragraph(dialog.body, "FLOWER_LOGIN_GIFT_TIPS");
    // The height of 580 leaves room around the tile, which is 440 high.
    Node& gift = dialog.body.AddChild("gift").PreferHeight(580);
    Rays(gift, 640);
    FlowerChoiceItem& tile = BuildFlowerChoiceItem(gift, {340, 440});
    Text& name = Value(dialog.body, "flower_login_offer", {.size = Font::HEADING, .bold = true, .wrap = true});
    kit::Button(dialog.body, "COLLECT", Call(dialog.root, &FlowerDailyLoginPopup::Collect),
                {.style = ButtonStyle::Collect, .name = "flower_login_collect"});
    dialog.Add<FlowerDailyLoginPopup>({.flowerChoiceItem = &tile, .flowerNameAndNum = &name});
}

}  // namespace

void BuildFlowerTaskPopups(Stage& stage) {
    BuildTaskPopup(stage);
    BuildLoginPopup(stage);
}
