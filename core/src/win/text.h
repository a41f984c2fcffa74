// UTF-8 <-> UTF-16 for the strings that cross the platform layer.
#pragma once

#include <string>
#include <string_view>

namespace veltrimar {

// UTF-16 for a Windows call; c_str() carries the terminating zero unit. Invalid UTF-8
// becomes U+FFFD.
std::u16string to_utf16z(std::string_view utf8);
// UTF-8 of Windows text; unpaired surrogates become U+FFFD.
std::string from_utf16(std::u16string_view utf16);
// Strips the Unicode White_Space characters at both ends.
std::string trim_white_space(std::string text);

}  // namespace veltrimar
