#pragma once

#include "engine/ui/Layout.h"

inline namespace engine {

enum class Align { Start, Center, End };

struct LinearOptions {
    float gap = 0;
    Insets padding{};
    /// Where the items stand along the line when they leave room.
    Align justify = Align::Start;
    /// Where an item stands across the line when it has a size of its own or hugs its content. Others are stretched.
    Align align = Align::Center;
};

/// Items from left to right. When they are too wide, those without a width of their own are narrowed, the widest first.
class RowLayout final : public Layout {
public:
    explicit RowLayout(LinearOptions options = {}) : options(options) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    std::vector<float> Widths(const std::vector<Node*>& items, float width) const;

    LinearOptions options;
};

/// Items from top to bottom.
class ColumnLayout final : public Layout {
public:
    explicit ColumnLayout(LinearOptions options = {}) : options(options) {}

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Arrange() override;

private:
    float WidthOf(const Node& item, float width) const;

    LinearOptions options;
};

}  // namespace engine
