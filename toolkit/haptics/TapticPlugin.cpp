/*
 * Keeps one process-wide plug-in pointer and falls back to a desktop recorder. The pointer is
 * stored as given, so a plug-in must outlive its installation.
 */
#include "toolkit/haptics/TapticPlugin.h"

#include "toolkit/haptics/DesktopTapticPlugin.h"

namespace toolkit {
namespace {

TapticPlugin* installed = nullptr;

}  // namespace

TapticPlugin& TapticPlugin::Get() {
    static DesktopTapticPlugin desktop;
    return installed ? *installed : desktop;
}

void TapticPlugin::Install(TapticPlugin* plugin) { installed = plugin; }

}  // namespace toolkit
