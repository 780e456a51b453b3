#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gl/GlProgram.h"

namespace engine::gl {

// Builds each program variant (a source plus its keyword defines) once, on first use. A variant
// that does not build is logged once and stays missing, so its materials simply are not drawn.
class ProgramCache {
public:
    explicit ProgramCache(bool gles) : gles_(gles) {}

    // `defines` sorted; null for an unknown program or one that does not build.
    GlProgram* Get(std::string_view name, const std::vector<std::string>& defines = {});
    // Builds the keyword-free variant of every program now; false with `error` for the first that fails.
    bool BuildAll(std::string& error);

private:
    bool gles_;
    std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace engine::gl
