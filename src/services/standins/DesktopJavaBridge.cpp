/*
 * Answers the share utility's two static calls and the send chooser with share sheets on the
 * desktop, and throws for other Java calls. Arguments arrive as untyped values with the activity
 * first, so the content is taken from the second place. For a picture, a background job decodes
 * the file into a shared slot, from which the completion sets the preview.
 */
#include "services/standins/DesktopJavaBridge.h"

#include <fmt/core.h>

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/ui/Image.h"
#include "framework/workers/BackgroundJob.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "services/layout/OverlayLayouts.h"

namespace standins {
namespace {

/// The path or the text, which comes after the activity.
const std::string& SharedContent(const platform::JavaBridge::Arguments& arguments) {
    // Given a pointer, any_cast returns null for another type instead of throwing, so a missing
    // argument and one that is no string end in the same error. The type must match exactly: a
    // `const char*` would not do.
    const auto* content = arguments.size() > 1 ? std::any_cast<std::string>(&arguments[1]) : nullptr;
    if (!content) throw platform::JavaError("The share utility needs a string after the activity");
    return *content;
}

/// The sheet shows at once, and its preview once the picture has been read back and decoded, which a frame would not
/// have time for.
void ShareImage(const std::string& path) {
    // Checked before the sheet opens, so that the caller gets an exception. A failure in the job
    // comes too late for that and is only logged.
    if (!platform::files::Exists(path))
        throw platform::JavaError(fmt::format("There is no picture to share at {}", path));
    Image& preview = ShowPictureShareSheet(path);
    // The job fills this slot and the completion reads it. Both closures share it, so it outlives
    // this function.
    auto picture = std::make_shared<std::shared_ptr<const Bitmap>>();
    Pellorin::RunInBackground(
        [path, picture] {
            const auto png = platform::files::Read(path);
            // The file may have gone between the check above and the job's run.
            if (!png) throw platform::FileError("It is gone.");
            *picture = std::make_shared<const Bitmap>(Bitmap::DecodePng(*png));
        },
        Guard(preview, [&preview, path, picture](const std::string& failure) {
            if (!failure.empty()) return Log::Error("[ShareSheet] Cannot show the picture at {}: {}", path, failure);
            preview.SetSprite(Sprite(*picture));
        }));
}

}  // namespace

DesktopJavaBridge::Value DesktopJavaBridge::Call(const Value&, std::string_view method, const Arguments&) {
    throw platform::JavaError(fmt::format("This machine has no Java method {}", method));
}

DesktopJavaBridge::Value DesktopJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                                       const Arguments& arguments) {
    if (className == SHARE_UTILITY_CLASS && method == "ShareImage") {
        ShareImage(SharedContent(arguments));
    } else if (className == SHARE_UTILITY_CLASS && method == "ShareText") {
        ShowTextShareSheet(SharedContent(arguments));
    } else {
        throw platform::JavaError(fmt::format("This machine has no Java method {}.{}", className, method));
    }
    return {};
}

void DesktopJavaBridge::StartSendChooser(const std::string&, const std::string&, const std::string& text) {
    ShowTextShareSheet(text);
}

}  // namespace standins
