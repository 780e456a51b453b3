/*
 * Turns a list of parts into one mesh. Each part is generated in its own space, displaced by
 * noise, coloured, optionally split into flat triangles, and only then placed, turned and mirrored
 * into the result. The stages pass one temporary mesh along and depend on that order: colouring
 * measures the displaced heights, and flattening reads a colour for every vertex. A part that
 * cannot be built yields a message instead of geometry, and the parts after it are still built.
 */
#include "engine/render/MeshRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/AssetErrors.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr int kMaxSubdivisions = 5;  // 20 480 triangles: beyond that a phone pays for nothing seen

// A repeatable value in [-1, 1] for a lattice point.
float Hash(int32_t x, int32_t y, int32_t z, int32_t seed) {
    // Unsigned arithmetic wraps on overflow, so large or negative lattice coordinates are well
    // defined here.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(z) * 83492791u ^ static_cast<uint32_t>(seed) * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 16 bits map onto the range: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 = 1.
    return static_cast<float>(h & 0xffffu) / 32767.5f - 1.0f;
}

// Smooth value noise: the same point always moves the same way, so vertices that share a position
// (seams, poles) stay together.
float ValueNoise(Vector3 p, int32_t seed) {
    // Floor rather than truncation keeps the fractions in 0 to 1 below zero too: x = -0.25 lies in
    // cell -1 at fraction 0.75.
    const float fx = std::floor(p.x);
    const float fy = std::floor(p.y);
    const float fz = std::floor(p.z);
    const auto x = static_cast<int32_t>(fx);
    const auto y = static_cast<int32_t>(fy);
    const auto z = static_cast<int32_t>(fz);
    // The slope is zero at both ends, so neighbouring cells meet without a crease; 0.75 becomes
    // 0.84375.
    auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = smooth(p.x - fx);
    const float ty = smooth(p.y - fy);
    const float tz = smooth(p.z - fz);
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    // Blends the four corners of the cell in lattice layer k; the two layers around the point are
    // then blended along z.
    auto plane = [&](int32_t k) {
        return lerp(lerp(Hash(x, y, k, seed), Hash(x + 1, y, k, seed), tx),
                    lerp(Hash(x, y + 1, k, seed), Hash(x + 1, y + 1, k, seed), tx), ty);
    };
    return lerp(plane(z), plane(z + 1), tz);
}

// Alternates outer and inner corners at equal angles: 5 points give 10 corners, 36 degrees apart.
// `points` must be positive, which the caller checks.
std::vector<Vector2> StarOutline(int32_t points, float outer, float inner) {
    std::vector<Vector2> outline;
    for (int32_t k = 0; k < points * 2; ++k) {
        // From the top, clockwise; the builder takes either winding.
        const float angle = 0.5f * Mathf::PI - Mathf::PI * k / points;
        const float r = k % 2 == 0 ? outer : inner;
        outline.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return outline;
}

// Catmull-Rom through the points, `extra` more between each two; a repeated point splits the
// outline into runs that are rounded apart, so the edge between them stays sharp.
std::vector<Vector2> Rounded(const std::vector<Vector2>& points, int32_t extra) {
    if (extra <= 0 || points.empty()) return points;
    std::vector<Vector2> out;
    const size_t n = points.size();
    for (size_t start = 0;;) {
        // A run spans start to end inclusive and stops before a point equal to its predecessor.
        size_t end = start;
        while (end + 1 < n && !(points[end + 1] == points[end])) ++end;
        // Neighbours are clamped to the run, so its end points stand in for the missing ones and
        // no tangent is taken from across a sharp edge.
        auto at = [&](size_t i, int offset) {
            const long k = std::clamp(static_cast<long>(i) + offset, static_cast<long>(start), static_cast<long>(end));
            return points[static_cast<size_t>(k)];
        };
        for (size_t i = start; i < end; ++i) {
            const Vector2 p0 = at(i, -1);
            const Vector2 p1 = points[i];
            const Vector2 p2 = points[i + 1];
            const Vector2 p3 = at(i, 2);
            out.push_back(p1);
            for (int32_t k = 1; k <= extra; ++k) {
                // t stays strictly between 0 and 1, because the given points are pushed
                // themselves: with `extra` 2 it takes 1/3 and 2/3.
                const float t = static_cast<float>(k) / static_cast<float>(extra + 1);
                const Vector2 a = p1 * 2.0f;
                const Vector2 b = (p2 - p0) * t;
                const Vector2 c = (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (t * t);
                const Vector2 d = (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (t * t * t);
                out.push_back((a + b + c + d) * 0.5f);
            }
        }
        // The loop pushes only the start of each span, so the run's last point is added here; a
        // run of three points with `extra` 2 ends up with 2 * 3 + 1 = 7.
        out.push_back(points[end]);
        if (end + 1 >= n) break;
        // The next run starts on the repeat, so the point stays doubled: the sharp edge.
        start = end + 1;
    }
    return out;
}

// The part's shape in its own space; empty with `error` set when the part cannot be built.
Mesh BuildShape(const MeshPart& part, std::string& error) {
    Mesh shape;
    MeshBuilder builder(shape);
    const int32_t segments = part.segments;
    if (part.shape != "sphere" && part.shape != "mesh" && part.shape != "roundedBox" && segments < 3) {
        error = "segments: expected at least 3";
        return shape;
    }
    if (part.shape == "sphere") {
        // Checked before building because each level quadruples the triangles.
        if (part.subdivisions < 0 || part.subdivisions > kMaxSubdivisions) {
            error = "subdivisions: expected 0 to " + std::to_string(kMaxSubdivisions);
        } else {
            builder.AddSphere(part.radius, part.subdivisions);
        }
    } else if (part.shape == "lathe") {
        if (part.points.size() < 2) {
            error = "points: a lathe needs at least 2";
        } else {
            // Rounding keeps repeated points doubled, which is how the lathe recognises a sharp
            // edge.
            builder.AddLathe(Rounded(part.points, part.smooth), segments);
        }
    } else if (part.shape == "extrude") {
        const std::vector<Vector2> outline =
            part.starPoints > 0 ? StarOutline(part.starPoints, part.radius, part.innerRadius) : part.points;
        // This also refuses a star with `starPoints` 1, whose outline has only two corners.
        if (outline.size() < 3) {
            error = "points: an extrusion needs at least 3, or starPoints";
        } else {
            builder.AddExtrude(outline, part.depth);
        }
    } else if (part.shape == "roundedBox") {
        builder.AddRoundedBox(part.size, part.radius, std::max(part.segments, 0));
    } else if (part.shape == "capsule") {
        builder.AddCapsule(part.radius, part.height, segments, std::max(part.rings, 1));
    } else if (part.shape == "torus") {
        builder.AddTorus(part.radius, part.tube, segments, std::max(part.rings, 3));
    } else if (part.shape == "mesh") {
        // The asset is copied into the temporary shape, so the later noise and colour steps leave
        // the source mesh alone.
        if (const Mesh* source = part.mesh.get()) {
            builder.Append(*source, Matrix4x4::identity(), Color::white());
        } else {
            error = "mesh: expected a mesh asset";
        }
    } else {
        error = "shape: unknown shape \"" + part.shape + "\"";
    }
    return shape;
}

void ApplyNoise(Mesh& shape, const MeshPart& part) {
    for (Vector3& p : shape.positions) {
        // The noise lies in -1 to 1, so a vertex moves by at most the size of `noise`: a sphere of
        // radius 0.5 with noise 0.1 stays between 0.4 and 0.6 from its centre.
        const float bump = ValueNoise(p * part.noiseScale, part.seed) * part.noise;
        // The push runs along the line from the shape's own origin, not along the normal, so
        // vertices sharing a position but not a normal move together.
        p += p.normalized() * bump;
    }
    // The normals the shape was built with no longer match the displaced surface.
    shape.RecalculateNormals();
}

// Replaces all colours with one per vertex, which MakeFlat relies on. Heights are measured in the
// part's own space, so the blend turns with the part when it is placed.
void ApplyGradient(Mesh& shape, const MeshPart& part) {
    shape.colors.assign(shape.positions.size(), part.color);
    if (part.colorBottom == Color::clear() || shape.positions.empty()) return;
    float low = shape.positions[0].y;
    float high = low;
    for (const Vector3& p : shape.positions) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // The lower limit avoids dividing by zero for a shape with no height, whose vertices then all
    // take `colorBottom`.
    const float span = std::max(high - low, 1e-6f);
    for (size_t i = 0; i < shape.positions.size(); ++i) {
        // With heights from -0.5 to 0.5, a vertex at 0.25 is blended 0.75 of the way from
        // `colorBottom` to `color`.
        shape.colors[i] = Color::Lerp(part.colorBottom, part.color, (shape.positions[i].y - low) / span);
    }
}

// Every triangle gets corners of its own, with the triangle's normal.
void MakeFlat(Mesh& shape) {
    Mesh flat;
    // Indices left over after the last whole triangle are dropped.
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const int32_t a = shape.indices[i];
        const int32_t b = shape.indices[i + 1];
        const int32_t c = shape.indices[i + 2];
        const Vector3 normal = Vector3::Cross(shape.positions[b] - shape.positions[a], shape.positions[c] - shape.positions[a]).normalized();
        for (const int32_t corner : {a, b, c}) {
            flat.indices.push_back(static_cast<int32_t>(flat.positions.size()));
            flat.positions.push_back(shape.positions[corner]);
            flat.normals.push_back(normal);
            // A mesh may carry fewer texture coordinates than positions; such corners get zero.
            flat.uvs.push_back(corner < static_cast<int32_t>(shape.uvs.size()) ? shape.uvs[corner] : Vector2::zero());
            flat.colors.push_back(shape.colors[corner]);
        }
    }
    // Only the geometry arrays are replaced, so the mesh's other members keep their values.
    shape.positions = std::move(flat.positions);
    shape.normals = std::move(flat.normals);
    shape.uvs = std::move(flat.uvs);
    shape.colors = std::move(flat.colors);
    shape.indices = std::move(flat.indices);
}

}  // namespace

// Appends to whatever geometry the mesh already holds. A failed part is skipped before anything of
// it is added.
std::vector<std::string> MeshRecipe::Build() {
    std::vector<std::string> problems;
    MeshBuilder builder(*this);
    for (size_t i = 0; i < parts.size(); ++i) {
        const MeshPart& part = parts[i];
        const std::string where = "parts[" + std::to_string(i) + "]: ";
        // The count also divides the full turn below, so it must not be zero.
        if (part.copies < 1) {
            problems.push_back(where + "copies: expected at least 1");
            continue;
        }
        std::string error;
        Mesh shape = BuildShape(part, error);
        if (!error.empty()) {
            problems.push_back(where + error);
            continue;
        }
        // Done before colouring so that the gradient's lowest and highest points are those of the
        // displaced surface.
        if (part.noise != 0) ApplyNoise(shape, part);
        // The part's own colours (an OBJ's) are kept under its tint.
        const std::vector<Color> own = shape.colors;
        ApplyGradient(shape, part);
        for (size_t v = 0; v < own.size() && v < shape.colors.size(); ++v) shape.colors[v] = shape.colors[v] * own[v];
        // Comes after colouring, since each new corner copies the finished colour of its old
        // vertex.
        if (part.flat) MakeFlat(shape);

        const Matrix4x4 placed = Matrix4x4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale);
        for (int32_t copy = 0; copy < part.copies; ++copy) {
            // The turn applies after the part's own placement, so copies circle the model's y axis
            // at the part's distance: 4 copies stand at 0, 90, 180 and 270 degrees.
            const Matrix4x4 turned = Matrix4x4::Rotate(Quaternion::Euler(0, 360.0f * copy / part.copies, 0)) * placed;
            builder.Append(shape, turned, Color::white());
            // Mirroring comes last, across the model's x = 0 plane, so 3 copies become 6 pieces.
            if (part.mirrorX) builder.Append(shape, Matrix4x4::Scale({-1, 1, 1}) * turned, Color::white());
        }
    }
    return problems;
}

// The geometry is built before the base class runs its own load step, and reported problems do not
// stop the load.
void MeshRecipe::OnLoaded() {
    for (const std::string& problem : Build()) ReportAssetError(*this, problem);
    Mesh::OnLoaded();
}

}  // namespace engine
