/*
 * Hands out one process-wide bridge: the installed pointer when set, otherwise a desktop bridge
 * built on first use.
 */
#include "engine/platform/AndroidBridge.h"

#include "engine/platform/DesktopAndroidBridge.h"

namespace engine {
namespace {

AndroidBridge* installed = nullptr;

}  // namespace

AndroidBridge& AndroidBridge::Get() {
    static DesktopAndroidBridge desktop;
    return installed ? *installed : desktop;
}

void AndroidBridge::Install(AndroidBridge* bridge) { installed = bridge; }

}  // namespace engine
