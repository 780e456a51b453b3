#pragma once
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

// A problem found in a loaded rendering asset, reported like a load error
// ("assets/materials/Red.json: shader: ...") so --validate-assets lists it too.
void ReportAssetError(const Asset& asset, const std::string& message);

}  // namespace engine
