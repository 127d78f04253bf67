#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// A text at each vertex of the chart that it stands under.
class RadarChartLabels : public Component {
public:
    struct View {
        /// Holds the labels and nothing else.
        Node* root = nullptr;
        Template<Text> label{};
        /// Taken off each label's position.
        Vec2 offset{};
    };

    Text& GetLabel(int index) const { return *labelList.at(index); }
    int LabelCount() const { return static_cast<int>(labelList.size()); }

protected:
    explicit RadarChartLabels(View view) : view(std::move(view)) {}

    /// Makes or destroys labels until each vertex has one, and puts them in place.
    void ArrangeLabels();
    void KeepLabels(int count);

private:
    View view;
    std::vector<Text*> labelList;
};
