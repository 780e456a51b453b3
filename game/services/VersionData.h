#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The build's version numbers, as the build writes them into the Version asset.
class VersionData : public engine::Asset {
    GOBBLER_OBJECT(VersionData, engine::Asset, VersionMajor, VersionMinor, VersionBuild, CloudBuildNumber, Branch,
                   CommitId)
public:
    int32_t VersionMajor = 0;
    int32_t VersionMinor = 1;
    int32_t VersionBuild = 1;
    int32_t CloudBuildNumber = 0;
    std::string Branch = "local";
    std::string CommitId = "unknown";

    int32_t GetVersionCode() const;
    std::string GetVersionName() const;       // "1.2": the analytics build name
    std::string GetVersionLongName() const;   // "1.2.3": on the main menu
    std::string GetSourceVersion() const;     // "branch-commit"
    std::string GetFullDebugVersion() const;  // "1.2.3-cloud-branch-commit": on the debug panel
};

}  // namespace game
