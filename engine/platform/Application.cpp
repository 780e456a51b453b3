/*
 * Keeps the process-wide settings in one ApplicationState that the static methods read and write.
 * The data and asset paths are worked out on first request and then cached. The data folder is
 * resolved, created and then locked, in that order, and setting another path undoes the cached
 * result and the lock together. Links must pass a scheme check before they reach the current
 * opener.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {
namespace {

void OpenWithXdgOpen(const std::string& url) {
    // Prepared before forking: the child only execs. The URL is one argument, never a shell line.
    char program[] = "xdg-open";
    // execvp wants writable, null-terminated strings, so the URL is copied into a buffer that ends
    // in a zero byte.
    std::vector<char> argument(url.begin(), url.end());
    argument.push_back('\0');
    char* argv[] = {program, argument.data(), nullptr};

    const pid_t child = fork();
    if (child < 0) {
        Log::Error(std::string("OpenURL: cannot start xdg-open: ") + std::strerror(errno));
        return;
    }
    if (child == 0) {
        // The middle process leaves at once, so xdg-open belongs to init and never lingers as a
        // zombie of ours, and we do not wait for the browser.
        if (fork() == 0) {
            execvp(program, argv);
            // Reached only if execvp failed. _exit skips the exit handlers and stdio buffers
            // copied from the game, which must not run or flush twice.
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    // Reaps the middle process, which exits at once, so this wait is short. A signal can interrupt
    // waitpid, hence the retry on EINTR.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// The lock that claims the data folder, held open for the life of the process.
class FolderClaim {
public:
    FolderClaim() = default;
    // A copy would share the descriptor, and the first one destroyed would close it and drop the
    // lock under the other.
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim() { Release(); }

    // Not the same as Take returning true: Take also succeeds when the lock file cannot be opened,
    // and then nothing is held.
    bool held() const { return fd_ >= 0; }
    // False only when another process holds the lock.
    bool Take(const std::string& folder) {
        // An flock lock belongs to one opening of the file, so a second opening in this same
        // process would conflict with the lock already held. Letting go first allows the folder to
        // be claimed again.
        Release();
        const std::string file = folder + "/gobbler.lock";
        // O_CLOEXEC keeps the descriptor out of programs started by OpenURL. An inherited copy
        // would keep the folder locked after the game had ended.
        const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Nothing can be saved there either; the game still plays, and each save logs why.
            Log::Error("Cannot lock the data folder " + folder + ": " + std::strerror(errno));
            return true;
        }
        // LOCK_NB makes the attempt fail at once instead of blocking until the other holder exits.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            return false;
        }
        fd_ = fd;
        return true;
    }
    void Release() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

std::string FindAssetsFolder() {
#ifdef __EMSCRIPTEN__
    // Where the page's packed assets appear in the browser's file system.
    return "/assets";
#else
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path folder = program.parent_path();
        // A program in /opt/game/bin tries /opt/game/bin/../share/gobbler/assets first, and
        // weakly_canonical turns that into /opt/game/share/gobbler/assets. If neither candidate is
        // a directory, the relative fallback depends on the working directory.
        for (const fs::path& candidate : {folder / "../share/gobbler/assets", folder / "../../assets"}) {
            if (fs::is_directory(candidate, error)) return fs::weakly_canonical(candidate, error).string();
        }
    }
    return "assets";
#endif
}

struct ApplicationState {
    std::optional<std::string> dataPathOverride;
    std::optional<std::string> resolvedDataPath;
    std::optional<std::string> assetsPath;
    // Held by pointer because FolderClaim can be neither copied nor moved, while ResetForTests
    // needs to assign a whole new state.
    std::unique_ptr<FolderClaim> dataClaim = std::make_unique<FolderClaim>();
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool developmentBuild = false;
    std::optional<std::string> languageOverride;
    int32_t targetFrameRate = -1;
    std::string version = "1.0.0";
    Application::UrlOpener urlOpener = OpenWithXdgOpen;
    bool quitRequested = false;
};

ApplicationState& State() {
    // Built on the first call, so it is ready even when another file's static initializer asks for
    // it.
    static ApplicationState state;
    return state;
}

std::string Environment(const char* name) {
    // getenv returns null for an unset variable; callers see unset and empty as the same thing.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string DefaultDataPath() {
    // XDG wants absolute paths only; a relative XDG_DATA_HOME is ignored like other programs do.
    const std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/gobbler";
    const std::string home = Environment("HOME");
    if (!home.empty()) return home + "/.local/share/gobbler";
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping data in ./gobbler-data");
    return "gobbler-data";
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt", and "C.UTF-8" gives "c", which falls
    // to "en" below. Without a separator the whole name is kept.
    const std::string language = ToLower(locale.substr(0, locale.find_first_of("_.@")));
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language;
}

bool IsOpenableScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = ToLower(std::string_view(url).substr(0, colon));
    constexpr std::array<std::string_view, 4> allowed = {"http", "https", "market", "itms-apps"};
    return std::find(allowed.begin(), allowed.end(), scheme) != allowed.end();
}

}  // namespace

std::string Application::persistentDataPath() {
    ApplicationState& state = State();
    if (!state.resolvedDataPath) {
        state.resolvedDataPath = state.dataPathOverride ? *state.dataPathOverride : DefaultDataPath();
        std::error_code error;
        std::filesystem::create_directories(*state.resolvedDataPath, error);
        // A failure is only logged. The path stays cached, so later calls return it without trying
        // to create the folder again.
        if (error) {
            Log::Error("Cannot create the data folder " + *state.resolvedDataPath + ": " + error.message());
        }
    }
    return *state.resolvedDataPath;
}

void Application::SetPersistentDataPath(const std::string& path) {
    State().dataPathOverride = path;
    State().resolvedDataPath.reset();
    // The lock lies in the old folder and says nothing about the new one, so
    // ClaimPersistentDataPath must be called again after a change.
    State().dataClaim->Release();
}

bool Application::ClaimPersistentDataPath() {
    const std::string folder = persistentDataPath();
    FolderClaim& claim = *State().dataClaim;
    if (!claim.Take(folder)) return false;
    // Cleaning up needs the lock itself: without it, a temporary file might belong to another copy
    // that is still saving.
    if (claim.held()) RemoveLeftoverTemporaries(folder);
    return true;
}

std::string Application::assetsPath() {
    ApplicationState& state = State();
    if (!state.assetsPath) state.assetsPath = FindAssetsFolder();
    return *state.assetsPath;
}

void Application::SetAssetsPath(const std::string& path) { State().assetsPath = path; }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }

bool Application::isDevelopmentBuild() { return State().developmentBuild; }
void Application::SetDevelopmentBuild(bool development) { State().developmentBuild = development; }

std::string Application::systemLanguage() {
    if (State().languageOverride) return *State().languageOverride;
    // The first variable that isn't empty decides, even if a later one differs: LC_ALL=de_DE with
    // LANG=fr_FR gives "de".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (!locale.empty()) return LanguageOfLocale(locale);
    }
    return "en";
}

void Application::SetSystemLanguage(const std::string& language) { State().languageOverride = language; }

int32_t Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int32_t framesPerSecond) { State().targetFrameRate = framesPerSecond; }

std::string Application::version() { return State().version; }
void Application::SetVersion(const std::string& version) { State().version = version; }

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableScheme(url)) {
        Log::Warning("OpenURL refused, unsupported scheme: " + url);
        return;
    }
    State().urlOpener(url);
}

void Application::SetUrlOpener(UrlOpener opener) {
    // Calling an empty std::function throws, so the stored opener is kept callable at all times.
    State().urlOpener = opener ? std::move(opener) : UrlOpener(OpenWithXdgOpen);
}

void Application::Quit() {
    State().quitRequested = true;
    PlayerPrefs::Save();
}

bool Application::quitRequested() { return State().quitRequested; }

// Assigning a fresh state destroys the old claim, which closes its descriptor and frees the data
// folder.
void Application::ResetForTests() { State() = ApplicationState{}; }

}  // namespace engine
