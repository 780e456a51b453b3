#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Small typed key-value store kept in "prefs.json" in the data folder. Read on first use; written
// by Save (and at quit) only when something changed. A getter returns its default when the key is
// missing or holds another type.
class PlayerPrefs {
public:
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Forgets every key and removes the file.
    static void DeleteAll();

    // Writes the file atomically (temporary file in the same folder, then rename) if anything changed.
    static void Save();

    // Drops the keys in memory, unsaved changes included; the next use reads the file again.
    static void Reload();
};

}  // namespace engine
