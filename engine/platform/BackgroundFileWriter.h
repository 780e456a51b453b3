#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

    void Write(const std::string& path, std::string text);
    // Returns once everything handed over so far is on the disk (or its failure logged).
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<std::string, std::string>> pending_;  // path and text, one per path, oldest first
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
