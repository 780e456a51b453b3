// Renders the picture of every skin colour and weapon from its real model, off-screen, and writes
// them where the skins and weapons name them:
//   bake_thumbnails                        assets/textures/thumbs/<Skin><rank>.png, <Weapon>.png
//   bake_thumbnails --sheet OUT.png PREFAB...   any prefabs from the front and the back, to look at models
// Run it after changing a model and commit the pictures; the game only loads them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/creature/Eater.h"
#include "game/meta/MetaDef.h"
#include "game/target/WeaponDef.h"

namespace {

using namespace engine;

constexpr int kThumbSize = 160;       // pixels of a written picture
constexpr int kSheetCell = 360;       // pixels of a model on a contact sheet
constexpr int kSupersample = 2;       // rendered this many times larger, for smooth edges
constexpr float kSpacing = 100;       // between two models, so no camera sees another's
constexpr float kFieldOfView = 28;

// One picture: a model turned to face the camera, a colour variant for a skin.
struct Shot {
    std::string file;  // without folder and extension
    const GameObject* prefab = nullptr;
    int32_t rank = -1;  // colour variant of a skin; -1 for other models
    float turn = 180;   // degrees about y: creatures look down +z, the camera down +z too
    float tilt = 0;     // degrees about x, after the turn
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

Picture ReadPng(const std::string& path) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return {};
    p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
    stbi_image_free(data);
    return p;
}

// The world's boxes of every renderer under `root`, joined.
Bounds RenderedBounds(const GameObject& root) {
    bool any = false;
    Vector3 low;
    Vector3 high;
    for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!r->drawnMesh()) continue;
        const Bounds b = r->bounds();
        low = any ? Vector3::Min(low, b.min()) : b.min();
        high = any ? Vector3::Max(high, b.max()) : b.max();
        any = true;
    }
    return Bounds::FromMinMax(low, high);
}

// Lays the shots out in a grid of cells, one camera each, and frames every model in its cell.
class Studio {
public:
    Studio(const std::vector<Shot>& shots, int cell) : cell_(cell), columns_(static_cast<int>(std::ceil(std::sqrt(shots.size())))) {
        rows_ = (static_cast<int>(shots.size()) + columns_ - 1) / columns_;
        RenderSettings::Reset();
        RenderSettings::ambientLight = Color(0.5f, 0.52f, 0.62f);
        GameObject* sun = world_.CreateGameObject("Sun");
        sun->transform().localRotation = Quaternion::Euler(40, -30, 0);
        sun->AddComponent<Light>()->intensity = 0.95f;
        // Clears the whole picture first, so the seams between cells take the background too.
        auto* backdrop = world_.CreateGameObject("Backdrop")->AddComponent<Camera>();
        backdrop->clearFlags = CameraClearFlags::SolidColor;
        backdrop->cullingMask = 0;
        backdrop->depth = -1;
        cameras_.push_back(backdrop);
        for (size_t i = 0; i < shots.size(); ++i) Place(shots[i], static_cast<int>(i));
    }

    // Renders on black and on white; the difference is each pixel's coverage.
    bool Render(const std::string& scratch, std::vector<uint8_t>& rgba) {
        const int width = columns_ * cell_ * kSupersample;
        const int height = rows_ * cell_ * kSupersample;
        Picture onBlack;
        Picture onWhite;
        for (Picture* target : {&onBlack, &onWhite}) {
            const Color background = target == &onBlack ? Color::black() : Color::white();
            for (Camera* camera : cameras_) camera->backgroundColor = background;
            if (!frontend::RenderToPng(world_, width, height, 2, scratch)) return false;
            *target = ReadPng(scratch);
            if (target->width != width || target->height != height) return false;
        }
        const int outWidth = columns_ * cell_;
        const int outHeight = rows_ * cell_;
        rgba.assign(static_cast<size_t>(outWidth) * outHeight * 4, 0);
        for (int y = 0; y < outHeight; ++y) {
            for (int x = 0; x < outWidth; ++x) {
                float colour[3] = {0, 0, 0};
                float coverage = 0;
                for (int sy = 0; sy < kSupersample; ++sy) {
                    for (int sx = 0; sx < kSupersample; ++sx) {
                        const size_t at = (static_cast<size_t>(y * kSupersample + sy) * width + x * kSupersample + sx) * 3;
                        float seen = 0;
                        for (int c = 0; c < 3; ++c) {
                            const float black = onBlack.rgb[at + c] / 255.0f;
                            colour[c] += black;  // the colour times its coverage
                            seen += 1 - (onWhite.rgb[at + c] / 255.0f - black);
                        }
                        coverage += std::clamp(seen / 3, 0.0f, 1.0f);
                    }
                }
                uint8_t* out = &rgba[(static_cast<size_t>(y) * outWidth + x) * 4];
                for (int c = 0; c < 3; ++c) {
                    out[c] = static_cast<uint8_t>(std::lround(255 * std::clamp(coverage > 0 ? colour[c] / coverage : 0.0f, 0.0f, 1.0f)));
                }
                out[3] = static_cast<uint8_t>(std::lround(255 * coverage / (kSupersample * kSupersample)));
            }
        }
        return true;
    }

    int cell() const { return cell_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }

private:
    void Place(const Shot& shot, int index) {
        GameObject* holder = world_.CreateGameObject(shot.file);
        holder->transform().localPosition = {kSpacing * static_cast<float>(index), 0, 0};
        holder->transform().localRotation = Quaternion::Euler(shot.tilt, shot.turn, 0);
        GameObject* model = world_.Instantiate(*shot.prefab, &holder->transform());
        model->transform().localPosition = Vector3::zero();
        model->transform().localRotation = Quaternion::identity();
        // A still picture: no clip moves a part between the two renders.
        for (Animator* animator : model->GetComponentsInChildren<Animator>(true)) animator->SetEnabled(false);
        if (shot.rank >= 0) {
            if (auto* eater = model->GetComponent<game::Eater>()) eater->SetVisualRank(shot.rank);
        }

        const Bounds box = RenderedBounds(*model);
        // Near enough that the box's wider side fills the square, its front a little nearer still.
        const float half = std::max({box.extents.x, box.extents.y, 0.01f}) * 1.1f;
        const float distance = half / std::tan(0.5f * kFieldOfView * Mathf::Deg2Rad) + box.extents.z * 0.5f;
        GameObject* eye = world_.CreateGameObject(shot.file + " camera");
        // A little from above, as the player sees the game.
        const Quaternion look = Quaternion::Euler(12, 0, 0);
        eye->transform().SetPositionAndRotation(box.center - look * Vector3::forward() * distance, look);
        auto* camera = eye->AddComponent<Camera>();
        camera->fieldOfView = kFieldOfView;
        camera->nearClipPlane = distance * 0.2f;
        camera->farClipPlane = distance * 3;
        camera->clearFlags = CameraClearFlags::SolidColor;
        const int column = index % columns_;
        const int row = index / columns_;
        // Rows from the top of the picture, viewports from the bottom.
        camera->rect = Rect(static_cast<float>(column) / columns_, 1 - static_cast<float>(row + 1) / rows_, 1.0f / columns_,
                            1.0f / rows_);
        cameras_.push_back(camera);
    }

    World world_;
    int cell_;
    int columns_;
    int rows_ = 1;
    std::vector<Camera*> cameras_;
};

bool WriteCell(const std::vector<uint8_t>& rgba, int columns, int index, const std::string& path) {
    const int stride = columns * kThumbSize * 4;
    const int x0 = (index % columns) * kThumbSize;
    const int y0 = (index / columns) * kThumbSize;
    std::vector<uint8_t> cell(static_cast<size_t>(kThumbSize) * kThumbSize * 4);
    for (int y = 0; y < kThumbSize; ++y) {
        const uint8_t* from = &rgba[static_cast<size_t>(y0 + y) * stride + static_cast<size_t>(x0) * 4];
        std::copy(from, from + kThumbSize * 4, &cell[static_cast<size_t>(y) * kThumbSize * 4]);
    }
    return stbi_write_png(path.c_str(), kThumbSize, kThumbSize, 4, cell.data(), kThumbSize * 4) != 0;
}

// Every colour variant of every skin, then every weapon's object.
std::vector<Shot> CollectionShots() {
    std::vector<Shot> shots;
    auto* meta = AssetDatabase::Get().Load<game::MetaDef>("defs/MetaDef");
    if (!meta) return shots;
    for (const auto& skin : meta->skins) {
        const auto* eater = dynamic_cast<const game::Eater*>(skin.get());
        if (!eater) continue;
        for (size_t rank = 0; rank < eater->ranks.size(); ++rank) {
            shots.push_back({eater->gameObject().name + std::to_string(rank), &eater->gameObject(), static_cast<int32_t>(rank),
                             160, 0});
        }
    }
    for (const auto& weapon : meta->weapons) {
        const auto* def = dynamic_cast<const game::WeaponDef*>(weapon.get());
        if (!def || !def->objectPrefab) continue;
        // Weapons lie along the tongue (+z): shown across and from above, so forks show their tines.
        shots.push_back({def->name, &def->objectPrefab->gameObject(), -1, 60, -55});
    }
    return shots;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "bake_thumbnails: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AssetDatabase& db = AssetDatabase::Get();
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "gobbler-thumbs.png";

    std::vector<Shot> shots;
    std::string sheet;
    if (!args.empty() && args[0] == "--sheet") {
        if (args.size() < 3) return Fail("usage: bake_thumbnails --sheet OUT.png PREFAB...");
        sheet = args[1];
        for (size_t i = 2; i < args.size(); ++i) {
            const GameObject* prefab = db.LoadPrefab(args[i]);
            if (!prefab) return Fail("no prefab \"" + args[i] + "\"");
            // From the front, and from behind as the player sees the game.
            shots.push_back({args[i], prefab, -1, 160, 0});
            shots.push_back({args[i] + " back", prefab, -1, 20, 25});
        }
    } else if (!args.empty()) {
        return Fail("usage: bake_thumbnails [--sheet OUT.png PREFAB...]");
    } else {
        shots = CollectionShots();
    }
    if (!db.errors().empty()) return Fail("the assets have errors; fix them first");
    if (shots.empty()) return Fail("nothing to picture");

    Studio studio(shots, sheet.empty() ? kThumbSize : kSheetCell);
    std::vector<uint8_t> rgba;
    if (!studio.Render(scratch.string(), rgba)) return Fail("cannot render off-screen");
    std::filesystem::remove(scratch);

    if (!sheet.empty()) {
        const int width = studio.columns() * studio.cell();
        if (!stbi_write_png(sheet.c_str(), width, studio.rows() * studio.cell(), 4, rgba.data(), width * 4)) {
            return Fail("cannot write " + sheet);
        }
        return 0;
    }
    const std::filesystem::path folder = std::filesystem::path(db.root()) / "textures" / "thumbs";
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < shots.size(); ++i) {
        const std::string path = (folder / (shots[i].file + ".png")).string();
        if (!WriteCell(rgba, studio.columns(), static_cast<int>(i), path)) return Fail("cannot write " + path);
        std::printf("%s\n", path.c_str());
    }
    return 0;
}
