#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"

namespace engine {

// One piece of a built model: a shape, where it sits and its colour.
//   shape   "sphere" (radius, subdivisions), "lathe" (points: distance from the axis and height,
//           bottom to top; segments; `smooth` rounds the outline with that many points added
//           between two given ones, a point given twice staying a sharp edge), "extrude" (points of an outline in xy, or a star of
//           `starPoints` between `radius` and `innerRadius`; depth), "roundedBox" (size, radius,
//           segments), "capsule" (radius, height, segments, rings), "torus" (radius, tube, segments,
//           rings), "mesh" (another mesh asset, such as an OBJ file)
//   placement  scale, then rotation (Euler degrees), then position; then `copies` turned evenly
//           about y, each also mirrored in x with `mirrorX`
//   surface  `color`, blending from `colorBottom` at the shape's lowest point when that is not
//           clear; `noise` pushes the surface in and out by up to that much (`noiseScale` bumps per
//           unit, `seed`); `flat` shades every triangle flat, for a cut, low-poly look
struct MeshPart {
    GOBBLER_FIELDS(shape, radius, innerRadius, height, tube, size, depth, points, smooth, starPoints, segments, rings,
                   subdivisions, mesh, position, rotation, scale, copies, mirrorX, color, colorBottom, noise,
                   noiseScale, seed, flat)
    std::string shape = "sphere";
    float radius = 0.5f;
    float innerRadius = 0.25f;
    float height = 1;
    float tube = 0.15f;
    Vector3 size = Vector3::one();
    float depth = 0.2f;
    std::vector<Vector2> points;
    int32_t smooth = 0;
    int32_t starPoints = 0;
    int32_t segments = 16;
    int32_t rings = 6;
    int32_t subdivisions = 2;
    Ref<Mesh> mesh;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale = Vector3::one();
    int32_t copies = 1;
    bool mirrorX = false;
    Color color = Color::white();
    Color colorBottom = Color::clear();
    float noise = 0;
    float noiseScale = 3;
    int32_t seed = 0;
    bool flat = false;
};

// A mesh built at load time from parts, so art is data rather than code:
//   {"type": "MeshRecipe", "parts": [{"shape": "sphere", "radius": 0.5, "color": "#ff4040"}, ...]}
// Prefabs name it like any mesh ("mesh": "@models/Apple"). Parts that cannot be built are left
// out with an error naming them.
class MeshRecipe : public Mesh {
    GOBBLER_OBJECT(MeshRecipe, Mesh, parts)
public:
    std::vector<MeshPart> parts;

    // Builds the parts into the mesh; the reasons for the parts left out, one line each.
    std::vector<std::string> Build();
    void OnLoaded() override;
};

}  // namespace engine
