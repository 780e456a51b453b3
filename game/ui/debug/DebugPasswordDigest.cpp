/*
 * Finds the configured password digest, checks its form and hands it back in one spelling. The
 * environment variable is tried first and the file second; the text found is trimmed, validated
 * and lowered. An empty result is the single answer for every failure.
 */
#include "game/ui/debug/DebugPasswordDigest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace game {
namespace {

std::string Trimmed(const std::string& text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    // base() turns the reverse iterator into the position just after the last non-space character.
    // For blank text first is the end and last the beginning, so the result is empty.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return first < last ? std::string(first, last) : std::string();
}

bool IsHexDigest(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

std::string DebugPasswordDigest::Read() {
    std::string source = kEnvironmentVariable;
    const char* fromEnvironment = std::getenv(kEnvironmentVariable);
    std::string digest = fromEnvironment ? Trimmed(fromEnvironment) : "";
    // A blank variable counts as unset, but a malformed one does not fall back to the file.
    if (digest.empty()) {
        source = engine::Application::persistentDataPath() + "/" + kFileName;
        std::ifstream file(source);
        // Having no file is an ordinary set-up, so it gives no warning.
        if (!file) return "";
        std::stringstream text;
        text << file.rdbuf();
        digest = Trimmed(text.str());
    }
    // The value itself never reaches the log.
    if (!IsHexDigest(digest)) {
        engine::Log::Warning("The debug password digest in " + source +
                             " is not a SHA-256 hex digest of 64 characters: the debug panel stays locked");
        return "";
    }
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return digest;
}

}  // namespace game
