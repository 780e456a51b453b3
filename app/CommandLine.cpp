/*
 * Turns the program's arguments into a CommandLine, or into one error message for the first
 * argument that is wrong. ParseCommandLine walks the list once from left to right; its value
 * helper moves the index past an option's operand, and ParseNumber and ParseSize turn operands
 * into checked numbers. Rules that join two options wait until the walk is over, so they hold
 * whatever order the options came in. Fields no option touched keep the defaults of the struct,
 * and file and folder names are stored as typed.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <optional>
#include <type_traits>

#include "engine/math/FloatText.h"
#include "tools/balance/BalanceRunner.h"

namespace app {
namespace {

// Succeeds only when the text is a number of type T. Range checks are left to the callers, because
// a signed T accepts "-5". Use the result only on success: "12abc" returns false, yet the integer
// branch has already put 12 into out.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        const std::optional<float> number = engine::ParseFloat(text);
        if (number) out = *number;
        return number.has_value();
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // The error code catches empty text, a leading space or plus sign, and values too large
        // for T. The pointer test catches leftovers: "12abc" parses as 12 without an error but
        // stops before the end.
        return ec == std::errc() && ptr == end;
    }
}

// A window or an off-screen picture larger than this is a typing mistake, and would ask the GL
// driver and the screenshot for gigabytes.
constexpr int kMaxSide = 8192;

// Splits at the first lower-case x, so "540x960" gives 540 and 960, while "540x960x2" fails
// because "960x2" is no whole number. Width and height may already be overwritten when this
// returns false, so the caller has to give up then.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxSide && height <= kMaxSide;
}

}  // namespace

// The defaults named in this text are typed by hand and not read from CommandLine: a new default
// there (540x960, 50 runs, 1/60 s, Game) has to be changed here too.
const char* Usage() {
    return "usage: gobbler [options]\n"
           "  (no options)          play in a window\n"
           "  --headless            run without window or sound\n"
           "  --frames N            stop after N frames\n"
           "  --dt S                real seconds per headless frame (default 1/60)\n"
           "  --autoplay            let a bot touch the screen\n"
           "  --seed S              seed the level generator\n"
           "  --level N             start on level N (1 = first; rewrites the saved level)\n"
           "  --data-dir D          keep the saved record and preferences in D\n"
           "  --assets DIR          read the game's assets from DIR\n"
           "  --dev                 development mode\n"
           "  --scene NAME          play assets/scenes/NAME.json (default Game)\n"
           "  --screenshot F.png    render off-screen and write the last frame (with --frames)\n"
           "  --size WxH            window, screenshot or headless screen size (default 540x960)\n"
           "  --input-script FILE   play the touches and checks of FILE (see the README)\n"
           "  --record FILE         write what this run was fed to FILE, for --replay\n"
           "  --replay FILE         play a recorded run again, headless, and compare how it ends\n"
           "  --digest FILE         write one line of the world's state per frame to FILE\n"
           "  --balance LEVELS      a human-like bot plays LEVELS (\"20\", \"1-20\", \"3,5-7\") for a report\n"
           "  --runs N              plays of each level for --balance (default 50)\n"
           "  --out DIR             where --balance writes report.html and levels.csv\n"
           "  --jobs N              worker processes for --balance (default: one per core)\n"
           "  --validate-assets     load every asset and report every error\n";
}

// Expects the arguments without the program's name. An option given twice keeps its last value,
// and --help does not end the walk, so a bad argument after it is still an error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Captures i by reference, so taking an operand also makes the loop skip it. The operand
        // is taken whatever it looks like: "--out --runs" names a folder called "--runs".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // arg stays bound to the option's own element when i moves on, so later messages can
            // still name the option.
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
        } else if (arg == "--dev") {
            cl.dev = true;
        } else if (arg == "--validate-assets") {
            cl.validateAssets = true;
        } else if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            // Negative counts are refused because -1 is the field's own mark for running until
            // quit. Zero passes, and a headless run then ticks no frame.
            if (!ParseNumber(text, cl.frames) || cl.frames < 0) {
                error = "--frames expects a whole number, got \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--dt") {
            if (!value(text)) return std::nullopt;
            // Written so that "nan" fails too: every comparison with it is false.
            if (!ParseNumber(text, cl.dt) || !(cl.dt > 0 && cl.dt <= 1)) {
                error = "--dt expects seconds between 0 and 1, got \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            // Parsed into a plain integer first, since the field is an optional: a given seed of 0
            // stays distinct from no seed at all.
            uint64_t seed = 0;
            if (!ParseNumber(text, seed)) {
                error = "--seed expects a whole number, got \"" + text + "\"";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--level") {
            if (!value(text)) return std::nullopt;
            int32_t level = 0;
            // Levels count from 1 here; main subtracts 1 when it sets the level, so 0 would become
            // index -1.
            if (!ParseNumber(text, level) || level < 1) {
                error = "--level expects a level number from 1, got \"" + text + "\"";
                return std::nullopt;
            }
            cl.level = level;
        } else if (arg == "--data-dir") {
            if (!value(cl.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(cl.assetsDir)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!value(cl.scene)) return std::nullopt;
            // The name is appended to "scenes/" to find the asset, so it must stay relative and
            // must not climb out of that folder. A name with a subfolder passes.
            if (cl.scene.empty() || cl.scene.find("..") != std::string::npos || cl.scene.front() == '/') {
                error = "--scene expects a scene name under assets/scenes/, got \"" + cl.scene + "\"";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
        } else if (arg == "--input-script") {
            if (!value(cl.inputScript)) return std::nullopt;
        } else if (arg == "--record") {
            if (!value(cl.record)) return std::nullopt;
        } else if (arg == "--replay") {
            if (!value(cl.replay)) return std::nullopt;
        } else if (arg == "--digest") {
            if (!value(cl.digest)) return std::nullopt;
        } else if (arg == "--balance") {
            if (!value(text)) return std::nullopt;
            cl.balance = balance::ParseLevels(text);
            // An empty list is how a bad level text shows. It must not go further, because main
            // takes an empty list to mean that no balance run was asked for.
            if (cl.balance.empty()) {
                error = "--balance expects levels such as 20, 1-20 or 1,3,5-7, got \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--runs" || arg == "--jobs") {
            if (!value(text)) return std::nullopt;
            // Both options share one check, and the reference picks the field to fill. The default
            // of 0 jobs, one per core, can only be had by leaving --jobs out.
            int32_t& count = arg == "--runs" ? cl.runs : cl.jobs;
            if (!ParseNumber(text, count) || count < 1 || count > 100000) {
                error = arg + " expects a whole number from 1, got \"" + text + "\"";
                return std::nullopt;
            }
        } else if (arg == "--out") {
            if (!value(cl.out)) return std::nullopt;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, cl.width, cl.height)) {
                error = "--size expects WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSide) + ", got \"" + text + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option \"" + arg + "\"";
            return std::nullopt;
        }
    }
    // Tested after the loop, since --out may stand before or after --balance.
    if (!cl.balance.empty() && cl.out.empty()) {
        error = "--balance needs --out DIR for its report";
        return std::nullopt;
    }
    // A headless run draws nothing, so it would write no picture.
    if (cl.headless && !cl.screenshot.empty()) {
        error = "--screenshot draws the game and cannot be used with --headless";
        return std::nullopt;
    }
    return cl;
}

}  // namespace app
