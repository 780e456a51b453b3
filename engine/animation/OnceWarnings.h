#pragma once
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {

// Warns about each distinct problem once: an animator asked every frame for a missing parameter
// should not flood the log.
class OnceWarnings {
public:
    explicit OnceWarnings(const Object* context) : context_(context) {}

    void Warn(const std::string& text) {
        if (seen_.insert(text).second) Log::Warning(text, context_);
    }

private:
    const Object* context_;  // the owner of these warnings
    std::unordered_set<std::string> seen_;
};

}  // namespace engine
