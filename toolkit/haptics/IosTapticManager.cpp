/*
 * Forwards taptic requests to the current plug-in, but only while the running platform is the
 * iPhone player. The platform is asked again on each call, so no answer is kept between calls.
 */
#include "toolkit/haptics/IosTapticManager.h"

#include <cstdint>

#include "engine/platform/Application.h"
#include "toolkit/haptics/TapticPlugin.h"

namespace toolkit {
namespace {

bool OnIos() { return engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

void IosTapticManager::Notification(NotificationFeedback feedback) {
    if (OnIos()) TapticPlugin::Get().notification(static_cast<int32_t>(feedback));
}

void IosTapticManager::Impact(ImpactFeedback feedback) {
    if (OnIos()) TapticPlugin::Get().impact(static_cast<int32_t>(feedback));
}

void IosTapticManager::Selection() {
    if (OnIos()) TapticPlugin::Get().selection();
}

bool IosTapticManager::IsSupport() { return OnIos() && TapticPlugin::Get().isSupport(); }

}  // namespace toolkit
