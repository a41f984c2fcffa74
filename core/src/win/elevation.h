// Whether the process token is elevated; any failure counts as not elevated.
#pragma once

#include "win/sys/sys.h"

namespace veltrimar {

bool is_process_elevated(sys::Sys& sys);

}  // namespace veltrimar
