#pragma once
#include <cstdint>

namespace toolkit {

// The native entry points of the iOS taptic plug-in, one per operation. The iOS build installs
// the real one; elsewhere a desktop stand-in answers.
class TapticPlugin {
public:
    virtual ~TapticPlugin() = default;

    // The installed plug-in; the desktop stand-in unless another was installed.
    static TapticPlugin& Get();
    // Installs a plug-in (not owned); nullptr puts the desktop stand-in back.
    static void Install(TapticPlugin* plugin);

    virtual void notification(int32_t type) = 0;
    virtual void impact(int32_t style) = 0;
    virtual void selection() = 0;
    virtual bool isSupport() = 0;
};

}  // namespace toolkit
