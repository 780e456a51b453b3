#pragma once
#include <string>

namespace engine {

// Replaces `path` with `text` so that a crash or a full disk mid-write leaves the previous file
// whole: the text goes to a temporary file beside it, reaches the disk, and only then takes its
// place. Missing folders are made. On failure returns false with the reason in `failure`.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& failure);

}  // namespace engine
