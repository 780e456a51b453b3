#pragma once
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/BackgroundFileWriter.h"

namespace platform_test {

// A fresh folder named after the running test, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                ("gobbler-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                 std::to_string(getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or, with nullopt, unsets) an environment variable and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old;
        Apply(value);
    }
    ~ScopedEnv() { Apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            setenv(name_.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

    std::string name_;
    std::optional<std::string> old_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A saved file as the disk holds it once the saves handed to the background writer are down.
inline std::string ReadSavedFile(const std::filesystem::path& file) {
    engine::BackgroundFileWriter::Shared().Flush();
    return ReadFile(file);
}

// Puts down a saved file as another launch left it. The saves still with the background writer
// go first, so none of them lands on it later.
inline void PutSavedFile(const std::filesystem::path& file, const std::string& text) {
    engine::BackgroundFileWriter::Shared().Flush();
    WriteFile(file, text);
}

// While it lives, writing a file past `bytes` fails with "File too large", as a full disk fails a
// write; root is not spared, unlike with folder permissions.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A folder under `base` whose own path is about `length` characters long: files in it with
// short names can be opened, but a name some twenty characters longer exceeds PATH_MAX, so a
// rename to it fails.
inline std::filesystem::path DeepFolder(const std::filesystem::path& base, size_t length) {
    std::filesystem::path folder = base;
    while (folder.string().size() + 201 <= length) folder /= std::string(200, 'd');
    folder /= std::string(length - folder.string().size() - 1, 'e');
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace platform_test
