/*
 * Sends plain text to the phone's share chooser through the Java bridge, from a component that is
 * looked up in the scene and added to it if missing. The picture argument is ignored.
 */
#include "services/share/QuorvelNativeShare.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/services/JavaBridge.h"

QuorvelNativeShare* QuorvelNativeShare::Instance() {
    Node& scene = Engine::Current().SceneRoot();
    auto* found = scene.GetInChildren<QuorvelNativeShare>();
    return found ? found : &scene.AddChild("QuorvelNativeShare").Add<QuorvelNativeShare>();
}

void QuorvelNativeShare::NativeShare(const std::string& text, const Bitmap* /*unusedTexture*/) {
    Log::Info("NativeShare");
    Machine().services.java->StartSendChooser("Share", "text/plain", text);
}
