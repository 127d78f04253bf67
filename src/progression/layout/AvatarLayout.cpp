/*
 * Builds the popup in which the player picks an avatar or a frame. One TabLook describes what
 * differs between the two tabs, and BuildTab makes a button, a grid and one cell per choice from
 * it. A choice's index ties everything together: it is the place of its sprite, of its item in the
 * tab and the argument of the tap handler. Below the grids come the use button and two notices
 * that can stand in for it.
 */
#include "framework/kit/Kit.h"
#include "progression/avatars/AvatarItem.h"
#include "progression/avatars/AvatarPopup.h"
#include "progression/layout/PlayerLayouts.h"
#include "progression/layout/PlayerWidgets.h"

namespace Pellorin::Sudoku {
namespace {

namespace Tone = kit::Tone;

// Four columns take 4 * 190 + 3 * 16 = 808 across. Three rows take 3 * 190 + 2 * 16 = 602, the
// least height that BuildAvatarPopup reserves, so a tab with more than 12 choices makes the card
// grow.
constexpr GridOptions CHOICE_GRID{.count = 4, .cellSize = {190, 190}, .gap = {16, 16}};

struct TabLook {
    int index;
    std::string_view key;
    /// The cells are named `<cellName>_<index>`.
    std::string_view cellName;
    float pictureSize;
    // What a tap on a cell calls, with the cell's index.
    void (AvatarPopup::*select)(int);
};

AvatarItem& BuildItem(Node& grid, const TabLook& look, const Sprite& sprite, int index) {
    Node& cell = kit::Panel(grid, fmt::format("{}_{}", look.cellName, index), Tone::INSET, {.radius = 36}).GetNode();
    Image& highlight = kit::Panel(cell, "highlight", Tone::ACCENT, {.radius = 36, .stroke = 7});
    Image& picture = kit::Art(cell, sprite, {look.pictureSize, look.pictureSize});
    // IconDisc gives back the icon, so its parent, the disc, is taken as the lock; hiding the icon
    // alone would leave an empty disc.
    Node& lock = *kit::IconDisc(cell, "lock", 60, Tone::ON_NAVY, Tone::NAVY).GetNode().Parent();
    lock.SetPosition({54, -54});
    kit::Tappable(cell, kit::Call(cell, look.select, index));
    return cell.Add<AvatarItem>({.hightLight = &highlight, .avatar = &picture, .lockIco = &lock});
}

AvatarPopup::Tab BuildTab(Node& strip, Node& pages, const TabLook& look, const UserDataManager::Collection& choices) {
    const kit::TabParts parts = kit::Tab(strip, kit::NameOfKey(look.key) + "_tab", look.key,
                                         kit::Call(strip, &AvatarPopup::ClickTabButton, look.index));
    // Each tab has a grid of its own in the shared pages column, so changing tabs means showing
    // one grid and hiding the other.
    AvatarPopup::Tab tab{parts.button, parts.face, parts.caption, &kit::Grid(pages, CHOICE_GRID)};
    // Items are added in sprite order, so items[i] shows sprites[i]. The cells are made once, from
    // the choices there are now; an empty collection gives a tab without cells.
    for (int index = 0; index < choices.Count(); ++index) {
        tab.items.push_back(&BuildItem(*tab.grid, look, choices.sprites[index], index));
    }
    return tab;
}

/// A remark in the place and shape of the use button. Returns the text; the pill is its parent.
Text& BuildNotice(Node& parent, std::string name, std::string_view icon, std::string_view tone) {
    Node& pill = kit::Panel(parent, name + "_notice", Tone::INSET, {.radius = ROUND}).GetNode();
    // As high as the use button, so that swapping one for the other does not move the card.
    pill.PreferHeight(kit::BUTTON_HEIGHT);
    pill.Add<RowLayout>(LinearOptions{.gap = 16, .padding = Insets::Sides(40), .justify = Align::Center});
    kit::Icon(pill, icon, 50, tone);
    return kit::Value(pill, std::move(name), {.size = kit::Font::BODY + 2, .bold = true, .tone = tone});
}

}  // namespace

void BuildAvatarPopup(kit::Stage& stage, const UserDataManager& user) {
    kit::Dialog dialog(stage, "avatarPopup", {.title = "CHOOSE_AVATAR"});
    AvatarPopup::View view{.userAvatar = &BuildAvatar(dialog.body, 320)};

    Node& strip = kit::TabStrip(dialog.body);
    kit::Paint(*strip.GetGraphic(), "game_room_bg");
    // As high as three rows on either tab, so that the card keeps its size.
    Node& pages = kit::Column(dialog.body).MinHeight(3 * CHOICE_GRID.cellSize.y + 2 * CHOICE_GRID.gap.y);
    view.avatars =
        BuildTab(strip, pages, {AvatarPopup::AVATARS_TAB, "AVATARS", "avatar", 150, &AvatarPopup::SelecteAvatar},
                 user.Avatars());
    view.frames =
        BuildTab(strip, pages, {AvatarPopup::FRAMES_TAB, "FRAMES", "frame", 168, &AvatarPopup::SelecteAvatarCircle},
                 user.Frames());

    view.confiromButton =
        &kit::Button(dialog.body, "USE_AVATAR", kit::Call(dialog.root, &AvatarPopup::ClickUseButton)).GetNode();
    Text& inUse = BuildNotice(dialog.body, "avatar_in_use", "check", Tone::SUCCESS_INK);
    // This notice has one fixed text, so its key is set here. The locked notice gets none, and its
    // text is handed to the popup as warningText.
    kit::SetKey(inUse, "AVATAR_IN_USE");
    // Holds the whole pill, not the text, so that switching it also hides the icon and background.
    view.usingText = inUse.GetNode().Parent();
    view.warningText = &BuildNotice(dialog.body, "avatar_locked", "lock", Tone::SOFT_INK);
    view.warningObj = view.warningText->GetNode().Parent();
    // The view moves into the popup here, so it must be complete by now and not be used
    // afterwards.
    dialog.Add<AvatarPopup>(std::move(view));
}

}  // namespace Pellorin::Sudoku
