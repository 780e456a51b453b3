/*
 * Checks the JSON forms of the math types in both directions. WriteJson turns a value into JSON;
 * ReadJson fills a value from JSON, returns whether it could, and on failure names the expected
 * form in its last argument and leaves the value alone. Three templates carry the checks: one
 * writes and reads back, one reads text that must be accepted, and one makes sure that bad text is
 * refused with the right message. Reading accepts some forms that writing does not produce.
 */
#include <gtest/gtest.h>

#include "engine/math/MathJson.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

using nlohmann::json;

// Hands back what was read and leaves the comparison to the caller. A refused read is recorded as
// a failure here but does not stop the test.
template <class T>
T RoundTrip(const T& value) {
    // Through text too, as the asset files are.
    json written = json::parse(WriteJson(value).dump());
    T read{};
    std::string expected;
    EXPECT_TRUE(ReadJson(written, read, expected)) << written.dump() << ": " << expected;
    return read;
}

// The text must be valid JSON, since json::parse throws otherwise; ReadJson judges just its shape
// and values.
template <class T>
T Read(const char* text) {
    T value{};
    std::string expected;
    EXPECT_TRUE(ReadJson(json::parse(text), value, expected)) << text << ": " << expected;
    return value;
}

TEST(MathJson, VectorsAndRectsRoundTripAndAcceptBothForms) {
    // One third has no finite decimal, so equality holds only if enough digits are written to name
    // the same float.
    for (Vector3 v : {Vector3{0.1f, -2.5f, 3e7f}, Vector3{1.0f / 3, 1e-30f, -0.0f}}) EXPECT_EQ(RoundTrip(v), v);
    EXPECT_EQ(RoundTrip(Vector2{0.7f, -1}), (Vector2{0.7f, -1}));
    EXPECT_EQ(RoundTrip(Vector4{1, 2, 3, 0.25f}), (Vector4{1, 2, 3, 0.25f}));
    EXPECT_EQ(RoundTrip(Rect{0.1f, 0.2f, 300, 40}), (Rect{0.1f, 0.2f, 300, 40}));
    EXPECT_EQ(Read<Vector3>(R"({"x": 1, "y": 2, "z": 3})"), (Vector3{1, 2, 3}));
    // Members are found by name, so their order does not matter.
    EXPECT_EQ(Read<Vector2>(R"({"y": 2, "x": 1})"), (Vector2{1, 2}));
    EXPECT_EQ(Read<Rect>(R"({"x": 1, "y": 2, "width": 3, "height": 4})"), (Rect{1, 2, 3, 4}));
}

TEST(MathJson, FloatsAreWrittenShortest) {
    // JSON numbers are held as doubles, and 0.1f merely widened would print as
    // 0.10000000149011612, so it has to be shortened before it is stored.
    EXPECT_EQ(WriteJson(Vector3{0.1f, 2, -0.5f}).dump(), "[0.1,2.0,-0.5]");
}

TEST(MathJson, RotationsAreEulerDegreesAndRoundTripExactly) {
    EXPECT_EQ(Read<Quaternion>("[0, 90, 0]"), Quaternion::Euler(0, 90, 0));
    // An object with w holds the quaternion's own components, while three numbers in an array are
    // angles.
    EXPECT_EQ(Read<Quaternion>(R"({"x": 0, "y": 0, "z": 0, "w": 1})"), Quaternion::identity());
    EXPECT_EQ(WriteJson(Quaternion::identity()).dump(), "[0.0,0.0,0.0]");
    EXPECT_EQ(WriteJson(Quaternion::Euler(30, 90, 0)).dump(), "[30.0,90.0,0.0]");
    EXPECT_EQ(WriteJson(Quaternion::Euler(0, -45, 0)).dump(), "[0.0,-45.0,0.0]");
    // The fixed seed gives the same 200 rotations on each run, so a failure can be repeated.
    Random::InitState(11);
    for (int i = 0; i < 200; ++i) {
        Quaternion q = Random::rotation();
        // Compared with == and not with SameRotation, although going to angles and back usually
        // rounds; the written form has to make up for that.
        EXPECT_EQ(RoundTrip(q), q) << WriteJson(q).dump();
    }
}

TEST(MathJson, ColoursAreHtmlWhenExactAndArraysOtherwise) {
    EXPECT_EQ(WriteJson(Color::red()), "#FF0000FF");
    // 0.3 * 255 = 76.5 is not a whole byte, so hex digits would change the colour and the array
    // form is used.
    EXPECT_EQ(WriteJson(Color{0.3f, 0.5f, 0.1f, 1}), json::parse("[0.3, 0.5, 0.1, 1.0]"));
    for (Color c : {Color::red(), Color{0.3f, 0.5f, 0.1f, 0.25f}, Color{64 / 255.0f, 0, 1, 128 / 255.0f}, Color{2, 0, 0, 1}})
        EXPECT_EQ(RoundTrip(c), c);
    EXPECT_EQ(Read<Color>(R"("#ff8000")"), (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Read<Color>(R"("#FF800080")"), (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_EQ(Read<Color>("[1, 0.5, 0]"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(Read<Color>("[1, 0.5, 0, 0.2]"), (Color{1, 0.5f, 0, 0.2f}));
}

TEST(MathJson, CurvesRoundTripWithTangentsStepsAndWrapModes) {
    // JSON has no number for infinity, so this step survives only if writer and reader agree on
    // another form for it.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(0.5f, 2, 1.5f, -0.25f), Keyframe(1, 1, Mathf::Infinity, 0)});
    curve.preWrapMode = WrapMode::PingPong;
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(RoundTrip(curve), curve);
    EXPECT_EQ(RoundTrip(AnimationCurve()), AnimationCurve());
    // Each key is written as time, value, in tangent, out tangent. The slope is 2 / 1 = 2 between
    // the keys and 0 on the outer sides, and wrap modes left at Clamp are not written.
    EXPECT_EQ(WriteJson(AnimationCurve::Linear(0, 0, 1, 2)).dump(), R"({"keys":[[0.0,0.0,0.0,2.0],[1.0,2.0,2.0,0.0]]})");
}

TEST(MathJson, CurvesReadFromABareArrayAndSortTheirKeys) {
    // A key may give just time and value. These two are listed backwards, so the key at time 0 has
    // to move to the front.
    AnimationCurve curve = Read<AnimationCurve>("[[1, 5], [0, 1, 0, 3]]");
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0], Keyframe(0, 1, 0, 3));
    EXPECT_EQ(curve.keys[1], Keyframe(1, 5));
    EXPECT_EQ(curve.postWrapMode, WrapMode::Clamp);
    EXPECT_EQ(Read<AnimationCurve>(R"({"keys": [[0, 1]], "postWrapMode": "Loop"})").postWrapMode, WrapMode::Loop);
}

TEST(MathJson, GradientsRoundTrip) {
    Gradient g;
    g.colorKeys = {{Color::red(), 0}, {Color{0.1f, 0.2f, 0.3f, 1}, 0.4f}, {Color::blue(), 1}};
    g.alphaKeys = {{1, 0}, {0.3f, 1}};
    g.mode = GradientMode::Fixed;
    EXPECT_EQ(RoundTrip(g), g);
    EXPECT_EQ(RoundTrip(Gradient()), Gradient());
    // In JSON a key puts its time first, the reverse of the C++ brace lists above, and its colour
    // may take either form. A missing mode reads as Blend.
    Gradient read = Read<Gradient>(R"({"colorKeys": [[0, "#000000"], [1, [1, 1, 1]]]})");
    EXPECT_EQ(read.mode, GradientMode::Blend);
    EXPECT_EQ(read.colorKeys.size(), 2u);
    EXPECT_TRUE(read.alphaKeys.empty());
}

struct Malformed {
    const char* text;
    const char* expected;
};

// Starting from a value that differs from the default exposes a reader that resets or half fills
// its target before it fails: for [1, "2", 3] an early write would leave x at 1 instead of 9.
template <class T>
void ExpectRefused(const Malformed& c, const T& original) {
    T value = original;
    std::string expected;
    EXPECT_FALSE(ReadJson(json::parse(c.text), value, expected)) << c.text;
    EXPECT_EQ(expected, c.expected) << c.text;
    EXPECT_EQ(value, original) << c.text;
}

TEST(MathJson, MalformedValuesNameWhatWasExpected) {
    // Covers too few and too many numbers, wrong element types and a wrong member name. 1e39 fits
    // a double but exceeds the largest float, about 3.4e38, so it is refused instead of becoming
    // infinity.
    for (const Malformed& c : {Malformed{"[1, 2]", "expected [x, y, z]"}, Malformed{"[1, 2, 3, 4]", "expected [x, y, z]"},
                               Malformed{R"([1, "2", 3])", "expected [x, y, z]"}, Malformed{"3", "expected [x, y, z]"},
                               Malformed{R"({"x": 1, "y": 2})", "expected [x, y, z]"},
                               Malformed{R"({"x": 1, "y": 2, "zz": 3})", "expected [x, y, z]"},
                               Malformed{"[1e39, 0, 0]", "expected [x, y, z]"}})
        ExpectRefused(c, Vector3{9, 9, 9});
    ExpectRefused({"[1, 2, 3]", "expected [x, y]"}, Vector2{9, 9});
    ExpectRefused({"null", "expected [x, y, z, w]"}, Vector4{9, 9, 9, 9});
    ExpectRefused({"[1, 2, 3]", "expected [x, y, width, height]"}, Rect{9, 9, 9, 9});
    // An object with x, y and z but no w is refused; it is not taken for Euler angles.
    for (const char* text : {"[0, 90]", R"({"x": 0, "y": 0, "z": 0})", R"("up")"})
        ExpectRefused({text, "expected Euler angles [x, y, z]"}, Quaternion::Euler(0, 9, 0));
    const char* colour = "expected a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])";
    for (const char* text : {R"("red")", R"("#ff00")", "[1, 0]", "[1, 0, 0, 1, 1]", R"(["1", 0, 0])", "{}", "0"})
        ExpectRefused({text, colour}, Color::cyan());
    // A key has two or four entries, so one or three are refused. Unknown members fail the whole
    // curve, which keeps a misspelt "key" from passing unnoticed.
    for (const char* text : {"[[0]]", "[[0, 1, 2]]", R"([[0, "a"]])", R"({"keys": [[0, 1]], "postWrapMode": "Bounce"})",
                             R"({"key": [[0, 1]]})", R"({"keys": [[0, 1]], "extra": 1})", R"([[0, 1, "up", 0]])", "7"})
        ExpectRefused({text, "expected a curve"}, AnimationCurve::Linear(0, 9, 1, 9));
    // A misspelt colourKeys is likewise refused, not read as a gradient without colour keys.
    for (const char* text : {"[]", R"({"colorKeys": [[0, "pink"]]})", R"({"alphaKeys": [[0]]})", R"({"mode": "Smooth"})",
                             R"({"colourKeys": []})"})
        ExpectRefused({text, "expected a gradient"}, Gradient::Solid(Color::cyan()));
}

}  // namespace
}  // namespace engine
