#pragma once
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

// Wavefront OBJ text, the plain model format every modelling tool writes: "v x y z" (optionally
// followed by "r g b", the common vertex-colour extension), "vt u v", "vn x y z" and "f" faces of
// three or more corners ("v", "v/vt", "v//vn", "v/vt/vn", negative indices counting back). Groups,
// objects, smoothing and materials are ignored. The file is right-handed with counter-clockwise
// front faces, as the tools write it; z is mirrored into our left-handed space and each face's
// corners are reversed, so what faced out still does. Files under assets/ load as meshes ("@models/Leaf").
// Null with `error` ("line 12: ...") when the text is not a usable model.
std::unique_ptr<Mesh> ReadObj(const std::string& text, std::string& error);

}  // namespace engine
