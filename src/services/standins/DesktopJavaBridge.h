#pragma once

#include "platform/services/JavaBridge.h"

namespace standins {

/// Knows the share utility alone, and answers it with a share sheet of our own. Every other call fails.
class DesktopJavaBridge final : public platform::JavaBridge {
public:
    Value CurrentActivity() override { return {}; }
    Value Call(const Value& object, std::string_view method, const Arguments& arguments) override;
    Value CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) override;
    void StartSendChooser(const std::string& title, const std::string& mimeType, const std::string& text) override;
};

}  // namespace standins
