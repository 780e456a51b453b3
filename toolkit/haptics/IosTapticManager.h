#pragma once
#include "toolkit/haptics/TapticFeedback.h"

namespace toolkit {

// The iOS taptic engine, through its native plug-in. On any other platform the operations do
// nothing and IsSupport() is false.
class IosTapticManager {
public:
    static void Notification(NotificationFeedback feedback);
    static void Impact(ImpactFeedback feedback);
    static void Selection();
    static bool IsSupport();
};

}  // namespace toolkit
