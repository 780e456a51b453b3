#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Asset;

// Writes a definition asset's values back into its JSON file the way the file is written now:
// the same key order, spacing and line breaks, and the same text for every value that did not
// change. A changed number or text replaces just its own spelling; a field the file left out
// (it had the type's default) is added at the end of its object, in the object's own style; a
// list that changed length is written anew in the compact style of the files.
class AssetFileWriter {
public:
    // `before`: the fields as the file's text reads, `now`: the fields to write, both as
    // JsonFieldWriter writes them. Returns the new text of the file, or nothing (and `error`)
    // when the original is not a JSON object.
    static std::optional<std::string> Patch(const std::string& original, const nlohmann::ordered_json& before,
                                            const nlohmann::ordered_json& now, std::string& error);

    // Patches and writes the asset's own file under the database root; the values in use win
    // over whatever the file says. False (and `error`) when the file does not read.
    static bool Save(Asset& asset, std::string& error);

    // One line, ", " between members and ": " after keys, numbers in their shortest form.
    static std::string Compact(const nlohmann::ordered_json& value);
};

}  // namespace engine
