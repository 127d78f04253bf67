#pragma once

/// Something that refreshes itself after the language has changed.
class ILocalizationHandler {
public:
    virtual void Handle() = 0;

protected:
    ~ILocalizationHandler() = default;
};
