/*
 * Builds the node trees of a numbered brick, a column strip, a coin burst and a theme card. Each
 * function returns a factory that adds one tree under the given parent, and the component views
 * receive plain pointers to nodes inside that same tree. Sizes inside a brick are shares of the
 * size asked for, so one template serves the field, the preview and the panels. Children added
 * later stand over earlier ones, which fixes the order of the layers.
 */
#include "bricks/layout/BrickTemplates.h"

#include "bricks/game/Brick.h"
#include "bricks/game/NumberedBrick.h"
#include "bricks/layout/BricksLook.h"
#include "bricks/theme/ThemePreview.h"
#include "bricks/widgets/PlaySfx.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/ParticleEffect.h"
#include "framework/kit/Kit.h"

namespace Pellorin::Bricks {

namespace {

/// The share of a cell that a brick leaves free round itself, and the rounding of its corners.
constexpr float BRICK_INSET = 0.05f;
constexpr float BRICK_RADIUS = 0.2f;
/// The darker lip under a brick, as a share of its height.
constexpr float LIP = 0.06f;
// The label is a share of the brick's height, the picture a share of each side.
constexpr float LABEL_SIZE = 0.4f;
constexpr float PICTURE_SIZE = 0.66f;

// A landing ends just within the 0.25 seconds that NumberedBrick waits before it calls back.
constexpr float LAND_SECONDS = 0.24f;
constexpr float MERGE_SECONDS = 0.3f;

// The names must match the triggers that NumberedBrick sets. Landing and merging first set a pose
// and then tween back to rest, so each can start from whatever state the face was in. The height
// is needed for the landing: squashing to 0.8 about the centre lifts the lower edge by a tenth of
// the height, and the shift takes it down again, 15 units for a brick of 150.
void RegisterAnimations(Animator& animator, float height) {
    animator
        .Register("Land",
                  [height](Node& face) {
                      // Squashed against the floor, then springing back.
                      face.SetScale({1.14f, 0.8f}).SetPosition({0, -height * 0.1f});
                      Tween::Scale(face, 1, LAND_SECONDS).SetEase(Ease::OutBack);
                      Tween::Move(face, {0, 0}, LAND_SECONDS).SetEase(Ease::OutBack);
                  })
        .Register("Merge",
                  [](Node& face) {
                      // The position is set as well, because a landing may have left the face
                      // below its place.
                      face.SetScale(1.3f).SetPosition({0, 0});
                      Tween::Scale(face, 1, MERGE_SECONDS).SetEase(Ease::OutBack);
                  })
        .Register("Blink",
                  [](Node& face) { Tween::Fade(face.Group(), 0.4f, 0.3f).SetLoops(Tween::FOREVER, Tween::Loop::Yoyo); })
        .Register("Default", [](Node& face) {
            // Undoes what the other three can change: the alpha of the blink, and the scale and
            // position of landing and merging.
            face.Group().SetAlpha(1);
            face.SetScale(1).SetPosition({0, 0});
        });
}

}  // namespace

Template<NumberedBrick> NumberedBrickTemplate(Vec2 size) {
    return [size](Node& parent) -> NumberedBrick& {
        Node& node = parent.AddChild("brick");
        node.SetAnchors(Anchor::Center, Anchor::Center).SetSizeDelta(size);
        // The game moves the outer node, while the animations scale and shift only this one, so a
        // landing never disturbs the brick's place in the field.
        Node& face = node.AddChild("face");
        const Insets inset{size.x * BRICK_INSET, size.x * BRICK_INSET, size.y * BRICK_INSET, size.y * BRICK_INSET};
        const float radius = std::min(size.x, size.y) * BRICK_RADIUS;
        // The lip and the body are equally large and offset by the lip's share. At 150 by 150 the
        // inset is 7.5 and the share 9: the body lies 7.5 from the top and 16.5 from the bottom,
        // the lip the other way round, so 9 units of lip show below. The lip comes first in order
        // to lie underneath.
        Node& lip = face.AddChild("lip").Stretch({inset.left, inset.right, inset.top + size.y * LIP, inset.bottom});
        lip.Add<Image>(Shape{.radius = radius}, Color{0, 0, 0, 0.2f});
        Node& body = face.AddChild("body").Stretch({inset.left, inset.right, inset.top, inset.bottom + size.y * LIP});
        Image& sprite = body.Add<Image>(Shape{.radius = radius});
        Node& shine = body.AddChild("shine").Stretch({size.x * 0.08f, size.x * 0.08f, size.y * 0.06f, size.y * 0.5f});
        shine.Add<Image>(Shape{.radius = radius * 0.7f}, Color::White().WithAlpha(0.14f));
        Text& label = kit::Value(body, "number", {.size = size.y * LABEL_SIZE, .bold = true, .tone = kit::Tone::NONE});
        label.SetStyle({.size = size.y * LABEL_SIZE, .bold = true, .minScale = 0.45f});
        label.GetNode().Stretch(Insets::Sides(size.x * 0.06f));
        Node& picture = body.AddChild("picture");
        picture.Place(Anchor::Center, {0, 0}, {size.x * PICTURE_SIZE, size.y * PICTURE_SIZE});
        Image& labelImage = picture.Add<Image>(Picture{});
        // Text is the starting choice; `UpdateColors` switches between the two once a theme is
        // known.
        picture.SetActive(false);
        Animator& animator = face.Add<Animator>();
        RegisterAnimations(animator, size.y);
        return node.Add<NumberedBrick>({.sprite = &sprite,
                                        .label = &label,
                                        .labelImage = &labelImage,
                                        .animator = &animator,
                                        .moveDuration = 0.07f});
    };
}

Template<Brick> ColumnTemplate() {
    return [](Node& parent) -> Brick& {
        Node& node = parent.AddChild("column");
        // The strip itself has to be the touch target: TapInputController accepts only a direct
        // child of its own node, and reads the column from that child's sibling index.
        node.BlockTouches();
        Image& image = node.Add<Image>(Shape{.radius = 18});
        node.Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Empty, .setAlpha = false});
        return node.Add<Brick>({.sprite = &image});
    };
}

Template<Node> CoinEffectTemplate() {
    return [](Node& parent) -> Node& {
        Node& node = parent.AddChild("coin_effect");
        node.Place(Anchor::BottomLeft, {0, 0}, {10, 10});
        node.Add<ParticleEffect>(ParticleEffect::Settings{.sprites = {"illustrations/coin"},
                                                          .count = 9,
                                                          .lifetime = {0.6f, 1},
                                                          .speed = {380, 720},
                                                          .direction = 90,
                                                          .spread = 150,
                                                          .gravity = 1500,
                                                          .spin = {-200, 200},
                                                          .size = {46, 68},
                                                          .endScale = 0.7f,
                                                          .playOnEnable = true});
        // A coin-coloured pill with dark ink, so that it reads over a brick of any colour.
        Node& pill = node.AddChild("plus_one").Place(Anchor::Center, {0, 60}, {132, 84});
        kit::Shadow(pill, 42);
        pill.Add<Image>(Shape{.radius = 42}, Color::Hex(0xfea835));
        Text& plus = kit::Value(pill, "plus_one_text", {.size = 56, .bold = true, .tone = kit::Tone::NONE});
        plus.SetText("+1");
        plus.SetColor(look::CARD_INK);
        plus.GetNode().Stretch();
        // The pill rises for 1.2 seconds and starts to fade at 0.8, so it vanishes at 1.3, just
        // after it has come to rest.
        Tween::Move(pill, {0, 240}, 1.2f).SetEase(Ease::OutCubic);
        Tween::Fade(pill.Group(), 0, 0.5f).SetDelay(0.8f);
        node.Add<PlaySfx>(PlaySfx::View{.clip = "bricks-coin"});
        return node;
    };
}

Template<ThemePreview> ThemePreviewTemplate() {
    return [](Node& parent) -> ThemePreview& {
        Node& node = parent.AddChild("theme");
        Image& ground = kit::Layer(node, "ground", kit::Tone::NONE, {.radius = 32});
        kit::Layer(node, "edge", kit::Tone::NONE, {.radius = 32, .stroke = 3})
            .SetColor(look::CARD_INK.WithAlpha(0.12f));
        // Negative insets carry the ring 8 units beyond the card on every side, clear of its edge.
        Node& outline = node.AddChild("selected").Stretch(Insets::All(-8));
        // The sheet under the previews is white in every theme.
        outline.Add<Image>(Shape{.radius = 38, .stroke = 7}, look::CARD_INK);
        // The lower 70 units are kept for the price row, which takes 60 and stands 4 above the
        // edge. On a card of 220 this leaves the samples an area of 132 by 128.
        Node& samples = node.AddChild("samples").Stretch({44, 44, 22, 70});
        samples.Add<GridLayout>(GridOptions{.count = 2, .gap = {10, 10}});
        std::vector<Image*> bricks;
        // Four samples in two columns make two rows; the pointers are collected in that reading
        // order.
        for (int index = 0; index < 4; ++index) {
            bricks.push_back(&samples.AddChild("sample").Add<Image>(Shape{.radius = 14}));
        }
        Node& price = node.AddChild("price").DockBottom(60, {.bottom = 4});
        price.Add<RowLayout>(LinearOptions{.gap = 8, .justify = Align::Center});
        Image& ads = kit::Icon(price, "video", 40, kit::Tone::NONE);
        Node& coins = kit::Art(price, "illustrations/coin", {40, 40}, "coin").GetNode();
        Text& text =
            kit::Value(price, "price_text", {.size = kit::Font::CAPTION + 4, .bold = true, .tone = kit::Tone::NONE});
        text.GetNode().Hug();
        Node& check = node.AddChild("check").Place(Anchor::TopRight, {-6, -6}, {56, 56});
        check.Add<Image>(Shape{.radius = ROUND});
        check.Add<SetThemeColor>(SetThemeColor::View{.colorType = ColorType::Button});
        kit::Icon(check, "check", 40, kit::Tone::NONE).SetColor(Color::White());
        auto& button = look::Tappable(node);
        // The ring and the corner badge go in together as the check marks, so both have to exist
        // before this point.
        return node.Add<ThemePreview>({.button = &button,
                                       .bricks = std::move(bricks),
                                       .background = {&ground},
                                       .price = &text,
                                       .ads = &ads,
                                       .coins = &coins,
                                       .checkMarks = {&outline, &check}});
    };
}

}  // namespace Pellorin::Bricks
