/*
 * Keeps typed settings in memory and stores them as one JSON object. Getters and setters go
 * through State, which reads the file at the first use; DeleteAll and Reload replace the memory
 * without reading it. Setters only change the map and mark it dirty, and their changes reach the
 * disk in Save, which writes the whole map afresh. A missing, unreadable or corrupt file gives an
 * empty store, so callers get their defaults. The shared state has no lock.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/FloatText.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using Value = std::variant<int32_t, float, std::string>;

struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    std::map<std::string, Value> values;  // sorted, so the file's order is stable
};

// The state without the load that State does, for callers about to throw the contents away.
PrefsState& RawState() {
    static PrefsState state;
    return state;
}

fs::path PrefsFile() { return fs::path(Application::persistentDataPath()) / "prefs.json"; }

// Every corrupt file gets a name of its own, so a second one never overwrites the first.
void KeepCorruptFileAside(const fs::path& file) {
    const fs::path aside = CorruptCopyName(file.string());
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("PlayerPrefs: " + file.string() + " is corrupt and cannot be kept aside (" + error.message() +
                   "); starting empty");
    } else {
        Log::Warning("PlayerPrefs: " + file.string() + " is corrupt; kept as " + aside.filename().string() +
                     ", starting empty");
    }
}

// Integers stay ints and numbers with a fraction part floats, exactly as Save wrote them.
std::optional<Value> ValueFromJson(const Json& json) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // Must come before the signed test: the library counts unsigned numbers as integers too, and
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check. Here it
    // gives nullopt, while 2147483647 is still accepted.
    if (json.is_number_unsigned()) {
        const uint64_t number = json.get<uint64_t>();
        if (number <= static_cast<uint64_t>(highest)) return static_cast<int32_t>(number);
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        const int64_t number = json.get<int64_t>();
        if (number >= lowest && number <= highest) return static_cast<int32_t>(number);
        return std::nullopt;
    }
    if (json.is_number_float()) return static_cast<float>(json.get<double>());
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

Json ValueToJson(const Value& value) {
    if (const float* number = std::get_if<float>(&value)) return ShortestDecimal(*number);
    return std::visit([](const auto& v) { return Json(v); }, value);
}

void Load(PrefsState& state) {
    state = PrefsState{};
    // Set before reading, so a missing or broken file counts as loaded and is not tried again at
    // each call.
    state.loaded = true;
    const fs::path file = PrefsFile();
    std::error_code error;
    if (!fs::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("PlayerPrefs: cannot read " + file.string());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    // Without exceptions a syntax error comes back as a discarded value. A valid document that is
    // not an object, such as a bare list, is treated as corrupt too.
    const Json document = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded() || !document.is_object()) {
        KeepCorruptFileAside(file);
        return;
    }
    for (const auto& [key, json] : document.items()) {
        if (std::optional<Value> value = ValueFromJson(json)) {
            state.values.emplace(key, std::move(*value));
        } else {
            Log::Warning("PlayerPrefs: " + file.string() + ": \"" + key + "\" is not an int, float or string; skipped");
        }
    }
}

PrefsState& State() {
    PrefsState& state = RawState();
    if (!state.loaded) Load(state);
    return state;
}

bool WriteAtomically(const fs::path& file, const std::string& text) {
    std::string failure;
    if (WriteFileAtomically(file.string(), text, failure)) return true;
    Log::Error("PlayerPrefs: cannot save " + file.string() + ": " + failure);
    return false;
}

// Does not convert between types: after SetInt with 3, GetFloat on that key finds an int32_t and
// returns the default.
template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const PrefsState& state = State();
    const auto found = state.values.find(key);
    if (found == state.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

void Set(const std::string& key, Value value) {
    PrefsState& state = State();
    state.values.insert_or_assign(key, std::move(value));
    // An equal value marks the store dirty too, since the old one is not compared.
    state.dirty = true;
}

}  // namespace

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) { return Get(key, defaultValue); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; storing one would silently come back as a broken entry.
    if (!std::isfinite(value)) {
        Log::Warning("PlayerPrefs: \"" + key + "\" not set, the value is not a finite number");
        // The key keeps the value it had, if any.
        return;
    }
    Set(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) { return State().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    PrefsState& state = State();
    // Erasing a key that was not there changes nothing, so it does not cause a write.
    if (state.values.erase(key) > 0) state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = RawState();
    state = PrefsState{};
    // Counts as loaded, so the next use does not read the file back even if removing it fails.
    // Dirty is false again, so Save makes no new file until something is set.
    state.loaded = true;
    const fs::path file = PrefsFile();
    std::error_code error;
    fs::remove(file, error);
    if (error) Log::Error("PlayerPrefs: cannot delete " + file.string() + ": " + error.message());
}

void PlayerPrefs::Save() {
    PrefsState& state = State();
    if (!state.dirty) return;
    Json document = Json::object();
    for (const auto& [key, value] : state.values) document[key] = ValueToJson(value);
    // A failed write leaves the store dirty, so the next Save tries again.
    if (WriteAtomically(PrefsFile(), document.dump(2) + "\n")) state.dirty = false;
}

void PlayerPrefs::Reload() { RawState() = PrefsState{}; }

}  // namespace engine
