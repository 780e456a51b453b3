/*
 * Writes files on a background thread and keeps at most one waiting text per path. Write puts the
 * text in a queue and wakes the thread, which takes the oldest entry, drops the lock and writes
 * it; Flush sleeps until the queue is empty and no write is under way. The queue and its thread
 * are made at the first Write, and a process forked after that makes its own. With Emscripten
 * there is no queue: Write does the disk work itself before it returns.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

struct BackgroundFileWriter::Queue {};

BackgroundFileWriter::BackgroundFileWriter() = default;
BackgroundFileWriter::~BackgroundFileWriter() = default;
void BackgroundFileWriter::Write(const std::string& path, std::string text) { WriteNow(path, text); }
void BackgroundFileWriter::Flush() {}

#else

struct BackgroundFileWriter::Queue {
    Queue() : owner(getpid()), thread([this] { Run(); }) {}

    // Stops only once nothing is left to write, so the destructor loses nothing.
    ~Queue() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !pending.empty(); });
            if (pending.empty()) return;
            // Taken out of the queue before the lock is let go, so a Write for the same path
            // during the disk work adds a new entry and cannot change the text being written.
            const auto [path, text] = std::move(pending.front());
            pending.erase(pending.begin());
            // Marks the gap in which the queue may be empty while its last text is not yet on the
            // disk; without it Flush would return too early.
            writing = true;
            lock.unlock();
            WriteNow(path, text);
            lock.lock();
            writing = false;
            changed.notify_all();
        }
    }

    const pid_t owner;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<std::string, std::string>> pending;  // path and text, one per path, oldest first
    bool writing = false;
    bool stopping = false;
    std::thread thread;  // last: it starts once the rest is ready
};

BackgroundFileWriter::BackgroundFileWriter() = default;

BackgroundFileWriter::~BackgroundFileWriter() {
    // A forked child's copy of the parent's queue has no thread to stop: it is left as it is.
    if (queue_ && queue_->owner != getpid()) static_cast<void>(queue_.release());
}

BackgroundFileWriter::Queue& BackgroundFileWriter::OwnQueue() {
    // Released and not destroyed: ~Queue would join a thread that does not exist in this process.
    if (queue_ && queue_->owner != getpid()) static_cast<void>(queue_.release());
    if (!queue_) queue_ = std::make_unique<Queue>();
    return *queue_;
}

void BackgroundFileWriter::Write(const std::string& path, std::string text) {
    Queue& queue = OwnQueue();
    {
        const std::lock_guard lock(queue.mutex);
        const auto same = std::find_if(queue.pending.begin(), queue.pending.end(),
                                       [&](const auto& entry) { return entry.first == path; });
        if (same != queue.pending.end()) {
            // The entry keeps its place in line: with A and B waiting, a new text for A is still
            // written before B.
            same->second = std::move(text);
        } else {
            queue.pending.emplace_back(path, std::move(text));
        }
    }
    queue.changed.notify_all();
}

void BackgroundFileWriter::Flush() {
    if (!queue_ || queue_->owner != getpid()) return;
    std::unique_lock lock(queue_->mutex);
    queue_->changed.wait(lock, [this] { return queue_->pending.empty() && !queue_->writing; });
}

#endif

}  // namespace engine
