/*
 * Checks that AssetFileWriter::Patch changes only the edited parts of a JSON text and leaves the
 * rest as its author spelled it. A table of cases runs through one parameterised test, and a
 * separate test covers texts that cannot be patched. Patch returns the new text, or nothing
 * together with an error message.
 */
#include "engine/assets/AssetFileWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nlohmann::ordered_json;

// What gets written is decided by comparing before with now, not original with now. With "speed":
// 1.0 in the file and 1 in both field sets nothing has changed, so 1.0 stays; comparing spellings
// would rewrite it.
struct PatchCase {
    const char* what;
    const char* original;
    const char* before;  // the fields as the file reads
    const char* now;     // the fields to write
    const char* expected;
};

// The file's own spelling, order and layout stay; only what changed is written, in its style.
const PatchCase kCases[] = {
    {"a changed number replaces its own text only", R"({"type": "X", "name": "n", "speed": 1.5, "count": 3})",
     R"({"speed": 1.5, "count": 3})", R"({"speed": 2.25, "count": 3})",
     R"({"type": "X", "name": "n", "speed": 2.25, "count": 3})"},
    {"values spelled otherwise but unchanged stay as written", R"({"color": "#c0141e", "speed": 1.0, "at": [0, 0.3]})",
     R"({"color": "#c0141eff", "speed": 1, "at": [0, 0.30000001192092896]})",
     R"({"color": "#c0141eff", "speed": 1, "at": [0, 0.30000001192092896]})",
     R"({"color": "#c0141e", "speed": 1.0, "at": [0, 0.3]})"},
    {"a field left out keeps out while it has its default", R"({"type": "X"})", R"({"speed": 0})", R"({"speed": 0})",
     R"({"type": "X"})"},
    {"a field left out that changed goes last, on the object's line", R"({"type": "X", "a": 1})", R"({"a": 1, "b": 0})",
     R"({"a": 1, "b": 2})", R"({"type": "X", "a": 1, "b": 2})"},
    {"a field left out that changed goes last, on a line of its own", "{\n  \"type\": \"X\",\n  \"a\": 1\n}",
     R"({"a": 1, "b": 0})", R"({"a": 1, "b": 2})", "{\n  \"type\": \"X\",\n  \"a\": 1,\n  \"b\": 2\n}"},
    {"a member of a nested object", R"({"tongueDef": {"rollOutSpeed": 28, "rollInSpeed": 36}})",
     R"({"tongueDef": {"rollOutSpeed": 28, "rollInSpeed": 36}})", R"({"tongueDef": {"rollOutSpeed": 28, "rollInSpeed": 40}})",
     R"({"tongueDef": {"rollOutSpeed": 28, "rollInSpeed": 40}})"},
    {"an element of a list", R"({"states": [{"next": 6}, {"next": 10}]})", R"({"states": [{"next": 6}, {"next": 10}]})",
     R"({"states": [{"next": 6}, {"next": 12}]})", R"({"states": [{"next": 6}, {"next": 12}]})"},
    {"a list of a new length is written anew", R"({"at": [0, 0.3, 0.6], "n": 1})", R"({"at": [0, 0.3, 0.6], "n": 1})",
     R"({"at": [0, 0.5], "n": 1})", R"({"at": [0, 0.5], "n": 1})"},
    {"a float in its shortest form", R"({"speed": 1})", R"({"speed": 1})", R"({"speed": 0.10000000149011612})",
     R"({"speed": 0.1})"},
    {"a reference and a text", R"({"prefab": "@prefabs/A", "label": "hi"})", R"({"prefab": "@prefabs/A", "label": "hi"})",
     R"({"prefab": "@prefabs/B", "label": "a \"b\""})", R"({"prefab": "@prefabs/B", "label": "a \"b\""})"},
};

class AssetFileWriterPatchTest : public ::testing::TestWithParam<PatchCase> {};

// The fields are parsed as ordered_json, which keeps members in the order written. The last case
// but one gives 0.10000000149011612, the float 0.1 widened to double, and expects the short form
// 0.1 that reads back as the same float.
TEST_P(AssetFileWriterPatchTest, WritesOnlyWhatChanged) {
    const PatchCase& c = GetParam();
    std::string error;
    const std::optional<std::string> text =
        engine::AssetFileWriter::Patch(c.original, ordered_json::parse(c.before), ordered_json::parse(c.now), error);
    // Stops here on failure, because the next line dereferences the optional.
    ASSERT_TRUE(text) << c.what << ": " << error;
    EXPECT_EQ(*text, c.expected) << c.what;
}

// Tests are named by index, Case0 onwards, because GoogleTest names allow no spaces; the readable
// description appears in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(Cases, AssetFileWriterPatchTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// An array, a truncated object and an empty text: valid JSON of the wrong kind gets the same
// refusal as text that does not parse.
TEST(AssetFileWriterTest, ATextThatIsNotAJsonObjectIsLeftAlone) {
    for (const char* original : {"[1, 2]", "{\"a\": ", ""}) {
        std::string error;
        EXPECT_FALSE(engine::AssetFileWriter::Patch(original, {{"a", 1}}, {{"a", 2}}, error)) << original;
        EXPECT_EQ(error, "the file is not a JSON object");
    }
}

}  // namespace
