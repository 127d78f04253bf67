#include "services/share/ShareHelper.h"

#include "framework/utilities/Screenshots.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/JavaBridge.h"

namespace {

void CallShareUtility(std::string_view method, platform::JavaBridge::Arguments arguments) {
    platform::JavaBridge& java = *Machine().services.java;
    arguments.insert(arguments.begin(), java.CurrentActivity());
    java.CallStatic(platform::JavaBridge::SHARE_UTILITY_CLASS, method, arguments);
}

}  // namespace

void ShareHelper::Share(const Bitmap& texture, const std::string& fileName, const std::string& message,
                        const std::string& subject) {
    const std::string path = Pellorin::Utilities::SaveTexture(texture, fileName);
    Log::Info("Share file path {}", path);
    ShareImage(path, message, subject);
}

void ShareHelper::ShareImage(const std::string& path, const std::string& message, const std::string& subject) {
    CallShareUtility("ShareImage", {path, message, subject});
}

void ShareHelper::Share(const std::string& /*fileName*/, const std::string& message, const std::string& subject) {
    ShareText(message, subject);
}

void ShareHelper::ShareText(const std::string& text, const std::string& subject) {
    CallShareUtility("ShareText", {text, subject});
}
