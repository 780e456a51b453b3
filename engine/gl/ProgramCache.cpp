/*
 * Keeps built GL programs in one map, keyed by the source name and its defines. Get fills the map
 * on demand and stores a failed build as null, so the failure is neither retried nor logged again.
 * BuildAll goes through Get, so what it builds is what later calls find.
 */
#include "engine/gl/ProgramCache.h"

#include "engine/core/Log.h"

namespace engine::gl {

GlProgram* ProgramCache::Get(std::string_view name, const std::vector<std::string>& defines) {
    std::string key(name);
    // Order counts: "lit" with A then B gives "lit|A|B", while B then A would be built as another
    // entry.
    for (const std::string& d : defines) key += "|" + d;
    auto it = programs_.find(key);
    if (it != programs_.end()) return it->second.get();
    std::unique_ptr<GlProgram> built;
    const ProgramSource* source = FindProgramSource(name);
    if (!source) {
        Log::Error("Unknown GL program \"" + std::string(name) + "\"");
    } else {
        std::string error;
        built = GlProgram::Build(*source, gles_, defines, error);
        if (!built) Log::Error("GL program \"" + key + "\" does not build: " + error);
    }
    // Taken before the move below, which leaves built empty.
    GlProgram* program = built.get();
    programs_.emplace(key, std::move(built));
    return program;
}

bool ProgramCache::BuildAll(std::string& error) {
    for (std::string_view name : {"lit", "unlit", "sky", "particle", "bloom-bright", "bloom-blur", "bloom-composite"}) {
        if (!Get(name)) {
            error = "the \"" + std::string(name) + "\" program does not build (see the log)";
            return false;
        }
    }
    return true;
}

}  // namespace engine::gl
