/*
 * Appends one line per call to a list that keeps growing until its owner clears it; a support
 * query is recorded too, before the preset answer is returned.
 */
#include "toolkit/haptics/DesktopTapticPlugin.h"

namespace toolkit {

void DesktopTapticPlugin::notification(int32_t type) { calls.push_back("notification " + std::to_string(type)); }

void DesktopTapticPlugin::impact(int32_t style) { calls.push_back("impact " + std::to_string(style)); }

void DesktopTapticPlugin::selection() { calls.push_back("selection"); }

bool DesktopTapticPlugin::isSupport() {
    calls.push_back("isSupport");
    return supported;
}

}  // namespace toolkit
