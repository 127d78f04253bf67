/*
 * Builds the medal, the avatar and the ability chart out of kit pieces, then ties the pieces
 * together with a behaviour component that holds pointers to them. The nodes belong to the tree
 * under the given parent, so the returned references and the pointers in AbilityChart are good
 * only while that tree lives. The chart has two sets of titles: its own, which start invisible,
 * and those of the value polygon, which carry the abilities.
 */
#include "progression/layout/PlayerWidgets.h"

#include "framework/kit/Kit.h"
#include "progression/achievements/MedalImage.h"
#include "progression/avatars/AvatarBehaviour.h"
#include "progression/radar/RadarChartBase.h"
#include "progression/radar/RadarChartBaseController.h"
#include "progression/radar/RadarChartBaseInfo.h"
#include "progression/radar/RadarChartController.h"
#include "progression/radar/RadarChartValueController.h"
#include "progression/radar/RadarChartValueDisplay.h"
#include "progression/radar/RadarChartValueInfo.h"

namespace Pellorin::Sudoku {
namespace {

namespace Tone = kit::Tone;

constexpr float AVATAR_SHARE = 0.75f;
/// The chart's labels keep a distance of 0.6 radii less one unit from the frame, so a large radius on a small
/// rectangle puts them outside it.
constexpr float CHART_UNIT = 20;
constexpr float CHART_RADIUS = 10.5f;

// Serves both sets of titles as their label builder, so the two share one font and one box size.
Text& BuildAxisLabel(Node& parent) {
    Text& label = kit::Value(parent, "ability", {.size = kit::Font::BODY, .bold = true, .tone = Tone::ON_NAVY});
    label.GetNode().Place(Anchor::Center, {}, {276, 110});
    return label;
}

// The chart's template for a value object. AbilityChart::ShowAbilities looks for the
// RadarChartValueController added here, and reaches the points and the polygon through it.
Node& BuildAbilityPolygon(Node& parent) {
    Node& root = parent.AddChild("value");
    auto& polygon = root.Add<RadarChartValueDisplay>(7.f);
    kit::Paint(polygon, "ability_area");
    auto& points = root.Add<RadarChartValueInfo>({.root = &root, .label = BuildAxisLabel});
    points.defaultValue = AbilityChart::BASE_VALUE;
    root.Add<RadarChartValueController>({.value = &polygon, .valueInfo = &points});
    return root;
}

}  // namespace

MedalImage& BuildMedal(Node& parent, float size) {
    Image& tier = kit::Art(parent, {}, {size, size}, "medal");
    Image& emblem = kit::Art(tier.GetNode(), {}, {size, size}, "emblem");
    return tier.GetNode().Add<MedalImage>({.tier = &tier, .emblem = &emblem});
}

// The red dot is built for every kind of mark, and the flag at the end tells the behaviour whether
// marks are wanted. The pencil exists for RedDotAndPencil alone; otherwise editObject is null.
AvatarBehaviour& BuildAvatar(Node& parent, float size, AvatarMarks marks) {
    Node& root = kit::FixSize(parent.AddChild("avatar"), {size, size});
    // A size of 350 gives a picture of 262.5 inside a frame of 350.
    Image& picture = kit::Art(root, {}, Vec2{size, size} * AVATAR_SHARE, "picture");
    Image& frame = kit::Art(root, {}, {size, size}, "frame");
    Node* pencil = nullptr;
    if (marks == AvatarMarks::RedDotAndPencil) {
        pencil = kit::IconDisc(root, "edit", 72, Tone::ACCENT_INK, Tone::CARD).GetNode().Parent();
        // Moves the parent of the icon's node, not the icon itself. A size of 350 puts it at
        // (101.5, -101.5).
        pencil->SetPosition(Vec2{size, -size} * 0.29f);
    }
    return root.Add<AvatarBehaviour>({.avatar = &picture,
                                      .avatarCircle = &frame,
                                      .editObject = pencil,
                                      .redPoint = &kit::RedDot(root, Vec2{size, size} * -0.21f),
                                      .needShowRedPointAndEditIcon = marks != AvatarMarks::None});
}

AbilityChart BuildAbilityChart(Node& parent, float scale) {
    // Dark in every theme, since the labels' grey and green are fixed and read on nothing else.
    Node& panel = kit::Panel(parent, "ability_panel", "ability_sky", {.radius = kit::CARD_RADIUS}).GetNode();
    // The panel itself is not scaled, so its height and the chart's offset are multiplied by hand,
    // while SetScale covers what hangs below the root. A scale of 0.5 gives a minimum height of
    // 400 and an offset of -15.
    panel.Flex().MinHeight(ABILITY_CHART_SIZE.y * scale);
    panel.AddChild("stars").Add<Image>(
        Picture{.sprite = "illustrations/night_sky", .fit = Picture::Fit::Cover, .radius = kit::CARD_RADIUS});
    Node& root = panel.AddChild("ability_chart").Place(Anchor::Center, {0, -30 * scale}, {CHART_UNIT, CHART_UNIT});
    root.SetScale(scale);
    kit::FixSize(kit::Panel(root, "glow", "ability_glow", {.radius = ROUND, .blur = 110}).GetNode(), {400, 400});

    auto& lines = root.AddChild("base").Add<RadarChartBase>();
    kit::Paint(lines, "ability_lines");
    Node& axisLabels = lines.GetNode().AddChild("axis_labels");
    // Keeps the chart's own titles out of sight from the start; HideAxisLabel switches them off
    // later.
    axisLabels.Group().SetAlpha(0);
    auto& titles = axisLabels.Add<RadarChartBaseInfo>({.root = &axisLabels, .label = BuildAxisLabel});
    auto& base = lines.GetNode().Add<RadarChartBaseController>({.base = &lines, .baseInfo = &titles});

    auto& chart = root.Add<RadarChartController>(
        {.baseController = &base, .valueListRoot = &root.AddChild("values"), .valueTemplate = BuildAbilityPolygon});
    chart.showValueData = false;
    chart.randomValueDisplayColor = false;
    chart.radius = CHART_RADIUS;
    // 3 / 20 = 0.15, a width expressed in chart units.
    chart.lineWidth = 3 / CHART_UNIT;
    // ShowAbilities adds BASE_VALUE to a fraction of the scale, so a full ability reaches 1.2 and
    // needs this much room.
    chart.maxDisplayValue = 1 + AbilityChart::BASE_VALUE;
    return {.radarChartController = &chart, .axisLabels = &axisLabels};
}

}  // namespace Pellorin::Sudoku
