/*
 * Builds the achievement board and the popup that shows one medal. The screen starts with an empty
 * list: its View carries BuildBoardRow and BuildBoardMedal as functions, so rows and medals are
 * made later by whoever calls them. A row supplies the grid that holds its medals, and each medal
 * places its parts by hand at fixed heights within a cell. The builders give their components
 * pointers to the nodes and leave the changing texts and pictures to them.
 */
#include "progression/layout/AchievementLayout.h"

#include "engine/widgets/Slider.h"
#include "framework/kit/Kit.h"
#include "progression/achievements/AchievementDetailPopup.h"
#include "progression/achievements/AchievementMedal.h"
#include "progression/achievements/AchievementMedalListItem.h"
#include "progression/achievements/AchievementScreen.h"
#include "progression/layout/PlayerWidgets.h"

namespace Pellorin::Sudoku {
namespace {

namespace Font = kit::Font;
namespace Tone = kit::Tone;

constexpr int MEDALS_PER_ROW = 5;
// Five cells take 5 * 188 = 940 across before any gaps, so a change to the width or the count must
// still fit the card.
constexpr Vec2 MEDAL_CELL{188, 330};
constexpr float ROW_TEXT_WIDTH = 900;

/// Texts on the board are cut to their rectangles as they are set, so their sizes cannot wait for a layout.
Node& PlaceInCell(Node& node, float top, Vec2 size) {
    // `top` counts down from the cell's upper edge, while positions grow upwards, hence the minus.
    return node.Place(Anchor::Top, {0, -top}, size);
}

// Parts from the top of the 330 high cell: icon 8 to 168, meter 178 to 190, progress 196 to 238,
// description 238 to 326. Making one taller means moving those below it.
AchievementMedal& BuildBoardMedal(Node& parent) {
    Node& cell = parent.AddChild("medal");
    Node& currentMark = kit::Panel(cell, "current", Tone::ACCENT_WASH, {.radius = 28}).GetNode();
    kit::Icon(currentMark, "target", 52, Tone::ACCENT_INK).GetNode().Place(Anchor::Bottom, {0, 22}, {52, 52});
    MedalImage& icon = BuildMedal(cell, 160);
    PlaceInCell(icon.GetNode(), 8, {160, 160});

    Slider& meter = kit::Meter(cell, "medal_meter", 12);
    PlaceInCell(meter.GetNode(), 178, {140, 12});
    // A child of the meter, so it follows the meter's place and is hidden along with it.
    Node& earnedMark = kit::Panel(meter.GetNode(), "earned", Tone::COLLECT, {.radius = ROUND}).GetNode();
    // Spans 184 to 228 and so shares its place with the progress text; showing both at once would
    // make them overlap.
    Node& lockedMark = PlaceInCell(kit::Icon(cell, "lock", 44, Tone::SOFT_INK).GetNode(), 184, {44, 44});
    Text& progress = kit::Value(cell, "medal_progress", {.size = Font::CAPTION, .bold = true});
    PlaceInCell(progress.GetNode(), 196, {MEDAL_CELL.x - 8, 42});
    Text& desc = kit::Value(cell, "medal_desc", {.size = Font::CAPTION, .tone = Tone::SOFT_INK, .wrap = true});
    PlaceInCell(desc.GetNode(), 238, {MEDAL_CELL.x - 8, 88});

    // The medal keeps its full colours while its button is disabled.
    Button& button = kit::Tappable(cell, kit::Call(cell, &AchievementMedal::ClickEvent), {.fadesWhenDisabled = false});
    // The red dot is built inside this list. Initialisers run in order, so it becomes a child of
    // the cell after the tap button.
    return cell.Add<AchievementMedal>({.medalIcon = &icon,
                                       .progress = &progress,
                                       .sliderProgress = &meter,
                                       .desc = &desc,
                                       .redPoint = &kit::RedDot(cell, {-36, -36}),
                                       .button = &button,
                                       .earnedMark = &earnedMark,
                                       .currentMark = &currentMark,
                                       .lockedMark = &lockedMark});
}

AchievementMedalListItem& BuildBoardRow(Node& parent) {
    Node& card = kit::Card(parent, "achievement_row");
    card.Add<ColumnLayout>(LinearOptions{.gap = 12, .padding = {22, 22, 26, 22}});
    Text& name =
        kit::Value(card, "achievement_name", {.size = Font::SUBHEADING, .bold = true, .align = TextAlign::Left});
    // Given a fixed size at once, as the name is cut to its rectangle when it is set and the
    // column has not been laid out by then.
    kit::FixSize(name.GetNode(), {ROW_TEXT_WIDTH, 60});
    // Left empty here; the row component gets it as the container for its medals.
    Node& medals = kit::Grid(card, {.count = MEDALS_PER_ROW, .cellSize = MEDAL_CELL}, "medals");

    Node& goalLine = kit::Panel(card, "goal", Tone::ACCENT_WASH, {.radius = 28}).GetNode().PreferHeight(104);
    kit::Icon(goalLine, "target", 44, Tone::ACCENT_INK).GetNode().Place(Anchor::Left, {26, 0}, {44, 44});
    Text& goal =
        kit::Value(goalLine, "achievement_goal", {.size = Font::CAPTION + 2, .align = TextAlign::Left, .wrap = true});
    // Starts at 90, which is 20 past the icon's right edge at 26 + 44 = 70. Its height of 96
    // leaves 4 above and below within the 104 of the line.
    goal.GetNode().Place(Anchor::Left, {90, 0}, {830, 96});
    return card.Add<AchievementMedalListItem>(
        {.medalNameTxt = &name, .container = &medals, .goalTxt = &goal, .goalLine = &goalLine});
}

/// Returns the number of medals.
Text& BuildTally(Node& parent) {
    // The card ends at TOP_BAR_HEIGHT - GAP + 230, and the board in BuildAchievementScreen starts
    // at TOP_BAR_HEIGHT + 218. Change the height here and the board's top together, or the two
    // will overlap or drift apart.
    Node& card =
        kit::HeroCard(parent, "tally").DockTop(230, {kit::MARGIN, kit::MARGIN, kit::TOP_BAR_HEIGHT - kit::GAP, 0});
    card.Add<RowLayout>(LinearOptions{.gap = kit::GAP, .padding = {36, 16, 0, 0}});
    Node& laurel = kit::Art(card, "illustrations/laurel", {248, 186}).GetNode();
    Text& count = kit::Value(laurel, "medal_count", {.size = 78, .bold = true, .tone = Tone::ON_HERO});
    // Kept well inside the 248 by 186 laurel, so that the number does not run into the leaves.
    count.GetNode().Place(Anchor::Center, {0, 4}, {130, 110});

    // Takes the width that the laurel leaves free.
    Node& words = kit::Column(card, {.gap = 4, .justify = Align::Center}).Flex();
    kit::Words(words, "MEDALS_EARNED",
               {.size = Font::HEADING, .bold = true, .tone = Tone::ON_HERO, .align = TextAlign::Left});
    kit::Words(words, "WIN_MORE_GAMES_TIPS",
               {.size = Font::CAPTION + 2, .tone = Tone::ON_HERO, .align = TextAlign::Left, .wrap = true});
    return count;
}

}  // namespace

AchievementManager::View BuildAchievementScreen(kit::Stage& stage) {
    Node& screen = stage.NewScreen("achievement");
    kit::Header(screen, "ACHIEVEMENT");
    Node& board =
        screen.AddChild("board").Stretch({.top = kit::TOP_BAR_HEIGHT + 218, .bottom = kit::BOTTOM_BAR_HEIGHT});
    Node& list = kit::ScrollColumn(board, {.gap = kit::GAP, .padding = {kit::MARGIN, kit::MARGIN, 16, kit::MARGIN}});
    // The cover belongs to the board and the tally to the screen, so fading the cover leaves the
    // tally as it is.
    Image& cover = kit::Panel(board, "cover", Tone::BACKGROUND);
    Text& count = BuildTally(screen);
    stage.Register(screen.Add<AchievementScreen>());
    // The pointers refer to nodes of this screen, so the view is of use just as long as the screen
    // exists.
    return {.scrollViewContainer = &list,
            .medalTemplate = BuildBoardMedal,
            .listItemTemplate = BuildBoardRow,
            .achievementNum = &count,
            .fadeEffectImg = &cover};
}

void BuildAchievementDetailPopup(kit::Stage& stage) {
    kit::Dialog dialog(stage, "achievement_detail", {});
    Node& showcase = dialog.body.AddChild("showcase").PreferHeight(540);
    // Rays and confetti share this node, so one switch turns both on or off; the medal is its
    // sibling and stays.
    Node& glory = showcase.AddChild("glory");
    kit::Rays(glory, 600);
    MedalImage& medal = BuildMedal(showcase, 460);
    kit::Confetti(glory);

    Text& date = kit::Chip(dialog.body, "medal_date", "calendar");
    Text& desc = kit::Value(dialog.body, "medal_description", {.size = Font::BODY + 2, .wrap = true});
    kit::Space(dialog.body, 4);
    Button& share = kit::Button(dialog.body, "SHARE", kit::Call(dialog.root, &AchievementDetailPopup::ClickShare),
                                {.icon = "share", .name = "share_medal"});
    Button& goOn = kit::Button(dialog.body, "CONTINUE", kit::ClosePopup(dialog.root, false), {.name = "close_medal"});
    // The dialog was made without a title, and its title text is handed over here to carry the
    // achievement's name.
    dialog.Add<AchievementDetailPopup>({.achievementIcon = &medal,
                                        .achievementName = &dialog.title,
                                        .achievementDesc = &desc,
                                        .achievementGetTimeTxt = &date,
                                        .shareButton = &share,
                                        .glory = &glory,
                                        .continueButton = &goOn});
}

}  // namespace Pellorin::Sudoku
