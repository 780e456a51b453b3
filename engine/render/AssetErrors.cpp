/*
 * Sends an asset's error to the log under its name, or its type name if unnamed, when it has no
 * path, otherwise to the asset database under its .json file.
 */
#include "engine/render/AssetErrors.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

void ReportAssetError(const Asset& asset, const std::string& message) {
    if (asset.assetPath.empty()) {
        Log::Error((asset.name.empty() ? std::string(asset.TypeName()) : asset.name) + ": " + message);
        return;
    }
    AssetDatabase& db = AssetDatabase::Get();
    db.ReportError(db.DisplayName(asset.assetPath + ".json") + ": " + message);
}

}  // namespace engine
