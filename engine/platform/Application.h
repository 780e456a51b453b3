#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Facts about the running program and the few things it asks of the operating system.
// Static state: there is one application per process.
class Application {
public:
    using UrlOpener = std::function<void(const std::string& url)>;

    // Folder for the saved record and preferences, created on first use.
    // Default: $XDG_DATA_HOME/gobbler, else $HOME/.local/share/gobbler.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // Claims the data folder for this process through a lock on "gobbler.lock" in it, so that a
    // second copy of the game cannot write the same record. The claim ends with the process,
    // however it ends. False when another process holds it. Once claimed, temporary files that a
    // killed save left behind are removed.
    static bool ClaimPersistentDataPath();

    // Folder of the game's assets: the one set, else the first of
    // <program folder>/../share/gobbler/assets (installed or unpacked) and
    // <program folder>/../../assets (the build tree), else "assets".
    static std::string assetsPath();
    static void SetAssetsPath(const std::string& path);

    // LinuxPlayer on this build; tests switch it to reach the phone-only branches.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);

    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    // Two-letter language code from LC_ALL, LC_MESSAGES or LANG ("fr_FR.UTF-8" -> "fr"), "en" for
    // the C locale or none; an override set for tests wins.
    static std::string systemLanguage();
    static void SetSystemLanguage(const std::string& language);

    // Frames per second the loop aims for; -1 lets the platform decide.
    static int32_t targetFrameRate();
    static void SetTargetFrameRate(int32_t framesPerSecond);

    static std::string version();
    static void SetVersion(const std::string& version);

    // Opens http, https, market and itms-apps links; any other scheme is refused with a warning.
    static void OpenURL(const std::string& url);
    // Replaces the system opener (xdg-open); tests and headless runs record instead. An empty
    // opener puts xdg-open back.
    static void SetUrlOpener(UrlOpener opener);

    // Asks the loop to end after this frame and saves the preferences.
    static void Quit();
    static bool quitRequested();

    static void ResetForTests();
};

}  // namespace engine
