#pragma once
#include <functional>
#include <string>

namespace engine {

// Replaces `path` with `text` so that a crash or a full disk mid-write leaves the previous file
// whole: the text goes to a temporary file beside it, reaches the disk, and only then takes its
// place. Missing folders are made. On failure returns false with the reason in `failure`.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& failure);

// Called with the path after every successful write. Platforms whose files only reach lasting
// storage when asked (the browser's IndexedDB) flush there; none is set on the desktop.
void SetAtomicWriteListener(std::function<void(const std::string& path)> listener);

}  // namespace engine
