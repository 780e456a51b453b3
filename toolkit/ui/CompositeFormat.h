#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Fills a composite format with numbers: "{0}" is the first, "{1}" the second; "{0:N0}" groups
// thousands with commas, "{0:D3}" gives at least three digits; "{{" and "}}" are literal braces. A placeholder
// it cannot read stays in the text as written and `ok` turns false, so a broken format shows
// on screen instead of vanishing.
std::string FormatComposite(std::string_view format, const std::vector<int64_t>& args, bool& ok);

}  // namespace toolkit
