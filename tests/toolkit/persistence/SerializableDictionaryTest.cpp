/*
 * Checks that a dictionary is stored as two lists, keys and values, matched by position and kept
 * in the order of insertion. Write and Read both go through the dictionary's Visit method; the
 * visitor passed in decides the direction. Lists that do not match or that repeat a key make
 * reading throw.
 */
#include "toolkit/persistence/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/reflect/JsonFieldReader.h"
#include "engine/reflect/JsonFieldWriter.h"

namespace toolkit {
namespace {

using Dictionary = SerializableDictionary<std::string, int64_t>;

nlohmann::ordered_json Write(Dictionary& dictionary) {
    engine::JsonFieldWriter writer;
    dictionary.Visit(writer);
    return writer.result();
}

void Read(Dictionary& dictionary, const std::string& text) {
    const nlohmann::json document = nlohmann::json::parse(text);
    engine::JsonFieldReader reader(document, "", nullptr);
    dictionary.Visit(reader);
}

TEST(SerializableDictionaryTest, TravelsAsParallelListsInInsertionOrder) {
    Dictionary dictionary;
    dictionary.Add("zeta", 1);
    dictionary.Add("alpha", 2);
    dictionary.Set("mid", 3);
    // Setting a known key changes its value in place: "zeta" goes from 1 to 4 but stays first in
    // the list.
    dictionary.Set("zeta", 4);
    EXPECT_EQ(Write(dictionary).dump(), R"({"keys":["zeta","alpha","mid"],"values":[4,2,3]})");

    Dictionary copy;
    Read(copy, R"({"keys":["b","a"],"values":[20,10]})");
    ASSERT_EQ(copy.Count(), 2u);
    EXPECT_EQ(*copy.Find("a"), 10);
    EXPECT_EQ(copy.begin()->first, "b");
    EXPECT_EQ(Write(copy).dump(), R"({"keys":["b","a"],"values":[20,10]})");
}

TEST(SerializableDictionaryTest, ListsOfDifferentLengthsThrowWithBothCounts) {
    Dictionary dictionary;
    try {
        Read(dictionary, R"({"keys":["a","b","c"],"values":[1,2]})");
        FAIL() << "no exception";
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(),
                     "there are 3 keys and 2 values after deserialization. Make sure that both key and value types "
                     "are serializable.");
    }
}

TEST(SerializableDictionaryTest, AKeyStoredTwiceThrows) {
    Dictionary dictionary;
    EXPECT_THROW(Read(dictionary, R"({"keys":["a","a"],"values":[1,2]})"), std::invalid_argument);
    // "x" does not occur in the rejected text, so this part does not depend on what the failed
    // read left behind. The refused second Add must keep the 1.
    dictionary.Add("x", 1);
    EXPECT_THROW(dictionary.Add("x", 2), std::invalid_argument);
    EXPECT_EQ(*dictionary.Find("x"), 1);
}

}  // namespace
}  // namespace toolkit
