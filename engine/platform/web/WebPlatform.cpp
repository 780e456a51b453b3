// What the browser gives Application in place of the desktop's folders, xdg-open and locale
// variables, set before main: the page mounts IndexedDB at /data before the program starts and
// flushes it after every finished write, links open in a new tab, the language is the browser's.
// The phone's settings are answered by the desktop's stand-in, told what a browser page does.
#include <emscripten.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DesktopAndroidBridge.h"

namespace engine::web {
namespace {

constexpr const char* kDataFolder = "/data";

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(char*, BrowserLanguage, (), { return allocateUTF8(navigator.language || "en"); });

EM_JS(void, FlushDataFolder, (), {
    if (Module.gobblerFlushData) Module.gobblerFlushData();
});

// "pt-BR" -> "pt", as Application gives languages.
std::string LanguageCode(const std::string& tag) {
    std::string code = tag.substr(0, tag.find('-'));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code.empty() ? "en" : code;
}

std::string TakeBrowserLanguage() {
    char* tag = BrowserLanguage();
    std::string language = LanguageCode(tag);
    std::free(tag);
    return language;
}

// A page turns with the phone whenever the browser does: the browser follows the phone's own
// rotation lock, so to the game automatic rotation is on.
DesktopAndroidBridge& BrowserBridge() {
    static DesktopAndroidBridge bridge;
    bridge.systemSettings["accelerometer_rotation"] = 1;
    return bridge;
}

const bool installed = [] {
    Application::SetPersistentDataPath(kDataFolder);
    Application::SetUrlOpener([](const std::string& url) { OpenInNewTab(url.c_str()); });
    Application::SetSystemLanguage(TakeBrowserLanguage());
    AndroidBridge::Install(&BrowserBridge());
    SetAtomicWriteListener([](const std::string& path) {
        if (path.rfind(std::string(kDataFolder) + "/", 0) == 0) FlushDataFolder();
    });
    return true;
}();

}  // namespace
}  // namespace engine::web
