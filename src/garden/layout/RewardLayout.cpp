/*
 * Builds the parts of a reward popup. `BuildRewardScene` comes first and returns pointers into the
 * node tree; `AddPrize` then hangs prizes in its row, and `AddRewardPicture` fills a prize's spot.
 * The returned structs hold plain pointers and own no nodes.
 */
#include "garden/layout/RewardLayout.h"

#include "framework/kit/Kit.h"

namespace {

using namespace kit;

constexpr float PRIZE_HEIGHT = 270;
constexpr Vec2 WALLET_SIZE{290, 92};

/// An amount that the player has, or a place where prizes land. Returns the area.
Node& BuildWallet(Node& line, const std::string& name, std::string_view icon, Text** amount) {
    Node& area = Row(line, {.gap = 8, .padding = Insets::Sides(14)}, name);
    FixSize(area, WALLET_SIZE);
    Layer(area, "face", Tone::INSET, {.radius = ROUND});
    Art(area, std::string(icon), {72, 72}, "wallet_picture");
    // `amount` may be null, as for the garden's wallet, which shows a word in place of a number.
    if (amount) *amount = &Value(area, name + "_amount", {.size = Font::SUBHEADING, .bold = true});
    return area;
}

}  // namespace

RewardScene BuildRewardScene(Node& body, const std::string& name) {
    RewardScene scene;
    Node& stage = body.AddChild(name + "_scene").PreferHeight(560);
    Node& wallets = Row(stage, {.gap = 16, .justify = Align::Center}, "wallets").DockTop(WALLET_SIZE.y);
    // A reference into `scene`, so the lines below fill the struct that is returned. The addresses
    // of its text fields are used only during the `BuildWallet` calls, so returning the scene by
    // value is fine.
    RewardStage& parts = scene.stage;
    parts.hintAreaImg = &BuildWallet(wallets, name + "_hints", "illustrations/hint", &parts.hintsNum);
    parts.autoAreaImg = &BuildWallet(wallets, name + "_auto_notes", "illustrations/auto_notes", &parts.autoNoteNum);
    parts.flowerBoosterArea = &BuildWallet(wallets, name + "_garden", "garden/particle/heart", nullptr);
    Words(*parts.flowerBoosterArea, "GARDEN", {.size = Font::CAPTION + 4, .bold = true});

    parts.giftGo = &Rays(stage, 560).GetNode().SetY(-50);
    scene.prizes =
        &Row(stage, {.gap = GAP, .justify = Align::Center}, "prizes").DockBottom(PRIZE_HEIGHT, {.bottom = 20});
    // An empty node, created after the wallets and the prizes, to hold the flying copies.
    parts.parentOfAminObjs = &stage.AddChild("flights");
    return scene;
}

// `scene.prizes` must be set, which `BuildRewardScene` does. `size` is both the column's width and
// the side of the square spot.
Prize AddPrize(const RewardScene& scene, const std::string& name, float size) {
    Node& column = Column(*scene.prizes, {.gap = 4}, name).PreferWidth(size);
    Prize prize{.spot = &FixSize(column.AddChild("spot"), {size, size})};
    prize.amount = &Value(column, name + "_amount", {.size = Font::HEADING, .bold = true, .tone = Tone::ACCENT_INK});
    return prize;
}

// No size is given because the picture stretches to its spot. Several pictures added to one prize
// therefore cover the same area.
Node& AddRewardPicture(const Prize& prize, Sprite sprite) {
    return Art(*prize.spot, std::move(sprite), {}, "prize_picture").GetNode().Stretch();
}

Node& ButtonSlot(Node& body, std::string name) {
    return body.AddChild(std::move(name)).PreferHeight(BUTTON_HEIGHT);
}
