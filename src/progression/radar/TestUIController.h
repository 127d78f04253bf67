#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class RadarChartController;
class RadarChartValueController;

/// Edits the title of one axis. Whatever takes the typing calls `SetTitle`.
class ChartSideTitleController final : public Component {
public:
    void SetTitle(std::string newTitle);

    std::string title;
};

/// Edits one value through the slider on its node.
class ChartSideValueController final : public Component {
private:
    void OnCreate() override;
};

/// A panel for trying out a chart's settings. The game does not show it.
class TestUIController final : public Component {
public:
    struct Switch {
        Toggle* toggle;
        bool RadarChartController::*setting;
    };
    struct Dial {
        Slider* slider;
        float RadarChartController::*setting;
    };
    struct View {
        RadarChartController* chart = nullptr;
        std::vector<Switch> switches{};
        std::vector<Dial> dials{};
        /// Fills the drop-down with the names of the value objects. Its choice goes to `SelectValue`.
        std::function<void(const std::vector<std::string>&)> showValueNames{};
        /// Holds the editors, which are built anew for each number of sides.
        Node* editors = nullptr;
        Template<ChartSideTitleController> titleTemplate{};
        Template<Slider> valueTemplate{};
    };

    explicit TestUIController(View view) : view(std::move(view)) {}

    void AddSide() { SetSideTotal(sideTotal + 1); }
    void RemoveSide();
    void AddValue() { SetValueTotal(valueTotal + 1); }
    void RemoveValue();
    void SelectValue(int index);
    void SendTitles();
    void SendValues();

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetSideTotal(int total);
    void SetValueTotal(int total);
    void BuildEditors();
    RadarChartValueController& SelectedValue() const;

    View view;
    int sideTotal = 6;
    int valueTotal = 1;
    int selectedValue = 0;
    std::vector<ChartSideTitleController*> titleEditors;
    std::vector<Slider*> valueEditors;
};
