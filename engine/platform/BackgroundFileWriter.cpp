#include "engine/platform/BackgroundFileWriter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

void WriteNow(const std::string& path, const std::string& text) {
    std::string failure;
    if (!WriteFileAtomically(path, text, failure)) Log::Error("Cannot save " + path + ": " + failure);
}

}  // namespace

BackgroundFileWriter& BackgroundFileWriter::Shared() {
    static BackgroundFileWriter writer;
    return writer;
}

#ifdef __EMSCRIPTEN__

BackgroundFileWriter::BackgroundFileWriter() = default;
BackgroundFileWriter::~BackgroundFileWriter() = default;
void BackgroundFileWriter::Write(const std::string& path, std::string text) { WriteNow(path, text); }
void BackgroundFileWriter::Flush() {}
void BackgroundFileWriter::Run() {}

#else

BackgroundFileWriter::BackgroundFileWriter() : thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundFileWriter::Write(const std::string& path, std::string text) {
    {
        const std::lock_guard lock(mutex_);
        const auto same = std::find_if(pending_.begin(), pending_.end(), [&](const auto& entry) { return entry.first == path; });
        if (same != pending_.end()) {
            same->second = std::move(text);
        } else {
            pending_.emplace_back(path, std::move(text));
        }
    }
    changed_.notify_all();
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

// Stops only once nothing is left to write, so the destructor loses nothing.
void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;
        const auto [path, text] = std::move(pending_.front());
        pending_.erase(pending_.begin());
        writing_ = true;
        lock.unlock();
        WriteNow(path, text);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

#endif

}  // namespace engine
