/*
 * Finds the Windows directory, reads the font files listed in the header's table and builds the
 * family lists that name them. Reading and arranging share no state: what was read reaches the
 * arranging step only as three flags, so a font that failed to load can be kept out of every list.
 */
#include "windows_fonts.h"

#include <utility>

namespace veltrimar {

std::string windows_directory(sys::Sys& sys) {
    if (auto dir = sys.environment_variable("WINDIR")) return *dir;
    return "C:\\Windows";
}

std::string windows_font_path(std::string_view dir, std::string_view file) {
    std::string path(dir);
    path += "\\Fonts\\";
    path += file;
    return path;
}

std::vector<ReadFont> read_windows_fonts(sys::Sys& sys) {
    const std::string dir = windows_directory(sys);
    std::vector<ReadFont> read;
    for (const WindowsFont& font : windows_fonts) {
        if (auto bytes = sys.read_file(windows_font_path(dir, font.file))) {
            // `&font` points into the constexpr table, which lives as long as the program, so the
            // pointer outlasts this call.
            read.push_back(ReadFont{&font, std::move(*bytes)});
        }
    }
    return read;
}

FontFamilies arrange_font_families(const std::vector<std::string>& default_proportional,
                                   const std::vector<std::string>& default_monospace,
                                   WindowsFontsRead read) {
    FontFamilies families{default_proportional, default_monospace, default_proportional};
    const auto front = [](std::vector<std::string>& list, const char* key) {
        list.insert(list.begin(), key);
    };
    if (read.segoe) {
        front(families.proportional, "segoe");
        front(families.bold, "segoe");
    }
    // Must come after "segoe", as the last insertion ends up first. With all three flags and a
    // default list of "a", bold becomes segoe-semibold, segoe, a, segoe-symbol.
    if (read.semibold) front(families.bold, "segoe-semibold");
    if (read.symbol) {
        // Appended, not put in front: the symbol font serves only characters that the earlier
        // fonts lack.
        families.proportional.emplace_back("segoe-symbol");
        families.monospace.emplace_back("segoe-symbol");
        families.bold.emplace_back("segoe-symbol");
    }
    return families;
}

}  // namespace veltrimar
