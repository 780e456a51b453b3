#include <cmath>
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

void AddArc(Profile& profile, float centreHeight, float radius, float fromDeg, float toDeg, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = (fromDeg + (toDeg - fromDeg) * i / steps) * Mathf::Deg2Rad;
        const float out = std::cos(angle);
        const float up = std::sin(angle);
        profile.push_back({std::fabs(radius * out) < 1e-6f ? 0.0f : radius * out, centreHeight + radius * up, out, up});
    }
}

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
    AddArc(profile, 0, 0.5f, -90, 90, 16);
    b.AddLathe(profile, kSegments);
}

void BuildCapsule(MeshBuilder& b) {
    Profile profile;
    AddArc(profile, -0.5f, 0.5f, -90, 0, 8);
    AddArc(profile, 0.5f, 0.5f, 0, 90, 8);
    b.AddLathe(profile, kSegments);
}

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

void BuildTorus(MeshBuilder& b) {
    // Lying in the xz plane, one unit across.
    constexpr float ring = 0.4f;
    constexpr float tube = 0.1f;
    constexpr int steps = 16;
    Profile profile;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Mathf::PI * (-1.0f + 2.0f * i / steps);
        profile.push_back({ring + tube * std::cos(angle), tube * std::sin(angle), std::cos(angle), std::sin(angle)});
    }
    b.AddLathe(profile, kSegments * 2);
}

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
