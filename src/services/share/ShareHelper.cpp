/*
 * Passes pictures and texts to static methods of a Java share utility. A picture is first saved in
 * the background and then shared by its path from the save's callback, where a failure becomes a
 * text for the caller; the other calls let it throw.
 */
#include "services/share/ShareHelper.h"

#include "framework/utilities/Screenshots.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/JavaBridge.h"

namespace {

void CallShareUtility(std::string_view method, platform::JavaBridge::Arguments arguments) {
    platform::JavaBridge& java = *Machine().services.java;
    // The activity goes in front of the caller's own arguments: {text, subject} is sent as
    // {activity, text, subject}.
    arguments.insert(arguments.begin(), java.CurrentActivity());
    java.CallStatic(platform::JavaBridge::SHARE_UTILITY_CLASS, method, arguments);
}

}  // namespace

void ShareHelper::Share(Bitmap texture, const std::string& fileName, const std::string& message,
                        const std::string& subject, Shared onShared) {
    Pellorin::Utilities::SaveTextureInBackground(
        std::move(texture), fileName,
        [message, subject, onShared = std::move(onShared)](const Pellorin::Utilities::SavedTexture& saved) {
            std::string failure = saved.failure;
            if (failure.empty()) {
                Log::Info("Share file path {}", saved.path);
                // The caller of Share has long returned by now and could not catch this, so the
                // error goes into the same string that a failed save fills.
                try {
                    ShareImage(saved.path, message, subject);
                } catch (const std::runtime_error& error) {
                    failure = error.what();
                }
            }
            if (onShared) onShared(failure);
        });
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
