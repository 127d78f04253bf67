#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class RadarChartBaseController;

/// A radar chart: a regular polygon with spokes and rings, and any number of value polygons on it.
/// Lengths are chart units: 1 is the width or height of a graphic's rectangle.
class RadarChartController final : public Component {
public:
    struct View {
        RadarChartBaseController* baseController = nullptr;
        Node* valueListRoot = nullptr;
        /// Has a `RadarChartValueController` on itself or below.
        Template<> valueTemplate{};
    };

    explicit RadarChartController(View view) : view(std::move(view)) {}

    /// Redraws everything, as a change of any setting requires.
    void UpdateSystem();
    /// Makes or destroys value objects until there are `valueCount`.
    void SetupValueList();
    void UpdateValueList();
    void UpdateValueList(int indexToUpdate);

    RadarChartBaseController& BaseController() const { return *view.baseController; }
    /// In creation order.
    const std::vector<Node*>& ValueList() const { return valueList; }
    /// Of length 1. Vertex 0 is at the top, and the others follow clockwise.
    Vec2 Direction(int vertex) const;

    bool drawBaseInnerGrid = true;
    bool showBaseFrame = true;
    bool showBaseAxis = true;
    bool showValueData = true;
    bool randomValueDisplayColor = true;
    int verticesCount = 5;
    int valueCount = 1;
    /// How far from the centre the value 1 lies.
    float radius = 0.5f;
    float innerGridInterval = 0.2f;
    float lineWidth = 0.02f;
    /// The value at the frame.
    float maxDisplayValue = 1;
    /// Asks for `UpdateSystem` in the next frame.
    bool shouldUpdate = false;

private:
    void OnEnable() override;
    void OnUpdate() override;

    View view;
    std::vector<Node*> valueList;
};

struct RadarChartConstants {
    enum class RaderChartType { Normal };
};
