/*
 * Loads asset files by path and keeps each outcome, failures included, in entries_, so that asking
 * again does not read again. Load and LoadScene go through LoadEntry, which normalises the path
 * and calls Read; that picks LoadJson or a registered file loader. LoadJson makes a scene, a
 * definition asset or a prefab, with TreeBuilder creating objects before it fills their fields and
 * ReadExpandedTree supplying base prefabs. Problems collect in errors_ through ReportError, and
 * ReadFresh and ValidateAll build on that list. Reload copies freshly read fields into the live
 * asset, so its address does not change.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/math/MathJson.h"
#include "engine/platform/Application.h"
#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonParse.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The map is created on first use, so a loader can be registered from a static initialiser in
// another module, whatever order those run in.
std::unordered_map<std::string, AssetDatabase::FileLoader>& FileLoaders() {
    static std::unordered_map<std::string, AssetDatabase::FileLoader> loaders;
    return loaders;
}

struct CodeUse {
    std::string path;
    std::string kind;
    bool (*matches)(Object*);  // null: a scene
};

std::vector<CodeUse>& CodeUses() {
    static std::vector<CodeUse> uses;
    return uses;
}

// "@zones/Ring.json" → "zones/Ring", lexically normalised. Empty when the path is not a relative
// path that stays inside the assets folder ("@../../somewhere", "/etc/x", "a/../../b").
std::string NormalizePath(std::string_view path) {
    if (path.starts_with('@')) path.remove_prefix(1);
    // A bare ".json" is exactly five characters long and is left alone, since cutting it would
    // leave no name at all.
    if (path.size() > 5 && path.ends_with(".json")) path.remove_suffix(5);
    if (path.empty() || path.find('\0') != std::string_view::npos) return {};
    const fs::path normal = fs::path(path).lexically_normal();
    // After normalising, ".." can only stand at the front, so the first element is enough to test:
    // "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused. "a/.." becomes
    // "." and names no file, and "zones/" fails for want of a file name.
    if (normal.is_absolute() || normal.empty() || *normal.begin() == ".." || *normal.begin() == "." ||
        !normal.has_filename()) {
        return {};
    }
    return normal.generic_string();
}

std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadFile(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file still counts as read and gives empty text; judging that is left to the parser.
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Builds the place shown in messages: "children[0]" and "layer" give "children[0].layer", and an
// empty base adds no leading dot.
std::string Join(const std::string& base, const std::string& member) {
    return base.empty() ? member : base + "." + member;
}

// Our trees are under ten objects deep and our bases a few prefabs deep; far deeper ones are broken
// files, refused before they cost a deep recursion or a blown-up copy.
constexpr size_t kMaxObjectDepth = 64;
constexpr size_t kMaxBaseDepth = 16;

// Build reports every member outside this set, so a member it learns to read must be added here
// too. "type" is absent because LoadJson removes it from a prefab before building.
const std::set<std::string> kObjectMembers = {"name",      "active",   "layer",    "tag",
                                              "transform", "components", "children", kPrefabScopeMember};

// The object at "Child/Grandchild" below `root`, or `root` itself for an empty path.
GameObject* FindUnder(GameObject& root, std::string_view inner) {
    if (inner.empty()) return &root;
    Transform* found = root.transform().Find(inner);
    return found ? &found->gameObject() : nullptr;
}

// Builds object trees from JSON into the template world in two passes: first every object and
// component, then the fields, so that "#Child" references can reach anything in the file.
class TreeBuilder {
public:
    TreeBuilder(AssetDatabase& db, std::string display) : db_(db), display_(std::move(display)) {}

    // Creates the object and its subtree depth first and queues the components for ReadFields. A
    // faulty member is reported and skipped, so one load can show several problems and the object
    // is returned all the same. `scope` is the closest object, this one or an ancestor, that
    // carries kPrefabScopeMember; it is passed by value, so what one child sets does not reach its
    // siblings.
    GameObject* Build(const json& node, Transform* parent, const std::string& path, const std::string& fallbackName,
                      GameObject* scope = nullptr, size_t depth = 0) {
        const auto name = node.find("name");
        const bool named = name != node.end() && name->is_string();
        if (name != node.end() && !named) Error(Join(path, "name"), "expected a string");
        GameObject* go = db_.templates().CreateGameObject(named ? name->get<std::string>() : fallbackName, parent);
        // Done before components and children are read, because both take over the scope from
        // here.
        if (node.contains(kPrefabScopeMember)) scope = go;
        for (const auto& [key, value] : node.items()) {
            if (!kObjectMembers.count(key)) Error(Join(path, key), "unknown field");
        }
        if (auto it = node.find("active"); it != node.end()) {
            if (it->is_boolean()) {
                go->SetActive(it->get<bool>());
            } else {
                Error(Join(path, "active"), "expected true or false");
            }
        }
        if (auto it = node.find("layer"); it != node.end()) {
            // A value that is neither text nor an integer becomes -1, so the range test below
            // refuses it with the same message as a number that is too large.
            const int layer = it->is_string() ? LayerMask::NameToLayer(it->get<std::string>())
                              : it->is_number_integer() ? it->get<int>() : -1;
            if (layer >= 0 && layer < 32) {
                go->layer = layer;
            } else {
                Error(Join(path, "layer"), "expected a layer name or number 0..31");
            }
        }
        if (auto it = node.find("tag"); it != node.end()) {
            if (it->is_string()) {
                go->tag = it->get<std::string>();
            } else {
                Error(Join(path, "tag"), "expected a string");
            }
        }
        if (auto it = node.find("transform"); it != node.end()) ReadTransform(*it, go->transform(), Join(path, "transform"));
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) {
                Error(Join(path, "components"), "expected an array");
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    AddComponent(*go, (*it)[i], Join(path, "components[" + std::to_string(i) + "]"), scope);
                }
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                Error(Join(path, "children"), "expected an array");
            } else if (depth + 1 >= kMaxObjectDepth && !it->empty()) {
                // The root has depth 0, so this is reached at depth 63, the 64th level. An empty
                // children array is still accepted there.
                Error(Join(path, "children"), "expected at most " + std::to_string(kMaxObjectDepth) + " levels of objects");
            } else {
                for (size_t i = 0; i < it->size(); ++i) {
                    const std::string childPath = Join(path, "children[" + std::to_string(i) + "]");
                    if (!(*it)[i].is_object()) {
                        Error(childPath, "expected an object");
                        continue;
                    }
                    Build((*it)[i], &go->transform(), childPath, "GameObject", scope, depth + 1);
                }
            }
        }
        return go;
    }

    // Second pass: every component's fields. `findInFile` resolves "#Child" references.
    void ReadFields(const std::function<GameObject*(std::string_view)>& findInFile) {
        // Resolving a reference can load other assets in the middle of this loop. Each of those
        // loads has its own TreeBuilder, so this list does not grow while it is walked.
        for (const Pending& p : pending_) {
            JsonFieldReader reader(
                *p.node, p.path, [this](const std::string& path, const std::string& message) { Error(path, message); },
                [&](const std::string& text, std::string& error) {
                    // A "#Child" inside a nested prefab is looked up below that prefab's root
                    // first and in the whole file after that. Two copies of a prefab with a child
                    // Gun therefore each find their own.
                    if (p.scope && text.rfind('#', 0) == 0) {
                        if (GameObject* found = FindUnder(*p.scope, std::string_view(text).substr(1))) return static_cast<Object*>(found);
                    }
                    return Resolve(text, findInFile, error);
                });
            // AddComponent has already used this member; without the exception it would be
            // reported as unknown.
            reader.IgnoreMembers({"type"});
            p.component->VisitFields(reader);
            reader.ReportUnknownMembers();
        }
        pending_.clear();
    }

    // Turns a reference into an object, or returns null with `error` set. "#" stays within the
    // file and "@" goes through the database, so it may load a further asset first.
    Object* Resolve(const std::string& text, const std::function<GameObject*(std::string_view)>& findInFile,
                    std::string& error) {
        if (text.rfind('#', 0) == 0) {
            GameObject* found = findInFile(std::string_view(text).substr(1));
            if (!found) error = "no object \"" + text.substr(1) + "\" in this file";
            return found;
        }
        if (text.rfind('@', 0) == 0) {
            const size_t hash = text.find('#');
            // In "@zones/Ring#Gem/Top" the hash is at 11, so ten characters from 1 give
            // "zones/Ring", and the rest after the hash is "Gem/Top".
            const std::string assetPath = text.substr(1, hash == std::string::npos ? std::string::npos : hash - 1);
            Object* asset = db_.Load(assetPath);
            if (!asset) {
                error = "cannot load \"@" + assetPath + "\"";
                return nullptr;
            }
            if (hash == std::string::npos) return asset;
            const std::string inner = text.substr(hash + 1);
            Object* found = nullptr;
            // A prefab is searched by child path, while any other asset decides for itself what
            // its inner names mean.
            if (auto* root = dynamic_cast<GameObject*>(asset)) {
                Transform* child = root->transform().Find(inner);
                found = child ? &child->gameObject() : nullptr;
            } else if (auto* fileAsset = dynamic_cast<Asset*>(asset)) {
                found = fileAsset->FindSubObject(inner);
            }
            if (!found) error = "no object \"" + inner + "\" in \"@" + assetPath + "\"";
            return found;
        }
        error = "expected a reference (\"@path\", \"@path#Child\" or \"#Child\")";
        return nullptr;
    }

    void Error(const std::string& path, const std::string& message) {
        db_.ReportError(display_ + ": " + (path.empty() ? "" : path + ": ") + message);
    }

private:
    // A component whose fields are still to be read. `node` points into the parsed document, which
    // must stay alive and must not be rearranged until ReadFields has run.
    struct Pending {
        Component* component;
        const json* node;
        std::string path;
        GameObject* scope;  // the nested prefab the component came from, if any
    };

    // Runs in the first pass, since these values cannot hold references. A member that is absent
    // leaves that part of the transform as the new object had it.
    void ReadTransform(const json& node, Transform& t, const std::string& path) {
        if (!node.is_object()) {
            Error(path, "expected an object");
            return;
        }
        for (const auto& [key, value] : node.items()) {
            std::string expected;
            bool ok = true;
            if (key == "position") {
                ok = ReadJson(value, t.localPosition, expected);
            } else if (key == "rotation") {
                ok = ReadJson(value, t.localRotation, expected);
            } else if (key == "scale") {
                ok = ReadJson(value, t.localScale, expected);
            } else {
                ok = false;
                expected = "unknown field";
            }
            if (!ok) Error(Join(path, key), expected);
        }
    }

    void AddComponent(GameObject& go, const json& node, const std::string& path, GameObject* scope) {
        if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
            Error(path, "expected a component {\"type\": ...}");
            return;
        }
        const std::string type = node["type"].get<std::string>();
        const TypeRegistry::Entry* entry = TypeRegistry::Find(type);
        // Checked before the object is asked for the component, so that a misspelt type or one
        // that is no component is reported with its place in the file.
        if (!entry || !entry->isComponent || !entry->create) {
            Error(Join(path, "type"), "unknown component type \"" + type + "\"");
            return;
        }
        Component* component = go.AddComponent(type);
        if (component) pending_.push_back({component, &node, path, scope});
    }

    AssetDatabase& db_;
    std::string display_;
    std::vector<Pending> pending_;
};

}  // namespace

AssetDatabase& AssetDatabase::Get() {
    // Deliberately never destroyed: assets must outlive every world and static that holds handles.
    static AssetDatabase* db = new AssetDatabase();
    return *db;
}

AssetDatabase::AssetDatabase()
    : root_(Application::assetsPath()), templates_(std::make_unique<World>(World::Kind::Templates)) {}

void AssetDatabase::SetRoot(std::string root) {
    // Entries are keyed by paths relative to the root, so a different root makes them all
    // meaningless, while setting the same one again keeps them. After a change, asset pointers
    // handed out earlier are no longer valid.
    if (root == root_) return;
    Clear();
    root_ = std::move(root);
}

void AssetDatabase::RegisterFileLoader(std::string extension, FileLoader loader) {
    // The extension includes its dot, because it is appended directly to the path and compared
    // with what the file system library returns. Registering one again replaces its loader.
    FileLoaders()[std::move(extension)] = std::move(loader);
}

void AssetDatabase::Clear() {
    // Entries point at objects in the templates world, so the two have to be dropped together.
    // Registered loaders and the paths named by code are kept.
    entries_.clear();
    baseTrees_.clear();
    templates_ = std::make_unique<World>(World::Kind::Templates);
    errors_.clear();
    pendingReloads_.clear();
}

void AssetDatabase::ReportError(std::string line) {
    // Quiet mode affects the log only. The line is still recorded, which is how ReadFresh learns
    // what went wrong.
    if (!quietErrors_) Log::Error(line);
    errors_.push_back(std::move(line));
}

std::string AssetDatabase::DisplayName(std::string_view path) const {
    // With the root "game/assets" the path "zones/Ring.json" is shown as "assets/zones/Ring.json".
    // A root that ends in a slash has no last name, and "assets" is used then.
    const std::string folder = fs::path(root_).filename().string();
    return (folder.empty() ? std::string("assets") : folder) + "/" + std::string(path);
}

// The pointer belongs to the database and is good until Clear. A scene fills neither the asset nor
// the prefab, so it gives null here without an error being reported.
Object* AssetDatabase::Load(std::string_view path) {
    Entry* entry = LoadEntry(path);
    if (!entry || entry->failed) return nullptr;
    if (entry->asset) return entry->asset.get();
    return entry->prefab;
}

AssetDatabase::Entry* AssetDatabase::LoadEntry(std::string_view rawPath) {
    const std::string path = NormalizePath(rawPath);
    if (path.empty()) {
        // Kept under what was asked, so a path asked for again is not reported again.
        const std::string asked(rawPath.starts_with('@') ? rawPath.substr(1) : rawPath);
        auto [it, added] = entries_.try_emplace(asked);
        if (added) {
            ReportError(DisplayName(asked) + ": not a path inside the assets folder");
            it->second.failed = true;
        }
        return &it->second;
    }
    if (auto it = entries_.find(path); it != entries_.end()) return &it->second;
    // Entered in the map before reading, so a chain of references that leads back to this path
    // finds the entry and does not read the file again without end. The reference stays good while
    // nested loads add entries, as map nodes do not move.
    Entry& entry = entries_[path];
    try {
        entry.failed = !Read(path, entry);
    } catch (const std::exception& e) {
        // The last resort: every reader checks what it reads, and the fuzzers look for what they miss.
        ReportError(DisplayName(path) + ": cannot be read (" + e.what() + ")");
        entry.failed = true;
    }
    return &entry;
}

bool AssetDatabase::Read(const std::string& path, Entry& entry) {
    std::error_code ec;
    const std::string jsonFile = root_ + "/" + path + ".json";
    // A .json file wins over a file of the same path with a registered extension. The error_code
    // form makes a missing file a plain false and not an exception.
    if (fs::is_regular_file(jsonFile, ec)) return LoadJson(path, jsonFile, entry);
    for (const auto& [extension, loader] : FileLoaders()) {
        const std::string file = root_ + "/" + path + extension;
        if (!fs::is_regular_file(file, ec)) continue;
        std::string error;
        entry.asset = loader(file, error);
        if (!entry.asset) {
            ReportError(DisplayName(path + extension) + ": " + (error.empty() ? "cannot be read" : error));
            return false;
        }
        entry.asset->assetPath = path;
        // A name set by the loader is kept; the file's own name only fills a gap.
        if (entry.asset->name.empty()) entry.asset->name = Stem(path);
        return true;
    }
    ReportError(DisplayName(path) + ": no such asset");
    return false;
}

// Gives a base prefab as JSON with its own bases already merged in. The trees are cached apart
// from entries_, because a base is needed as text to merge and not as objects. `error` must be
// empty on entry: any text in it at the end marks this base as failed.
const ExpandedPrefab* AssetDatabase::ReadExpandedTree(const std::string& rawPath, std::string& error) {
    const std::string path = NormalizePath(rawPath);
    if (path.empty()) {
        error = "base \"@" + rawPath + "\" is not a path inside the assets folder";
        return nullptr;
    }
    auto [it, added] = baseTrees_.try_emplace(path);
    BaseTree& base = it->second;
    if (!added) {
        if (base.state == BaseTree::State::Ready) return &base.prefab;
        // Reading means the call came from inside the expansion of the same path. If A is based on
        // B and B on A, the second request for A ends here and does not recurse; a base that
        // failed earlier repeats its stored message.
        error = base.state == BaseTree::State::Reading ? "prefab \"@" + path + "\" is its own base" : base.error;
        return nullptr;
    }
    // The count is that of the bases being read at this moment. The first in a chain arrives with
    // 0, the sixteenth with 15, and the seventeenth is refused.
    if (baseDepth_ >= kMaxBaseDepth) {
        error = "bases nested more than " + std::to_string(kMaxBaseDepth) + " deep, at \"@" + path + "\"";
    } else {
        ++baseDepth_;
        std::string text;
        std::string parseError;
        if (!ReadFile(root_ + "/" + path + ".json", text)) {
            error = "cannot read base \"@" + path + "\"";
        } else if (!ParseJson(text, base.prefab.tree, parseError)) {
            error = "base \"@" + path + "\": " + parseError;
        } else if (ExpandPrefabBases(base.prefab.tree, [this](const std::string& p, std::string& e) { return ReadExpandedTree(p, e); }, error)) {
            base.prefab.objects = CountObjects(base.prefab.tree);
        }
        --baseDepth_;
    }
    if (!error.empty()) {
        base.state = BaseTree::State::Failed;
        base.error = error;
        // Drops a tree that may be parsed or expanded only in part, while the failed entry stays
        // to answer later requests.
        base.prefab = {};
        return nullptr;
    }
    base.state = BaseTree::State::Ready;
    return &base.prefab;
}

// Chooses by "type": a scene, a registered asset type, or a prefab, which is also what a file
// without a type is. False means that nothing usable came of the file. A wrong field is reported
// but the load still counts as a success, so callers that need a faultless file have to look at
// errors_ as ReadFresh does.
bool AssetDatabase::LoadJson(const std::string& path, const std::string& file, Entry& entry) {
    const std::string display = DisplayName(path + ".json");
    std::string text;
    if (!ReadFile(file, text)) {
        ReportError(display + ": cannot be read");
        return false;
    }
    json document;
    std::string error;
    if (!ParseJson(text, document, error)) {
        ReportError(display + ": " + error);
        return false;
    }
    if (!document.is_object()) {
        ReportError(display + ": expected a JSON object");
        return false;
    }
    TreeBuilder builder(*this, display);
    std::string type;
    if (auto it = document.find("type"); it != document.end()) {
        if (!it->is_string()) {
            builder.Error("type", "expected a string");
            return false;
        }
        type = it->get<std::string>();
    }
    const PrefabBaseLoader loadBase = [this](const std::string& p, std::string& e) { return ReadExpandedTree(p, e); };

    if (type == "Scene") {
        const auto objects = document.find("objects");
        if (objects == document.end() || !objects->is_array()) {
            ReportError(display + ": objects: expected an array");
            return false;
        }
        for (const auto& [key, value] : document.items()) {
            if (key == "name" && !value.is_string()) builder.Error(key, "expected a string");
            if (key != "type" && key != "name" && key != "objects") builder.Error(key, "unknown field");
        }
        // Expanded in place: the builder keeps pointers into the document until the fields are read.
        for (size_t i = 0; i < objects->size(); ++i) {
            const std::string objectPath = "objects[" + std::to_string(i) + "]";
            json& object = (*objects)[i];
            std::string baseError;
            if (!ExpandPrefabBases(object, loadBase, baseError) || !object.is_object()) {
                // An object that cannot be expanded is left out and the others still load. When
                // the expansion went through but the value is no object, there is no base error to
                // show, hence the other text.
                builder.Error(objectPath, baseError.empty() ? "expected an object" : baseError);
                continue;
            }
            entry.sceneRoots.push_back(builder.Build(object, nullptr, objectPath, "GameObject"));
        }
        const auto roots = entry.sceneRoots;
        // The first part of the path names a root and the rest is searched below it: "#Ship/Gun"
        // takes the root Ship, then its child Gun. Of two roots with the same name the first
        // decides, even if the child is missing there.
        builder.ReadFields([roots](std::string_view inner) -> GameObject* {
            const size_t slash = inner.find('/');
            const std::string_view first = inner.substr(0, slash);
            for (GameObject* root : roots) {
                if (root->name != first) continue;
                if (slash == std::string_view::npos) return root;
                Transform* found = root->transform().Find(inner.substr(slash + 1));
                return found ? &found->gameObject() : nullptr;
            }
            return nullptr;
        });
        return true;
    }

    if (!type.empty() && type != "Prefab") {
        const TypeRegistry::Entry* registered = TypeRegistry::Find(type);
        // Component types are turned away here, as they belong on an object and cannot be a file
        // of their own.
        std::unique_ptr<Object> made = registered && registered->create && !registered->isComponent ? registered->create() : nullptr;
        auto* asset = dynamic_cast<Asset*>(made.get());
        if (!asset) {
            ReportError(display + ": type: unknown asset type \"" + type + "\"");
            return false;
        }
        // Until now `made` owned the object and would have freed it on the early return. Ownership
        // passes to the entry, which must happen before the fields are read: a reference leading
        // back to this path then finds the asset.
        made.release();
        entry.asset.reset(asset);
        asset->assetPath = path;
        asset->name = Stem(path);
        if (auto it = document.find("name"); it != document.end()) {
            if (it->is_string()) {
                asset->name = it->get<std::string>();
            } else {
                builder.Error("name", "expected a string");
            }
        }
        JsonFieldReader reader(
            document, "", [&](const std::string& p, const std::string& m) { builder.Error(p, m); },
            [&](const std::string& t, std::string& e) {
                // A definition file holds no objects, so a "#Child" reference in it always ends in
                // the "no object" error.
                return builder.Resolve(t, [](std::string_view) -> GameObject* { return nullptr; }, e);
            });
        reader.IgnoreMembers({"type", "name"});
        asset->VisitFields(reader);
        reader.ReportUnknownMembers();
        // Comes last because it may work from any of the fields. It can report errors of its own,
        // as AnimatorController does, without making the load fail.
        asset->OnLoaded();
        return true;
    }

    if (!ExpandPrefabBases(document, loadBase, error)) {
        ReportError(display + ": " + error);
        return false;
    }
    // "Prefab" has served its purpose by now, and Build would report the member as unknown.
    document.erase("type");
    // The root exists before its fields are read, so prefabs that refer to each other resolve.
    entry.prefab = builder.Build(document, nullptr, "", Stem(path));
    GameObject* root = entry.prefab;
    builder.ReadFields([root](std::string_view inner) { return FindUnder(*root, inner); });
    return true;
}

std::vector<GameObject*> AssetDatabase::LoadScene(std::string_view path, World& world) {
    Entry* entry = LoadEntry(path);
    if (!entry || entry->failed) return {};
    // An asset or a prefab here is a mistake by the caller and is reported. A scene without any
    // objects is not, and simply adds nothing to the world.
    if (entry->sceneRoots.empty()) {
        if (entry->asset || entry->prefab) ReportError(DisplayName(NormalizePath(path) + ".json") + ": not a scene");
        return {};
    }
    // The loaded roots are templates and stay where they are; the world receives copies, so a
    // scene can be loaded any number of times.
    std::vector<const GameObject*> originals(entry->sceneRoots.begin(), entry->sceneRoots.end());
    return world.InstantiateAll(originals);
}

std::vector<std::string> AssetDatabase::ValidateAll() {
    // The result covers what is reported from here on. A path that is already in entries_ is not
    // read a second time.
    errors_.clear();
    std::vector<std::string> paths;
    std::error_code ec;
    // The error_code forms let an unreadable folder end the listing with a reported error instead
    // of an exception.
    for (fs::recursive_directory_iterator it(root_, ec), end; it != end && !ec; it.increment(ec)) {
        std::error_code kind;
        if (!it->is_regular_file(kind)) continue;
        const std::string extension = it->path().extension().string();
        if (extension != ".json" && !FileLoaders().count(extension)) continue;
        std::string relative = it->path().lexically_relative(root_).generic_string();
        // Cuts "zones/Ring.json" down to "zones/Ring", the form in which entries are keyed.
        relative.resize(relative.size() - extension.size());
        paths.push_back(relative);
    }
    if (ec) ReportError(DisplayName("") + ": cannot list the folder: " + ec.message());
    // Directory order depends on the file system; sorting gives the same order of reports
    // everywhere.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) Load(path);
    // What the code names is checked too: a missing font would otherwise only show in the game.
    for (const CodeUse& use : CodeUses()) {
        const Entry* entry = LoadEntry(use.path);
        if (entry->failed) continue;  // already reported
        // A matcher is given null when the path turns out to be a scene, so it has to cope with
        // that.
        const bool matches = use.matches ? use.matches(entry->asset ? static_cast<Object*>(entry->asset.get()) : entry->prefab)
                                         : !entry->sceneRoots.empty();
        if (!matches) ReportError(DisplayName(use.path) + ": expected a " + use.kind + " (the code loads it)");
    }
    return errors_;
}

// Reads a definition again into an entry of its own and leaves the cached one alone. errors_
// serves as a scratch list meanwhile: with 3 lines before and 2 added, the line at index 3 becomes
// `error` and the list is cut back to 3.
std::unique_ptr<Asset> AssetDatabase::ReadFresh(std::string_view rawPath, std::string& error) {
    const std::string path = NormalizePath(rawPath);
    Entry fresh;
    const size_t before = errors_.size();
    quietErrors_ = true;
    const bool read = LoadJson(path, root_ + "/" + path + ".json", fresh);
    quietErrors_ = false;
    // Stricter than a first load: a single reported field is enough to refuse the file, so a
    // half-valid version never replaces good values.
    if (read && errors_.size() == before && fresh.asset) return std::move(fresh.asset);
    // No new line means the file was read without complaint but holds a prefab or a scene.
    error = errors_.size() > before ? errors_[before] : DisplayName(path + ".json") + ": not a definition asset";
    errors_.resize(before);
    return nullptr;
}

bool AssetDatabase::Reload(std::string_view rawPath, std::string& error) {
    const std::string path = NormalizePath(rawPath);
    const auto it = entries_.find(path);
    // Prefabs and scenes have no asset in their entry, so they cannot be reloaded this way.
    if (it == entries_.end() || !it->second.asset || it->second.failed) {
        error = DisplayName(path + ".json") + ": not a loaded definition asset";
        return false;
    }
    Asset& live = *it->second.asset;
    const std::unique_ptr<Asset> fresh = ReadFresh(path, error);
    if (!fresh) return false;
    // The live object cannot change its class, so a file whose "type" has been edited is refused
    // before any field is copied.
    if (typeid(*fresh) != typeid(live)) {
        error = DisplayName(path + ".json") + ": not of type " + live.TypeName();
        return false;
    }
    // Copying into the existing object keeps its address, so everyone who holds a pointer sees the
    // new values. OnLoaded then has to run again to renew what was derived from the old ones.
    live.CopyFieldsFrom(*fresh);
    live.OnLoaded();
    return true;
}

void AssetDatabase::QueueReload(std::string path) {
    // A path queued several times before the next apply is reloaded once. Paths are compared as
    // given, so "zones/Ring" and "zones/Ring.json" count as two.
    if (std::find(pendingReloads_.begin(), pendingReloads_.end(), path) == pendingReloads_.end()) {
        pendingReloads_.push_back(std::move(path));
    }
}

void AssetDatabase::ApplyPendingReloads() {
    // The list is taken out first, so a reload queued while these run waits for the next call and
    // cannot disturb the loop.
    const std::vector<std::string> pending = std::move(pendingReloads_);
    pendingReloads_.clear();
    for (const std::string& path : pending) ReloadAndTell(path);
}

bool AssetDatabase::ReloadAndTell(std::string_view path) {
    std::string error;
    if (!Reload(path, error)) {
        // The earlier version is intact at this point because Reload touches the live asset only
        // after the new file has passed all its checks.
        Log::Error(error + " (the version loaded before stays)");
        return false;
    }
    Log::Info("Reloaded " + DisplayName(std::string(path) + ".json"));
    return true;
}

std::vector<std::pair<std::string, Asset*>> AssetDatabase::LoadedDefinitions() const {
    std::vector<std::pair<std::string, Asset*>> found;
    for (const auto& [path, entry] : entries_) {
        // The file test leaves out assets that came from a registered loader, since those have no
        // .json behind them.
        if (entry.asset && !entry.failed && fs::is_regular_file(root_ + "/" + path + ".json")) {
            found.emplace_back(path, entry.asset.get());
        }
    }
    // Paths are unique keys, so the order depends on them alone and never on the pointers.
    std::sort(found.begin(), found.end());
    return found;
}

void AssetDatabase::RequireFromCode(std::string path, std::string kind, bool (*matches)(Object*)) {
    // Only noted here and checked by ValidateAll. Nothing is loaded and the database is not
    // touched, so static initialisers may call this.
    CodeUses().push_back({std::move(path), std::move(kind), matches});
}

}  // namespace engine
