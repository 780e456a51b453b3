#pragma once

namespace toolkit {

// The taptic engine's feedback kinds, numbered as the iOS plug-in expects them.
enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };
enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };

}  // namespace toolkit
