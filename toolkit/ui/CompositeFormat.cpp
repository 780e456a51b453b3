/*
 * Expands numbered placeholders in one left-to-right pass over the format. Each placeholder is
 * split at its first colon into an index, which Argument resolves, and a specifier, which
 * FormatNumber applies. Either one failing clears ok, but the scan goes on, so the rest of the
 * text still comes out.
 */
#include "toolkit/ui/CompositeFormat.h"

namespace toolkit {
namespace {

std::string Grouped(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 has six left at i =
        // 1 and three at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The number as a specifier asks for it; false for a specifier we do not know.
bool FormatNumber(std::string_view numberFormat, int64_t value, std::string& out) {
    const bool negative = value < 0;
    // Through unsigned so the smallest int64 keeps its digits.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (numberFormat.empty()) {
        // the plain number
    } else if (numberFormat == "N0" || numberFormat == "N" || numberFormat == "n0" || numberFormat == "n") {
        digits = Grouped(digits);
    } else if ((numberFormat[0] == 'D' || numberFormat[0] == 'd') && numberFormat.size() <= 3) {
        // D alone means width 0, so no padding. The size limit above allows two width digits at
        // most.
        size_t width = 0;
        for (char c : numberFormat.substr(1)) {
            if (c < '0' || c > '9') return false;
            width = width * 10 + static_cast<size_t>(c - '0');
        }
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    } else {
        return false;
    }
    // The sign is added after grouping and padding, so it takes no part in the width: -7 with D3
    // becomes -007. Nothing reaches out before this point, so a refused specifier leaves it
    // untouched.
    out += negative ? "-" + digits : digits;
    return true;
}

// The argument a placeholder's index names, or null.
const int64_t* Argument(std::string_view index, const std::vector<int64_t>& args) {
    // At most two digits, so the index stays within 0 to 99 before it is checked against the
    // arguments.
    if (index.empty() || index.size() > 2) return nullptr;
    size_t at = 0;
    for (char c : index) {
        if (c < '0' || c > '9') return nullptr;
        at = at * 10 + static_cast<size_t>(c - '0');
    }
    return at < args.size() ? &args[at] : nullptr;
}

}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<int64_t>& args, bool& ok) {
    ok = true;
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces must be tested before single ones, or an escaped brace would be read as a
        // stray or an opening one.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '}') {
            ok = false;
            out += c;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        const size_t close = format.find('}', i);
        const std::string_view inside = close == std::string_view::npos ? std::string_view() : format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::string_view index = inside.substr(0, colon);
        const std::string_view numberFormat = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        const int64_t* value = close == std::string_view::npos ? nullptr : Argument(index, args);
        if (!value || !FormatNumber(numberFormat, *value, out)) {
            ok = false;
            out += c;  // the rest of the bad placeholder follows as plain text
            continue;
        }
        // Resumes after the closing brace, since the loop steps past it.
        i = close;
    }
    return out;
}

}  // namespace toolkit
