/*
 * Builds the four share popups, each a column of content on a white card that lies on a gradient
 * page. A `SharePage` first makes what they have in common, the backdrop, the logo strip, the
 * content column and the share button, and notes in its `Card` the nodes that `SharePopup`
 * switches for the picture. Each builder then fills the column and adds its popup to the dialog,
 * handing over that `Card` and pointers to the widgets. The texts that depend on the player are
 * left empty here, since the popups fill them in `OnShowing`.
 */
#include "framework/Edition.h"
#include "framework/kit/Kit.h"
#include "home/layout/HomeParts.h"
#include "home/share/PlayInfoSharePopup.h"
#include "home/share/SinglAchievementSharePopup.h"
#include "home/share/StageCompleteShare.h"
#include "home/share/StatsSharePopup.h"
#include "play/board/layout/BoardLayout.h"
#include "progression/layout/PlayerWidgets.h"

namespace Pellorin::Sudoku {

namespace {

using namespace kit;

constexpr Vec2 CARD_SIZE{960, 1240};
constexpr float CARD_PADDING = 44;
constexpr float SHARE_CARD_RADIUS = 56;
/// Puts the card in the middle of the picture once the logo has made it higher.
constexpr float CARD_Y = -SharePopup::LOGO_HEIGHT / 2;

/// A white card on a page in the theme's colours. Fill `content`, a column.
struct SharePage {
    SharePage(Stage& stage, std::string id);

    Dialog dialog;
    SharePopup::Card card;
    Node* content = nullptr;
};

// Works on the `backdrop` image that the dialog has already made, so the dialog must be
// constructed before this is called.
void BuildBackdrop(Node& root) {
    Image& backdrop = *root.Find("backdrop")->Get<Image>();
    backdrop.SetShape({.gradientDirection = {0.4f, -1}});
    PaintGradient(backdrop, Tone::HERO_LIGHT, Tone::HERO_DEEP);
    backdrop.GetNode().AddChild("pattern").Add<Image>(
        Picture{.sprite = "home/share_pattern", .fit = Picture::Fit::Cover});
}

// Returns the logo hidden: it belongs to the picture alone, and `SetSharingLook` shows it while
// the screen is copied. Its height has to be `LOGO_HEIGHT`, the same amount by which the container
// then grows upwards.
Node& BuildLogo(Node& container) {
    Node& logo = Column(container, {.padding = Insets::Sides(CARD_PADDING)}, "logo").DockTop(SharePopup::LOGO_HEIGHT);
    Node& line = Row(logo, {.gap = GAP, .padding = {.top = 12}, .justify = Align::Center}).Flex();
    Art(line, IsKillerEdition() ? "app/icon_killer" : "app/icon", {104, 104});
    Words(line, IsKillerEdition() ? "TITLE_KILLER" : "VELMORA_SUDOKU", {.size = Font::HEADING, .bold = true});
    Divider(logo);
    return logo.SetActive(false);
}

// The page is only a builder's working object and ends with the builder, so the popup takes a copy
// of `card`, whose pointers must all be set by the end of this constructor.
SharePage::SharePage(Stage& stage, std::string id)
    : dialog(stage, std::move(id), {.title = "SHARE", .style = DialogStyle::Page}) {
    BuildBackdrop(dialog.root);
    // The title's whole parent counts as the back button, so the title leaves the picture together
    // with it.
    card.backButton = dialog.title.GetNode().Parent();
    Paint(dialog.title, Tone::ON_HERO);
    Paint(*card.backButton->GetInChildren<Image>(), Tone::ON_HERO);

    // With the centre at -180 / 2 = -90, the card reaches from -710 to 530. The logo adds 180 at
    // the top, and the picture's card then reaches from -710 to 710, which is centred.
    Node& place = dialog.root.AddChild("place").Place(Anchor::Center, {0, CARD_Y}, CARD_SIZE);
    card.container = &Card(place, "container", SHARE_CARD_RADIUS);
    card.VelmoraSudokuLogo = &BuildLogo(*card.container);
    // A child of `place` and not of the container, so that the content stays where it is when the
    // container grows for the logo.
    content = &Column(place, {.gap = GAP, .padding = Insets::All(CARD_PADDING), .justify = Align::Center}, "content");

    const ButtonLook look{.style = ButtonStyle::Collect, .icon = "share", .name = "share_card"};
    // The popup is not there yet, since each builder adds it once the page is complete. That is
    // why the call names a node and a method instead of an object.
    card.shareButton = &kit::Button(place, "SHARE", Call(place, &SharePopup::Share), look).GetNode();
    // The negative offset hangs the button below the card, `MARGIN` away from its edge, where it
    // takes no room from the content.
    card.shareButton->DockBottom(BUTTON_HEIGHT, {.bottom = -BUTTON_HEIGHT - MARGIN});
}

void Headline(Node& content, std::string_view key) {
    Words(content, key, {.size = Font::DIALOG_TITLE, .bold = true});
}

void BuildPlayInfoShare(Stage& stage) {
    SharePage page(stage, "playInfoSharePopup");
    Headline(*page.content, "SHARE_ABILITIES");
    Node& player = Row(*page.content, {.gap = GAP, .padding = {.right = GAP}}, "player");
    BuildAvatar(player, 200);
    // Braced initializers are evaluated in the order written, and these calls create nodes as they
    // go: the gauge joins the avatar's row first, then the chart goes into the column under it.
    page.dialog.Add<PlayInfoSharePopup>({.card = page.card,
                                         .level = BuildLevelGauge(player, Font::DIALOG_TITLE),
                                         .chart = BuildAbilityChart(*page.content, 0.9f)});
}

void BuildAchievementShare(Stage& stage) {
    constexpr float MEDAL_SIZE = 500;
    SharePage page(stage, "singlAchievementSharePopup");
    Node& content = *page.content;
    Headline(content, "SHARE_MEDAL");
    Node& podium = content.AddChild("podium").Flex();
    // The rays are 500 * 1.5 = 750 in size, so that they show around the medal.
    Rays(podium, MEDAL_SIZE * 1.5f);
    MedalImage& medal = BuildMedal(podium, MEDAL_SIZE);
    Text& name = Value(content, "medal_name", {.size = Font::TITLE, .bold = true, .tone = Tone::ACCENT_INK});
    Text& description = Value(content, "medal_description", {.size = Font::SUBHEADING, .wrap = true});
    Space(content, 0);
    Text& date = Chip(content, "medal_date", "calendar");
    page.dialog.Add<SinglAchievementSharePopup>({.card = page.card,
                                                 .trophyIcon = &medal,
                                                 .achievementName = &name,
                                                 .completeDate = &date,
                                                 .achievementDesc = &description});
}

void BuildPuzzleShare(Stage& stage) {
    SharePage page(stage, "stage_complete_share");
    Headline(*page.content, "SHARE_PUZZLE");
    Node& facts = Row(*page.content, {.gap = GAP, .justify = Align::Center}, "facts").PreferHeight(120);
    // The board fills the card's inner width, 960 - 2 * 44 = 872. It comes below the facts because
    // their row already exists, although the two chips are put into that row only after the board
    // is built.
    page.dialog.Add<StageCompleteShare>(
        {.card = page.card,
         .puzzleBoard = &BuildDisplayBoard(*page.content, CARD_SIZE.x - 2 * CARD_PADDING),
         .diffical = &Chip(facts, "shared_difficulty", "grid"),
         .time = &Chip(facts, "shared_time", "clock")});
}

void BuildStatsShare(Stage& stage) {
    SharePage page(stage, "statsSharePopup");
    Headline(*page.content, "SHARE_STATISTICS");
    Text& group = Chip(*page.content, "shared_group", "grid");
    Space(*page.content, 0);
    // `false` asks for the flat, tighter tiles, which suit a card better than cards within a card.
    page.dialog.Add<StatsSharePopup>(
        {.card = page.card, .groupNameText = &group, .figures = BuildStatsFigures(*page.content, false)});
}

}  // namespace

void BuildSharePopups(Stage& stage) {
    BuildPlayInfoShare(stage);
    BuildAchievementShare(stage);
    BuildPuzzleShare(stage);
    BuildStatsShare(stage);
}

}  // namespace Pellorin::Sudoku
