// Finding SetThreadDescription, which Windows 10 1607 exports from KernelBase.dll only.
#pragma once

#include <windows.h>

namespace veltrimar {

// An export of a module already loaded in the process, or null.
using ExportLookup = FARPROC (*)(const wchar_t* module, const char* name);
FARPROC loaded_export(const wchar_t* module, const char* name);

// SetThreadDescription from kernel32.dll, else from KernelBase.dll; null without either.
FARPROC find_set_thread_description(ExportLookup lookup = loaded_export);

}  // namespace veltrimar
