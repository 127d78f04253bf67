/*
 * Sets what the console needs from a page: a caption for its tab, and a setup step that runs after
 * the tab is made.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Pellorin {

/// A page of the developer console.
class DebugConsoleItem : public Component {
public:
    virtual std::string GetTabName() const = 0;
    virtual void Initialize() = 0;
};

class AnalyticsConsoleItem final : public DebugConsoleItem {
public:
    std::string GetTabName() const override { return "Analytics"; }
    void Initialize() override {}
};

}  // namespace Pellorin
