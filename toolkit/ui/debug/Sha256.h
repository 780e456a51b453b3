#pragma once
#include <string>
#include <string_view>

namespace toolkit {

// SHA-256 of a text, as 64 lower-case hex digits. Lets secrets such as the debug password ship as
// a digest instead of in the clear.
class Sha256 {
public:
    static std::string HexDigest(std::string_view text);
};

}  // namespace toolkit
