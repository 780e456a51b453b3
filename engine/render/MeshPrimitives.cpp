#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

// The built-in shapes, sized like the usual editor primitives: a unit cube and sphere, a cylinder
// and capsule two units tall, a 10 x 10 plane facing up and a unit quad facing -z (towards a camera
// that looks down +z).
namespace engine {
namespace {

using Profile = std::vector<MeshBuilder::ProfilePoint>;

constexpr int kSegments = 24;

void BuildCube(MeshBuilder& b) {
    struct Face {
        Vector3 normal, right, up;
    };
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) b.AddGrid(f.normal * 0.5f, f.right, f.up, 1, 1);
}

void BuildSphere(MeshBuilder& b) {
    Profile profile;
    MeshBuilder::AppendArc(profile, 0, 0.5f, -90, 90, 16);
    b.AddLathe(profile, kSegments);
}

void BuildCapsule(MeshBuilder& b) { b.AddCapsule(0.5f, 2, kSegments, 8); }

void BuildCylinder(MeshBuilder& b) {
    b.AddLathe({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}}, kSegments);
    b.AddDisc(0.5f, 1, true, kSegments);
    b.AddDisc(0.5f, -1, false, kSegments);
}

void BuildCone(MeshBuilder& b) {
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    b.AddLathe({{0.5f, -0.5f, 1, 0.5f}, {0, 0.5f, 1, 0.5f}}, kSegments);
    b.AddDisc(0.5f, -0.5f, false, kSegments);
}

void BuildPlane(MeshBuilder& b) { b.AddGrid({0, 0, 0}, {10, 0, 0}, {0, 0, 10}, 10, 10); }

void BuildQuad(MeshBuilder& b) { b.AddGrid({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, 1); }

// Lying in the xz plane, one unit across.
void BuildTorus(MeshBuilder& b) { b.AddTorus(0.4f, 0.1f, kSegments * 2, 16); }

struct PrimitiveKind {
    std::string_view name;
    void (*build)(MeshBuilder&);
};

constexpr PrimitiveKind kPrimitives[] = {
    {"cube", BuildCube},   {"sphere", BuildSphere}, {"cylinder", BuildCylinder}, {"capsule", BuildCapsule},
    {"cone", BuildCone},   {"plane", BuildPlane},   {"quad", BuildQuad},         {"torus", BuildTorus},
};

}  // namespace

const std::vector<std::string_view>& Mesh::PrimitiveNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const PrimitiveKind& kind : kPrimitives) list.push_back(kind.name);
        return list;
    }();
    return names;
}

Mesh* Mesh::Primitive(std::string_view name) {
    // Built once and kept for the whole run, like loaded assets.
    static auto* cache = new std::unordered_map<std::string, std::unique_ptr<Mesh>>();
    if (auto it = cache->find(std::string(name)); it != cache->end()) return it->second.get();
    for (const PrimitiveKind& kind : kPrimitives) {
        if (kind.name != name) continue;
        auto mesh = std::make_unique<Mesh>();
        mesh->name = std::string(name);
        MeshBuilder builder(*mesh);
        kind.build(builder);
        mesh->MarkChanged();
        Mesh* made = mesh.get();
        cache->emplace(std::string(name), std::move(mesh));
        return made;
    }
    // Remembered as missing so a renderer asking every frame logs it once.
    Log::Error("Unknown primitive mesh \"" + std::string(name) + "\"");
    cache->emplace(std::string(name), nullptr);
    return nullptr;
}

}  // namespace engine
