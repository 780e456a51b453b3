/*
 * Generates shapes into one growing mesh, each call adding its vertices and triangles after those
 * already there. Every shape notes the index of its first new vertex and offsets its triangles by
 * it, so several calls combine into one mesh. Capsules and tori are only profiles handed to
 * AddLathe, which spins them round the y axis; the other shapes lay out their own vertices. All
 * keep front faces clockwise as seen from outside, and vertices are repeated wherever normals or
 * texture coordinates must break.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// The z of the 3D cross product: positive when b lies counter-clockwise from a, zero when they are
// parallel.
float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// The shoelace formula: positive for a counter-clockwise polygon, negative for a clockwise one.
// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vector2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area * 0.5f;
}

// On an edge counts as inside: a reflex corner lying on a would-be diagonal blocks that cut.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 && Cross2(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise polygon: triangles of indices into it, counter-clockwise too.
std::vector<std::array<int32_t, 3>> Triangulate(const std::vector<Vector2>& polygon) {
    // `left` holds the corners not yet cut off, as indices into the polygon. Each round removes
    // one corner and emits one triangle, so n corners give n - 2 triangles: a pentagon takes two
    // cuts and leaves the third.
    std::vector<int32_t> left(polygon.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int32_t>(i);
    std::vector<std::array<int32_t, 3>> triangles;
    while (left.size() > 3) {
        const size_t n = left.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            const Vector2 a = polygon[left[(i + n - 1) % n]];
            const Vector2 b = polygon[left[i]];
            const Vector2 c = polygon[left[(i + 1) % n]];
            // A reflex corner turns right and a straight one not at all; neither can be the tip of
            // an ear.
            if (Cross2(b - a, c - b) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
                // A corner is an ear only if no other remaining corner lies in its triangle;
                // otherwise the cut would run outside the polygon.
                empty = !InsideTriangle(polygon[left[k]], a, b, c);
            }
            if (empty) ear = i;
        }
        // A polygon that crosses itself has no ear left: cut anyway so the loop ends.
        if (ear == n) ear = 0;
        triangles.push_back({left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

// Where a rounded box samples one axis of half size `half`: the far side's rounding, the flat
// middle, the near side's rounding; evenly spaced angles on the roundings.
std::vector<float> RoundedBoxSamples(float half, float radius, int segments) {
    if (radius <= 0 || segments <= 0) return {-half, half};
    const float inner = half - radius;
    std::vector<float> positive;
    for (int k = 0; k <= segments; ++k) {
        // The tangent makes the angles even. Seen from the rounding's centre, a cube face is
        // `radius` away, so an offset of radius * tan(angle) lies at that angle. It stops at 45
        // degrees, where the neighbouring face takes over. With half 2, radius 1 and 2 segments
        // the values are 1, 1.414 and 2, mirrored to the negative side.
        positive.push_back(inner + radius * std::tan(0.25f * Mathf::PI * k / segments));
    }
    std::vector<float> samples;
    for (auto it = positive.rbegin(); it != positive.rend(); ++it) samples.push_back(-*it);
    // A side that is all rounding has no flat middle: its two middle samples meet at 0.
    const size_t first = inner > 1e-6f ? 0 : 1;
    samples.insert(samples.end(), positive.begin() + static_cast<std::ptrdiff_t>(first), positive.end());
    return samples;
}

}  // namespace

int32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(uv);
    // Colours stay absent until something needs them; once present, they must keep one entry per
    // position.
    if (!mesh_.colors.empty()) mesh_.colors.push_back(Color::white());
    return static_cast<int32_t>(mesh_.positions.size() - 1);
}

// `right` and `up` are the full edges of the rectangle, not half sizes, and the front faces the
// side from which they point right and up: x and y give a normal of -z. Both cell counts must be
// at least 1, as they are divisors. A grid of 2 by 1 cells makes 6 vertices and 4 triangles.
void MeshBuilder::AddGrid(Vector3 center, Vector3 right, Vector3 up, int cellsAcross, int cellsUp) {
    const Vector3 normal = -Vector3::Cross(right, up).normalized();
    const Vector3 corner = center - right * 0.5f - up * 0.5f;
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    for (int j = 0; j <= cellsUp; ++j) {
        for (int i = 0; i <= cellsAcross; ++i) {
            const float u = static_cast<float>(i) / cellsAcross;
            const float v = static_cast<float>(j) / cellsUp;
            AddVertex(corner + right * u + up * v, normal, {u, v});
        }
    }
    const int32_t row = cellsAcross + 1;
    for (int j = 0; j < cellsUp; ++j) {
        for (int i = 0; i < cellsAcross; ++i) {
            const int32_t bottomLeft = first + j * row + i;
            const int32_t topLeft = bottomLeft + row;
            AddTriangle(bottomLeft, topLeft, topLeft + 1);
            AddTriangle(bottomLeft, topLeft + 1, bottomLeft + 1);
        }
    }
}

// Spins the profile round the y axis, one ring of vertices per point. The points must run up the
// outside, bottom to top, for the triangles to face outward. It takes at least two points and one
// segment, since both counts are used as divisors.
void MeshBuilder::AddLathe(const std::vector<ProfilePoint>& profile, int segments) {
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    const int rings = static_cast<int>(profile.size());
    for (int ring = 0; ring < rings; ++ring) {
        const ProfilePoint& p = profile[ring];
        for (int s = 0; s <= segments; ++s) {
            // The seam repeats its first column so the texture wraps once around.
            const float angle = 2.0f * Mathf::PI * s / segments;
            const float c = std::cos(angle);
            const float sn = std::sin(angle);
            // v follows the point's place in the profile, not the length along it, so unevenly
            // spaced points stretch the texture.
            AddVertex({p.radius * c, p.height, p.radius * sn}, Vector3{p.normalOut * c, p.normalUp, p.normalOut * sn}.normalized(),
                      {static_cast<float>(s) / segments, static_cast<float>(ring) / (rings - 1)});
        }
    }
    // One more than the segments because of the repeated seam: 8 segments make 9 vertices per
    // ring.
    const int32_t column = segments + 1;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        const ProfilePoint& lower = profile[ring];
        const ProfilePoint& upper = profile[ring + 1];
        // A repeated point (a sharp edge) spans no surface.
        if (lower.radius == upper.radius && lower.height == upper.height) continue;
        for (int s = 0; s < segments; ++s) {
            const int32_t a = first + ring * column + s;  // lower, this side
            const int32_t b = a + column;                 // upper, this side
            // Skip triangles that collapse on the axis (poles, the cone's tip).
            if (upper.radius > 0) AddTriangle(a, b, b + 1);
            if (lower.radius > 0) AddTriangle(a, b + 1, a + 1);
        }
    }
}

// Works out a normal for each outline point from its neighbours, then hands over to the profile
// version. Repeating a point makes a sharp edge: in (0,0), (1,0), (1,0), (1,2) the first copy of
// (1,0) sees only the base and gets a normal pointing down, the second sees only the wall and gets
// one pointing outward.
void MeshBuilder::AddLathe(const std::vector<Vector2>& outline, int segments) {
    std::vector<ProfilePoint> profile;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = outline[i];
        // Neighbours that repeat this point end the smooth run: the tangent is one-sided there.
        const Vector2 before = i > 0 && !(outline[i - 1] == p) ? outline[i - 1] : p;
        const Vector2 after = i + 1 < n && !(outline[i + 1] == p) ? outline[i + 1] : p;
        const Vector2 tangent = after - before;
        // Going up the outside, the outside is on the right.
        Vector2 normal = Vector2{tangent.y, -tangent.x}.normalized();
        // On the axis the surface is flat across, whichever way the outline leaves it.
        if (p.x <= 0) normal = {0, tangent.x > 0 ? -1.0f : 1.0f};
        // Radii below zero are pulled onto the axis, where the lathe's `> 0` tests drop the
        // collapsed triangles.
        profile.push_back({std::max(p.x, 0.0f), p.y, normal.x, normal.y});
    }
    AddLathe(profile, segments);
}

// Builds a fan round a centre vertex. It shares no vertices with any wall that meets its rim, so
// the edge between them stays sharp.
void MeshBuilder::AddDisc(float radius, float height, bool facingUp, int segments) {
    const Vector3 normal = facingUp ? Vector3::up() : Vector3::down();
    const int32_t centre = AddVertex({0, height, 0}, normal, {0.5f, 0.5f});
    // The rim's first point is repeated at the end, so the last triangle can use rim + 1 without
    // wrapping back.
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * Mathf::PI * s / segments;
        const float c = std::cos(angle);
        const float sn = std::sin(angle);
        AddVertex({radius * c, height, radius * sn}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * sn});
    }
    for (int s = 0; s < segments; ++s) {
        const int32_t rim = centre + 1 + s;
        // Going round by increasing angle faces down; the upper disc runs the other way.
        if (facingUp) {
            AddTriangle(centre, rim + 1, rim);
        } else {
            AddTriangle(centre, rim, rim + 1);
        }
    }
}

// Starts from the 20 faces of an icosahedron and splits each into four per level, pushing new
// points out to the unit sphere. Two subdivisions give 320 triangles on 162 vertices. The radius
// is applied only when the vertices are added, so the unit points serve as normals too.
void MeshBuilder::AddSphere(float radius, int subdivisions) {
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vector3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3& p : points) p = p.normalized();
    std::vector<std::array<int32_t, 3>> faces = {
        {0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
    };
    for (int level = 0; level < subdivisions; ++level) {
        // Remembers the midpoint of each edge for this level. Two faces share every edge, and
        // without the map each would add its own copy of the point.
        std::map<std::pair<int32_t, int32_t>, int32_t> middles;
        auto middle = [&](int32_t a, int32_t b) {
            // Ordering the pair makes edge (a, b) and edge (b, a) the same key, as neighbouring
            // faces walk their shared edge in opposite directions.
            const auto key = std::minmax(a, b);
            auto [it, added] = middles.try_emplace(key, static_cast<int32_t>(points.size()));
            if (added) points.push_back((points[a] + points[b]).normalized());
            return it->second;
        };
        std::vector<std::array<int32_t, 3>> split;
        for (const auto& [a, b, c] : faces) {
            const int32_t ab = middle(a, b);
            const int32_t bc = middle(b, c);
            const int32_t ca = middle(c, a);
            // Three triangles at the corners and one in the middle, all wound like the face they
            // replace.
            split.insert(split.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
        }
        faces = std::move(split);
    }
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    for (const Vector3& p : points) {
        // Longitude gives u and latitude gives v, both 0 to 1. Rounding can push a unit vector's y
        // slightly past 1, where asin would return NaN, hence the clamp.
        const Vector2 uv{0.5f + std::atan2(p.z, p.x) / (2.0f * Mathf::PI), 0.5f + std::asin(std::clamp(p.y, -1.0f, 1.0f)) / Mathf::PI};
        AddVertex(p * radius, p, uv);
    }
    for (const auto& [a, b, c] : faces) {
        // Whatever order the table lists them in, the front faces outward.
        const Vector3 face = Vector3::Cross(points[b] - points[a], points[c] - points[a]);
        // The three points' sum points away from the centre, so a positive dot product means the
        // winding already faces outward.
        if (Vector3::Dot(face, points[a] + points[b] + points[c]) > 0) {
            AddTriangle(first + a, first + b, first + c);
        } else {
            AddTriangle(first + a, first + c, first + b);
        }
    }
}

// Appends steps + 1 points, both ends included. Angles start at the outward direction and grow
// upwards: -90 is the bottom, 0 the equator and 90 the top.
void MeshBuilder::AppendArc(std::vector<ProfilePoint>& profile, float centreHeight, float radius, float fromDeg, float toDeg,
                            int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = (fromDeg + (toDeg - fromDeg) * i / steps) * Mathf::Deg2Rad;
        const float out = std::cos(angle);
        const float up = std::sin(angle);
        // The cosine of 90 degrees is not exactly 0 in floating point. Snapping tiny radii to 0
        // lets AddLathe recognise the pole and leave out its collapsed triangles.
        profile.push_back({std::fabs(radius * out) < 1e-6f ? 0.0f : radius * out, centreHeight + radius * up, out, up});
    }
}

// `height` is the full height, caps included: with radius 0.5 and height 2 the caps are centred at
// -0.5 and 0.5. The wall needs no points of its own, because the lathe joins the last ring of the
// lower arc to the first of the upper one.
void MeshBuilder::AddCapsule(float radius, float height, int segments, int rings) {
    // A height below twice the radius gives 0, so the result is a plain sphere. The two equator
    // rings then coincide and the lathe skips the strip between them.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    AppendArc(profile, -half, radius, -90, 0, rings);
    AppendArc(profile, half, radius, 0, 90, rings);
    AddLathe(profile, segments);
}

void MeshBuilder::AddTorus(float ringRadius, float tubeRadius, int segments, int sides) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= sides; ++i) {
        // Runs from -180 to 180 degrees, starting at the inner side and passing the bottom, the
        // outside and the top. That direction rises along the outside, as the lathe's winding
        // requires, and the last point closes the tube on the first.
        const float angle = Mathf::PI * (-1.0f + 2.0f * i / sides);
        profile.push_back({ringRadius + tubeRadius * std::cos(angle), tubeRadius * std::sin(angle), std::cos(angle), std::sin(angle)});
    }
    AddLathe(profile, segments);
}

// Samples each face of a sharp box, then moves every sample onto the rounded surface. Each face
// has its own vertices; with a radius, neighbouring faces meet in the middle of the rounding with
// equal positions and normals, so no edge shows.
void MeshBuilder::AddRoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 half = size * 0.5f;
    // A radius above half the shortest side would turn the inner box inside out and break the
    // clamp against it below.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const Vector3 inner = half - Vector3::one() * radius;
    struct Face {
        Vector3 normal, right, up;
    };
    // The cube's faces, each seen from outside with `right` and `up` as its axes.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    auto along = [](Vector3 axis, Vector3 v) { return std::fabs(Vector3::Dot(axis, v)); };
    for (const Face& f : faces) {
        const std::vector<float> across = RoundedBoxSamples(along(f.right, half), radius, segments);
        const std::vector<float> up = RoundedBoxSamples(along(f.up, half), radius, segments);
        const int32_t first = static_cast<int32_t>(mesh_.positions.size());
        for (size_t j = 0; j < up.size(); ++j) {
            for (size_t i = 0; i < across.size(); ++i) {
                const Vector3 onCube = f.normal * along(f.normal, half) + f.right * across[i] + f.up * up[j];
                // The nearest point of the inner box. A sample over the flat part differs from it
                // only along the face normal and stays where it was; near an edge or corner the
                // difference slants, and the sample is drawn in to `radius` from the core.
                const Vector3 core = Vector3::Min(Vector3::Max(onCube, -inner), inner);
                const Vector3 normal = radius > 0 ? (onCube - core).normalized() : f.normal;
                // Counted by sample rather than by distance, so the narrow rounded strips take as
                // large a share of the texture as the flat middle.
                const Vector2 uv{static_cast<float>(i) / (across.size() - 1), static_cast<float>(j) / (up.size() - 1)};
                AddVertex(radius > 0 ? core + normal * radius : onCube, normal, uv);
            }
        }
        const auto row = static_cast<int32_t>(across.size());
        for (int32_t j = 0; j + 1 < static_cast<int32_t>(up.size()); ++j) {
            for (int32_t i = 0; i + 1 < row; ++i) {
                const int32_t bottomLeft = first + j * row + i;
                const int32_t topLeft = bottomLeft + row;
                AddTriangle(bottomLeft, topLeft, topLeft + 1);
                AddTriangle(bottomLeft, topLeft + 1, bottomLeft + 1);
            }
        }
    }
}

// Turns a flat outline in xy into a solid centred on z = 0. The outline may be concave and run
// either way round; its last point joins the first by itself, so the first need not be repeated.
// Fewer than three points add nothing.
void MeshBuilder::AddExtrude(const std::vector<Vector2>& outline, float depth) {
    if (outline.size() < 3) return;
    std::vector<Vector2> polygon = outline;
    // Triangulate, the wall normals and the cap winding all assume counter-clockwise order.
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    const float near = -depth * 0.5f;
    const float far = depth * 0.5f;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % n];
        const Vector2 edge = b - a;
        // Counter-clockwise, the outside of an edge is on its right.
        const Vector3 normal = Vector3{edge.y, -edge.x, 0}.normalized();
        // Each wall has four vertices of its own, so its normal is flat and every corner of the
        // outline stays sharp.
        const int32_t v0 = AddVertex({a.x, a.y, near}, normal, {0, 0});
        const int32_t v1 = AddVertex({b.x, b.y, near}, normal, {1, 0});
        const int32_t v2 = AddVertex({b.x, b.y, far}, normal, {1, 1});
        const int32_t v3 = AddVertex({a.x, a.y, far}, normal, {0, 1});
        AddTriangle(v0, v1, v2);
        AddTriangle(v0, v2, v3);
    }
    const std::vector<std::array<int32_t, 3>> triangles = Triangulate(polygon);
    for (const float z : {near, far}) {
        const bool facingBack = z > 0;
        const int32_t first = static_cast<int32_t>(mesh_.positions.size());
        // The caps need their own copy of the outline because their normals point along z. Their
        // texture coordinates are the outline's own coordinates and can leave the 0 to 1 range.
        for (const Vector2& p : polygon) AddVertex({p.x, p.y, z}, facingBack ? Vector3::forward() : Vector3::back(), p);
        // Counter-clockwise in xy faces +z; the near cap runs the other way.
        for (const auto& [a, b, c] : triangles) {
            if (facingBack) {
                AddTriangle(first + a, first + b, first + c);
            } else {
                AddTriangle(first + a, first + c, first + b);
            }
        }
    }
}

// Copies a transformed mesh onto the end of this one, multiplying its colours by `tint`. Source
// arrays that are too short are filled with defaults: an upward normal, zero texture coordinates
// and white.
void MeshBuilder::Append(const Mesh& source, const Matrix4x4& transform, Color tint) {
    // Normals need the inverse transpose to stay perpendicular under uneven scale. Stretching x by
    // 2 turns a slope along (1, -1) into (2, -1), and its normal (1, 1) becomes (0.5, 1), still at
    // a right angle to it.
    const Matrix4x4 normalMatrix = transform.inverse().transpose();
    const Vector3 x = transform.MultiplyVector(Vector3::right());
    const Vector3 y = transform.MultiplyVector(Vector3::up());
    const Vector3 z = transform.MultiplyVector(Vector3::forward());
    // This is the determinant of the transform's 3x3 part, negative when it mirrors: a scale of
    // (-1, 1, 1) gives -1, while mirroring two axes is a rotation and gives +1.
    const bool mirrors = Vector3::Dot(x, Vector3::Cross(y, z)) < 0;
    // Arrays the destination lacks so far are filled in, so they keep one entry per position.
    mesh_.uvs.resize(mesh_.positions.size());
    mesh_.colors.resize(mesh_.positions.size(), Color::white());
    // Taken before the copying starts, since the source's indices count from its own first vertex.
    const int32_t first = static_cast<int32_t>(mesh_.positions.size());
    for (size_t i = 0; i < source.positions.size(); ++i) {
        const Vector3 normal = i < source.normals.size() ? source.normals[i] : Vector3::up();
        mesh_.positions.push_back(transform.MultiplyPoint3x4(source.positions[i]));
        mesh_.normals.push_back(normalMatrix.MultiplyVector(normal).normalized());
        mesh_.uvs.push_back(i < source.uvs.size() ? source.uvs[i] : Vector2::zero());
        const Color own = i < source.colors.size() ? source.colors[i] : Color::white();
        mesh_.colors.push_back(own * tint);
    }
    for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
        const int32_t a = first + source.indices[i];
        const int32_t b = first + source.indices[i + 1];
        const int32_t c = first + source.indices[i + 2];
        // A mirror turns the winding inside out; swapping two corners turns it back.
        if (mirrors) {
            AddTriangle(a, c, b);
        } else {
            AddTriangle(a, b, c);
        }
    }
}

}  // namespace engine
