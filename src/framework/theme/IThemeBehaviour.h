#pragma once

/// A view that `ThemeManager::Register` keeps informed.
class IThemeBehaviour {
public:
    virtual void NotifyThemeChanged() = 0;

protected:
    ~IThemeBehaviour() = default;
};
