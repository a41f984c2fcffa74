// A window that could not open. A GUI-subsystem program has no console, so besides the
// line on standard error the text is shown in an error box.
#pragma once

#include <string>

#include "win/sys/sys.h"

namespace veltrimar {

// Writes "Error: " + `description` and a line feed to standard error, then shows the
// same text in an error box titled "Veltrimar" until the user closes it.
void report_startup_error(sys::Sys& sys, const std::string& description);

}  // namespace veltrimar
