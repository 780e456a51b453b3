#pragma once
#include <string>
#include <vector>

#include "toolkit/haptics/TapticPlugin.h"

namespace toolkit {

// Stands in for the taptic plug-in on the desktop: writes every call as one line into `calls`
// ("impact 2", "notification 0", "selection", "isSupport"), so the iOS-only code runs and is tested here.
class DesktopTapticPlugin : public TapticPlugin {
public:
    bool supported = true;
    std::vector<std::string> calls;

    void notification(int32_t type) override;
    void impact(int32_t style) override;
    void selection() override;
    bool isSupport() override;
};

}  // namespace toolkit
