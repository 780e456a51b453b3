/*
 * Derives the version code and the display names from the stored numbers.
 */
#include "game/services/VersionData.h"

namespace game {

// Minor and build get three decimal digits each, so codes sort by version while both stay below
// 1000: 1.2.3 gives 1002003.
int32_t VersionData::GetVersionCode() const { return VersionMajor * 1000000 + VersionMinor * 1000 + VersionBuild; }

std::string VersionData::GetVersionName() const {
    return std::to_string(VersionMajor) + "." + std::to_string(VersionMinor);
}

std::string VersionData::GetVersionLongName() const { return GetVersionName() + "." + std::to_string(VersionBuild); }

std::string VersionData::GetSourceVersion() const { return Branch + "-" + CommitId; }

std::string VersionData::GetFullDebugVersion() const {
    return GetVersionLongName() + "-" + std::to_string(CloudBuildNumber) + "-" + GetSourceVersion();
}

}  // namespace game
