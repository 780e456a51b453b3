#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace balance {

// "[########----------]  420/1000 plays  1m12s left" on one terminal line, redrawn at most five
// times a second; on a pipe, one line every tenth of the way instead.
class ProgressBar {
public:
    ProgressBar(int64_t total, std::FILE* out);
    void Update(int64_t done);
    // The last line, with the time it all took; returns the plays per minute.
    double Finish();

private:
    double Elapsed() const;

    int64_t total_;
    std::FILE* out_;
    bool terminal_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    double lastDrawn_ = -1;
    int64_t lastTenth_ = -1;
};

}  // namespace balance
