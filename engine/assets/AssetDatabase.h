#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabJson.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The one way into the data under assets/. Paths are relative to the assets folder and carry no
// extension ("zones/Ring"). A JSON file is a definition asset ({"type": "CoreDef", ...}), a prefab
// (an object tree) or a scene ({"type": "Scene", "objects": [...]}); other files are read by the
// loader registered for their extension. Everything loaded is cached for the whole run.
// References in fields: "@path" (an asset or prefab), "@path#Child/Sub" (an object inside a prefab),
// "#Child/Sub" (an object of the same file); a suffix ":N" takes the N-th component of the field's
// type on that object ("#Body:1", the second), for objects that carry several.
class AssetDatabase {
public:
    using FileLoader = std::function<std::unique_ptr<Asset>(const std::string& file, std::string& error)>;

    static AssetDatabase& Get();

    void SetRoot(std::string root);
    const std::string& root() const { return root_; }
    // Registers a reader for a file extension such as ".wav"; tried when no JSON file exists.
    static void RegisterFileLoader(std::string extension, FileLoader loader);

    // The asset or prefab root at `path`; null (and an error logged) when it cannot be loaded.
    Object* Load(std::string_view path);
    template <class T>
    T* Load(std::string_view path) {
        Object* loaded = Load(path);
        if (!loaded) return nullptr;
        Object* target = detail::FindRefTarget(loaded, [](Object* o) { return dynamic_cast<T*>(o) != nullptr; });
        return target ? dynamic_cast<T*>(target) : nullptr;
    }
    GameObject* LoadPrefab(std::string_view path) { return Load<GameObject>(path); }

    // Builds the scene's objects in `world` (references between them point at the new objects).
    std::vector<GameObject*> LoadScene(std::string_view path, World& world);

    // Declares a path that the code loads by name, so ValidateAll checks that it is there and of
    // the right kind: `matches` tells the loaded object's type, null for a scene. See CodeAsset.
    static void RequireFromCode(std::string path, std::string kind, bool (*matches)(Object* loaded));

    // Loads every asset under the root and every asset the code requires, and returns every error,
    // one line each.
    std::vector<std::string> ValidateAll();

    // Errors met so far, one line each ("assets/x.json: path: expected ...").
    const std::vector<std::string>& errors() const { return errors_; }
    void ClearErrors() { errors_.clear(); }
    // Forgets everything loaded (tests switch roots with it).
    void Clear();

    World& templates() { return *templates_; }

    // Live reload (development mode). Reads the definition asset at `path` again: on success its
    // values replace those of the asset in use, which stays the same object for everyone holding
    // it; on failure the asset in use stays as it was and `error` says why, once, unlogged.
    // False too for a path that is not a loaded definition asset.
    bool Reload(std::string_view path, std::string& error);
    // The definition asset at `path` read from its file as the file is now, into a new object the
    // database does not keep; nothing and the first error (unlogged) when it does not load.
    std::unique_ptr<Asset> ReadFresh(std::string_view path, std::string& error);
    // Reloads wait here until the game reaches a point where new values are safe (a new level).
    void QueueReload(std::string path);
    // Reloads what waits, logging one line for each: "Reloaded X" or the error.
    void ApplyPendingReloads();
    // Reload and that line, for one asset now.
    bool ReloadAndTell(std::string_view path);
    // The loaded assets that were read from a JSON file of their own, by path.
    std::vector<std::pair<std::string, Asset*>> LoadedDefinitions() const;

    // Internal: used by the loaders.
    void ReportError(std::string line);
    std::string DisplayName(std::string_view path) const;

private:
    AssetDatabase();

    struct Entry {
        std::unique_ptr<Asset> asset;  // definition assets and file assets
        GameObject* prefab = nullptr;  // prefab roots live in the template world
        std::vector<GameObject*> sceneRoots;
        bool failed = false;
    };

    // A prefab file with its bases merged in, read once and shared by every prefab built on it.
    struct BaseTree {
        enum class State { Reading, Ready, Failed };
        State state = State::Reading;  // still reading: asked for again, it is its own base
        ExpandedPrefab prefab;
        std::string error;
    };

    Entry* LoadEntry(std::string_view path);
    bool Read(const std::string& path, Entry& entry);
    bool LoadJson(const std::string& path, const std::string& file, Entry& entry);
    // The expanded tree of the base at `path`; null with `error` set.
    const ExpandedPrefab* ReadExpandedTree(const std::string& path, std::string& error);

    std::string root_;
    std::unique_ptr<World> templates_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, BaseTree> baseTrees_;
    size_t baseDepth_ = 0;  // bases being read, one inside another
    std::vector<std::string> errors_;
    bool quietErrors_ = false;  // a reload tells its error once, itself
    std::vector<std::string> pendingReloads_;
};

}  // namespace engine
