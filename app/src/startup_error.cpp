#include "startup_error.h"

#include <cstdio>

#include "win/text.h"

namespace veltrimar {

void report_startup_error(sys::Sys& sys, const std::string& description) {
    const std::string text = "Error: " + description;
    const std::string line = text + "\n";
    std::fputs(line.c_str(), stderr);  // a failed write is ignored
    std::fflush(stderr);               // before the box waits for the user
    const std::u16string wide_text = to_utf16z(text);
    const std::u16string title = to_utf16z("Veltrimar");
    sys.message_box(wide_text.c_str(), title.c_str(), sys::mb_ok | sys::mb_iconerror);
}

}  // namespace veltrimar
