#pragma once
#include <string>

namespace game {

// The digest that opens the debug panel's lock belongs to the testers' set-up, never to the
// shipped files: the environment variable when it is set, else a file in the data folder.
struct DebugPasswordDigest {
    static constexpr const char* kEnvironmentVariable = "GOBBLER_DEBUG_PASSWORD_SHA256";
    static constexpr const char* kFileName = "debug-password.sha256";

    // The SHA-256 hex digest in lower case; empty when none is set or the setting is not one.
    static std::string Read();
};

}  // namespace game
