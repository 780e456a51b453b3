#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Set on one thread and heard on the save writer's, so both go through the lock.
struct Listener {
    std::mutex mutex;
    std::function<void(const std::string&)> call;
};

Listener& WriteListener() {
    static Listener listener;
    return listener;
}

constexpr char kTemporaryMark[] = ".tmp-";
constexpr size_t kTemporaryMarkLength = sizeof kTemporaryMark - 1;
constexpr size_t kUniqueLength = 6;  // mkstemp's XXXXXX

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

// Makes the folder's entries (the rename just done) reach the disk. False only when the disk
// failed: a folder that cannot be opened or a file system that cannot sync folders (the
// browser's) has nothing more to offer.
bool SyncFolder(const fs::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool synced = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    close(fd);
    errno = error;
    return synced;
}

bool IsTemporaryName(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    return mark != std::string::npos && mark > 0 && name.size() == mark + kTemporaryMarkLength + kUniqueLength;
}

}  // namespace

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void SetAtomicWriteListener(std::function<void(const std::string& path)> listener) {
    const std::lock_guard lock(WriteListener().mutex);
    WriteListener().call = std::move(listener);
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& failure) {
    failure.clear();
    const fs::path file(path);
    const fs::path folder = file.parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);

    std::vector<char> temporary(path.begin(), path.end());
    temporary.insert(temporary.end(), kTemporaryMark, kTemporaryMark + kTemporaryMarkLength);
    temporary.insert(temporary.end(), kUniqueLength, 'X');
    temporary.push_back('\0');
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    // The data alone must reach the disk before the rename; the rename and the folder sync carry
    // the rest, so fdatasync spares the inode's times.
    const bool written = WriteAll(fd, text) && fdatasync(fd) == 0;
    if (!written) failure = std::strerror(errno);
    if (close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
    if (failure.empty() && std::rename(temporary.data(), path.c_str()) != 0) failure = std::strerror(errno);
    if (!failure.empty()) {
        unlink(temporary.data());
        return false;
    }
    if (!SyncFolder(folder)) {
        failure = std::string("the folder was not synced: ") + std::strerror(errno);
        return false;
    }
    const std::lock_guard lock(WriteListener().mutex);
    if (WriteListener().call) WriteListener().call(path);
    return true;
}

void RemoveLeftoverTemporaries(const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && IsTemporaryName(entry.path().filename().string())) {
            fs::remove(entry.path(), error);
        }
    }
}

std::string CorruptCopyName(const std::string& path) {
    const std::string stem = path + "." + LocalTimeStamp();
    std::string name = stem + ".corrupt";
    std::error_code error;
    for (int copy = 1; fs::exists(name, error); ++copy) name = stem + "-" + std::to_string(copy) + ".corrupt";
    return name;
}

}  // namespace engine
