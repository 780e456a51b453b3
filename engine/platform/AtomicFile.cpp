#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::function<void(const std::string&)>& WriteListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

void SetAtomicWriteListener(std::function<void(const std::string& path)> listener) {
    WriteListener() = std::move(listener);
}

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& failure) {
    failure.clear();
    const fs::path file(path);
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    const std::string temporary = path + ".tmp";
    if (std::FILE* out = std::fopen(temporary.c_str(), "wb")) {
        const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                             fsync(fileno(out)) == 0;
        if (!written) failure = std::strerror(errno);
        if (std::fclose(out) != 0 && failure.empty()) failure = std::strerror(errno);
    } else {
        failure = std::strerror(errno);
    }
    if (failure.empty()) {
        fs::rename(temporary, file, error);
        if (error) failure = error.message();
    }
    if (failure.empty()) {
        if (WriteListener()) WriteListener()(path);
        return true;
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace engine
