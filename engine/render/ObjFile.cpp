/*
 * Parses OBJ text into a Mesh in a single pass and registers that parser as the loader for .obj
 * files. The v, vt and vn lines fill lists, and each f line looks its corners up in them, adding a
 * mesh vertex for each new combination and triangles to the index list. Corners are resolved as
 * they are read, so a face can only refer to entries above it. A failure returns null with `error`
 * set and drops the half-built mesh.
 */
#include "engine/render/ObjFile.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

// The constant exists for its initialiser's side effect: the loader is registered during static
// initialisation.
const bool registered = [] {
    AssetDatabase::RegisterFileLoader(".obj", [](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
        // Binary mode can leave a \r at the end of a line; the >> reads in ReadObj skip it as
        // white space.
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot be read";
            return nullptr;
        }
        std::stringstream text;
        text << in.rdbuf();
        return ReadObj(text.str(), error);
    });
    return true;
}();

// A 1-based index of a list of `count`, or negative counting back from its end; -1 when out of range.
int ResolveIndex(long index, size_t count) {
    // With a count of 5, index 1 gives 0 and -1 gives 4. Index 6 gives 5 and index 0 gives the
    // count itself, so both are out of range.
    const long resolved = index > 0 ? index - 1 : static_cast<long>(count) + index;
    return resolved >= 0 && resolved < static_cast<long>(count) ? static_cast<int>(resolved) : -1;
}

}  // namespace

std::unique_ptr<Mesh> ReadObj(const std::string& text, std::string& error) {
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;
    bool anyColor = false;
    bool allNormals = true;
    auto mesh = std::make_unique<Mesh>();
    // One vertex per distinct corner (position, uv, normal).
    std::map<std::tuple<int, int, int>, int32_t> corners;

    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return nullptr;
        };
        // Cut before the keyword is read, so a line holding only a comment counts as blank.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream in(line);
        std::string keyword;
        if (!(in >> keyword)) continue;
        if (keyword == "v") {
            Vector3 p;
            if (!(in >> p.x >> p.y >> p.z)) return fail("expected three numbers after \"v\"");
            Color c = Color::white();
            // A fourth number starts a colour, which makes the other two required. A line that
            // ends after the position keeps white, so `colors` stays parallel to `positions`.
            if (in >> c.r) {
                if (!(in >> c.g >> c.b)) return fail("expected a colour of three numbers after the position");
                anyColor = true;
            }
            positions.push_back({p.x, p.y, -p.z});
            colors.push_back(c);
        } else if (keyword == "vt") {
            Vector2 uv;
            if (!(in >> uv.x >> uv.y)) return fail("expected two numbers after \"vt\"");
            uvs.push_back(uv);
        } else if (keyword == "vn") {
            Vector3 n;
            if (!(in >> n.x >> n.y >> n.z)) return fail("expected three numbers after \"vn\"");
            // Mirrored like the positions, so normals still fit the surface.
            normals.push_back(Vector3{n.x, n.y, -n.z}.normalized());
        } else if (keyword == "f") {
            std::vector<int32_t> face;
            std::string corner;
            while (in >> corner) {
                long v = 0;
                // 0 stands for a part that was not given, since real indices start at 1 or count
                // back from -1.
                long vt = 0;
                long vn = 0;
                char slash = 0;
                std::istringstream parts(corner);
                if (!(parts >> v)) return fail("bad face corner \"" + corner + "\"");
                if (parts >> slash) {
                    // In "7//3" the peek sees the second slash and leaves vt at 0; in "7/2/3" vt
                    // is read first. The next line takes the second slash and then demands a
                    // number, while "7/2" simply ends there.
                    if (parts.peek() != '/' && !(parts >> vt)) return fail("bad face corner \"" + corner + "\"");
                    if (parts >> slash && !(parts >> vn)) return fail("bad face corner \"" + corner + "\"");
                }
                const int position = ResolveIndex(v, positions.size());
                const int uv = vt ? ResolveIndex(vt, uvs.size()) : -1;
                const int normal = vn ? ResolveIndex(vn, normals.size()) : -1;
                // uv and normal are -1 both when absent and when out of range; the raw vt and vn
                // tell the two apart.
                if (position < 0 || (vt && uv < 0) || (vn && normal < 0)) {
                    return fail("face corner \"" + corner + "\" points past the list it indexes");
                }
                allNormals = allNormals && normal >= 0;
                // The size is read before the push_backs, so it is the number of the vertex about
                // to be added. 1/1/1 used twice gives one vertex; 1/1/1 and 1/2/1 give two at the
                // same position.
                auto [it, added] = corners.try_emplace({position, uv, normal}, static_cast<int32_t>(mesh->positions.size()));
                if (added) {
                    mesh->positions.push_back(positions[position]);
                    mesh->colors.push_back(colors[position]);
                    mesh->uvs.push_back(uv >= 0 ? uvs[uv] : Vector2::zero());
                    // The up vector is a placeholder that keeps the arrays equally long; a single
                    // one makes the whole mesh recalculate its normals below.
                    mesh->normals.push_back(normal >= 0 ? normals[normal] : Vector3::up());
                }
                face.push_back(it->second);
            }
            if (face.size() < 3) return fail("a face needs at least three corners");
            // A fan. The mirror would turn the fronts inside: the corners run the other way.
            for (size_t k = 1; k + 1 < face.size(); ++k) {
                // Corners 0 1 2 3 give the triangles 0 2 1 and 0 3 2.
                mesh->indices.insert(mesh->indices.end(), {face[0], face[k + 1], face[k]});
            }
        } else if (keyword != "o" && keyword != "g" && keyword != "s" && keyword != "mtllib" && keyword != "usemtl") {
            return fail("unknown statement \"" + keyword + "\"");
        }
    }
    // An accepted face adds at least one triangle, so an empty list means the text had no faces.
    if (mesh->indices.empty()) {
        error = "no faces";
        return nullptr;
    }
    if (!anyColor) mesh->colors.clear();
    // Left until after the loop, when the triangles are complete; it also replaces normals the
    // file did give.
    if (!allNormals) mesh->RecalculateNormals();
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
