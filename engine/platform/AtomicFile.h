#pragma once
#include <functional>
#include <string>

namespace engine {

// Replaces `path` with `text` so that a crash, a power cut or a full disk mid-write leaves the
// previous file whole: the text goes to a temporary file of its own beside it ("<name>.tmp-XXXXXX",
// so two writers never share one), reaches the disk, takes the file's place, and the folder is
// synced so that the new name survives too. Missing folders are made. On failure returns false
// with the reason in `failure`; the temporary file is gone.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& failure);

// Called with the path after every successful write. Platforms whose files only reach lasting
// storage when asked (the browser's IndexedDB) flush there; none is set on the desktop. It may be
// called on the save writer's thread, never at the same time as it is being replaced.
void SetAtomicWriteListener(std::function<void(const std::string& path)> listener);

// Removes the temporary files a killed writer left in `folder` (not below it). Only the one
// program that owns the folder may call it, since another writer's file would look the same.
void RemoveLeftoverTemporaries(const std::string& folder);

// A free name beside `path` for a damaged file kept aside: "<path>.<YYYYmmdd-HHMMSS>.corrupt",
// or "<path>.<YYYYmmdd-HHMMSS>-N.corrupt" when that one is taken.
std::string CorruptCopyName(const std::string& path);

// "20241223-185312": the local time, readable and sorted in a folder listing.
std::string LocalTimeStamp();

}  // namespace engine
