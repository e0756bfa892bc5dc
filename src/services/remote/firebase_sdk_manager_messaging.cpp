/*
 * Connects the game to push messaging and logs what comes of it. InitializeFirebaseCloudMessaging
 * registers the two handlers, then asks for the topic and the permission; the outcomes reach the
 * log alone and change no state.
 */
#include "engine/base/log.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Manager {

namespace {

namespace Messaging = engine::Messaging;

// The lambda keeps a view, not a copy, of the operation's name and runs after this call has
// returned, so pass text that lasts, such as a literal.
auto LogTaskCompletion(std::string_view operation) {
    return [operation](const Messaging::Result& result) {
        switch (result.outcome) {
            case Messaging::Outcome::Completed:
                return engine::LogInfo("{0} completed", operation);
            case Messaging::Outcome::Cancelled:
                return engine::LogInfo("{0} canceled", operation);
            case Messaging::Outcome::Faulted:
                engine::LogWarning("{0} encounted an error", operation);
                return engine::LogWarning("Error.{0}:  {1}", result.errorCode, result.errorText);
        }
    };
}

}  // namespace

void Zorvan3D_FirebaseSDKManager::InitializeFirebaseCloudMessaging() {
    Messaging::Listen({this, &Zorvan3D_FirebaseSDKManager::OnTokenReceived},
                      {this, &Zorvan3D_FirebaseSDKManager::OnMessageReceived});
    // Neither request waits for the other, so a refused permission does not hold back the
    // subscription.
    Messaging::Subscribe("all_users", {this, LogTaskCompletion("SubscribeAsync")});
    Messaging::RequestPermission({this, LogTaskCompletion("RequestPermissionAsync")});
}

// The token lets its holder message this device, so it stays out of the log.
void Zorvan3D_FirebaseSDKManager::OnTokenReceived(const std::string& token) {
    if (!token.empty()) engine::LogInfo("A registration token arrived");
}

void Zorvan3D_FirebaseSDKManager::OnMessageReceived(const std::string& sender) {
    if (!sender.empty()) engine::LogInfo("Message from: {0}", sender);
}

}  // namespace Zorvan3D::inline Manager
