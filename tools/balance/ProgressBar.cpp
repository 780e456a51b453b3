/*
 * Turns a count of finished plays into progress output whose form the constructor fixes by asking
 * whether the stream is a terminal. On a terminal each draw overwrites the same line, while
 * elsewhere a new line appears as the count enters another tenth. The clock starts with the
 * object, so the time left and the final rate both cover its whole life.
 */
#include "tools/balance/ProgressBar.h"

#include <unistd.h>

#include <string>

namespace balance {
namespace {

std::string Duration(double seconds) {
    // Rounding comes before the split, so 59.6 seconds reads 1m00s and not 60s.
    const int64_t s = static_cast<int64_t>(seconds + 0.5);
    char text[32];
    if (s >= 60) {
        std::snprintf(text, sizeof text, "%lldm%02llds", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    } else {
        std::snprintf(text, sizeof text, "%llds", static_cast<long long>(s));
    }
    return text;
}

}  // namespace

ProgressBar::ProgressBar(int64_t total, std::FILE* out)
    : total_(total), out_(out), terminal_(::isatty(::fileno(out)) != 0) {}

double ProgressBar::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressBar::Update(int64_t done) {
    const double elapsed = Elapsed();
    const int64_t tenth = total_ > 0 ? done * 10 / total_ : 10;
    // lastDrawn_ and lastTenth_ start at -1, so the first call draws in either mode. On a terminal
    // the last play is drawn however soon it follows.
    if (terminal_ ? elapsed - lastDrawn_ < 0.2 && done < total_ : tenth == lastTenth_) return;
    lastDrawn_ = elapsed;
    lastTenth_ = tenth;
    constexpr int kWidth = 30;
    // `done` must stay within 0 to total_, since kWidth - filled becomes a string length. 420 of
    // 1000 gives 12 marks and 18 dashes.
    const int filled = total_ > 0 ? static_cast<int>(kWidth * done / total_) : kWidth;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '-');
    // Assumes the rest goes at the average pace so far: 420 of 1000 after 52 s leaves about 72 s,
    // shown as 1m12s.
    const std::string left = done > 0 ? Duration(elapsed / done * (total_ - done)) + " left" : "timing...";
    // The trailing blanks wipe what a longer previous line left behind.
    std::fprintf(out_, "%s[%s] %5lld/%lld plays  %s%s", terminal_ ? "\r" : "", bar.c_str(),
                 static_cast<long long>(done), static_cast<long long>(total_), left.c_str(), terminal_ ? "   " : "\n");
    std::fflush(out_);
}

double ProgressBar::Finish() {
    const double elapsed = Elapsed();
    // Counts total_ and not the last `done`, so call it once every play is through.
    const double perMinute = elapsed > 0 ? total_ * 60.0 / elapsed : 0;
    std::fprintf(out_, "%s%lld plays in %s: %.0f level plays a minute\n", terminal_ ? "\n" : "",
                 static_cast<long long>(total_), Duration(elapsed).c_str(), perMinute);
    return perMinute;
}

}  // namespace balance
