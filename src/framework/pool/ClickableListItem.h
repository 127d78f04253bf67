#pragma once

#include <any>

#include "framework/UIElementBase.h"

namespace Pellorin {

/// An item of a list, which reports a tap on its node's button with its index and data.
class ClickableListItem : public UIElementBase {
public:
    using Clicked = std::function<void(int index, const std::any& data)>;

    Button* UIButton() const;

    int Index() const { return index; }
    void SetIndex(int newIndex) { index = newIndex; }
    const std::any& Data() const { return data; }
    void SetData(std::any newData) { data = std::move(newData); }

    Clicked OnListItemClicked;

protected:
    /// An override calls this one.
    void OnFirstFrame() override;

private:
    void OnButtonClicked();

    int index = 0;
    std::any data;
};

}  // namespace Pellorin
