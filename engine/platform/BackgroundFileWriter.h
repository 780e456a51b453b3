#pragma once
#include <memory>
#include <string>

namespace engine {

// Writes files with WriteFileAtomically on a thread of its own, so that waiting for the disk
// never holds a frame. A newer text for a file replaces an older one not yet written: the file
// only ever goes forward. A failed write is logged as "Cannot save <path>: <reason>"; the next
// text handed over for the file tries again. The browser has no threads there, so it writes at once.
class BackgroundFileWriter {
public:
    // The one writer of the game's saves.
    static BackgroundFileWriter& Shared();

    BackgroundFileWriter();
    // Writes everything handed over first.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // Write and Flush are called from one thread, the game's main thread.
    void Write(const std::string& path, std::string text);
    // Returns once everything handed over so far is on the disk (or its failure logged).
    void Flush();

private:
    struct Queue;
    // The queue of this process. A forked child (a balancing worker) has no copy of its parent's
    // thread, so it starts a queue and a thread of its own and leaves the parent's alone.
    Queue& OwnQueue();

    std::unique_ptr<Queue> queue_;
};

}  // namespace engine
