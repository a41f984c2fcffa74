// The three Windows fonts the window prefers, and how they join the toolkit's own
// font families.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "win/sys/sys.h"

namespace veltrimar {

struct WindowsFont {
    const char* key;
    const char* file;
};

inline constexpr std::array<WindowsFont, 3> windows_fonts{{
    {"segoe", "segoeui.ttf"},
    {"segoe-semibold", "seguisb.ttf"},
    {"segoe-symbol", "seguisym.ttf"},
}};

// "WINDIR" as it stands, or "C:\Windows" when it is unset or not valid text.
std::string windows_directory(sys::Sys& sys);

// "{dir}\Fonts\{file}", with `dir` used unchanged.
std::string windows_font_path(std::string_view dir, std::string_view file);

struct ReadFont {
    const WindowsFont* font;
    std::vector<std::uint8_t> bytes;
};

// The fonts whose files could be read, in table order; a file that cannot be read is
// left out without a message.
std::vector<ReadFont> read_windows_fonts(sys::Sys& sys);

// Family lists, each in fallback order.
struct FontFamilies {
    std::vector<std::string> proportional;
    std::vector<std::string> monospace;
    std::vector<std::string> bold;
    friend bool operator==(const FontFamilies&, const FontFamilies&) = default;
};

// Which of the three files were read.
struct WindowsFontsRead {
    bool segoe = false;
    bool semibold = false;
    bool symbol = false;
};

// The families after start-up: `defaults` are the toolkit's own proportional and
// monospace lists; "bold" starts as a copy of the proportional list, before "segoe".
FontFamilies arrange_font_families(const std::vector<std::string>& default_proportional,
                                   const std::vector<std::string>& default_monospace,
                                   WindowsFontsRead read);

}  // namespace veltrimar
