#!/usr/bin/python3
"""Reads Veltrimar.exe back and checks what it carries: GUI subsystem, icon group,
version block and manifest, every resource in Portuguese (Brazil), and with
--stripped no debug sections and a link to its debug file.   check_exe.py EXE ICON_DIR MANIFEST [--stripped]"""
import struct
import sys
from pathlib import Path

import pefile

exe, icon_dir, manifest_path = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
stripped = "--stripped" in sys.argv[4:]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


pe = pefile.PE(exe)
check(pe.FILE_HEADER.Machine == 0x8664, "machine is not x86-64")
check(pe.OPTIONAL_HEADER.Magic == 0x20B, "not a PE32+ image")
check(pe.OPTIONAL_HEADER.Subsystem == 2, f"subsystem {pe.OPTIONAL_HEADER.Subsystem}, not 2 (GUI)")

# Statically linked: only DLLs that every Windows has.
system_dlls = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "opengl32.dll", "shell32.dll",
               "user32.dll", "msvcrt.dll", "ole32.dll", "imm32.dll", "winmm.dll"}
imports = sorted(entry.dll.decode().lower() for entry in pe.DIRECTORY_ENTRY_IMPORT)
check(set(imports) <= system_dlls, f"imports beyond the system DLLs: {imports}")


def section_names():
    """Section names, the long ones ("/N") read from the COFF string table."""
    header = pe.FILE_HEADER
    strings = header.PointerToSymbolTable + 18 * header.NumberOfSymbols
    names = []
    for section in pe.sections:
        name = section.Name.rstrip(b"\0").decode("latin-1")
        if name.startswith("/") and name[1:].isdigit() and header.PointerToSymbolTable:
            at = strings + int(name[1:])
            name = pe.__data__[at:pe.__data__.find(b"\0", at)].decode("latin-1")
        names.append(name)
    return names


# Released stripped: no debug sections, no symbols, a link to the debug file beside it.
if stripped:
    debug = [n for n in section_names() if n.startswith((".debug", ".zdebug", "/"))]
    check(not debug, f"debug sections kept: {debug}")
    check(pe.FILE_HEADER.NumberOfSymbols == 0, "COFF symbols kept")
    check(".gnu_debuglink" in section_names(), "no link to the debug file")

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
PORTUGUESE_BRAZIL = 0x0416

# Every resource is tagged with the language of the version block's translation.
for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
    for name in entry.directory.entries:
        for lang in name.directory.entries:
            check(lang.id == PORTUGUESE_BRAZIL,
                  f"resource type {entry.id} id {name.id}: language {lang.id:#06x}")


def resources(kind):
    """{id: (language, bytes)} of one resource type."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for name in entry.directory.entries:
            for lang in name.directory.entries:
                data = lang.data.struct
                found[name.id] = (lang.id, pe.get_data(data.OffsetToData, data.Size))
    return found


# Icon group 1: four 32-bit images, PNG-stored, 256 / 48 / 32 / 16.
groups = resources(RT_GROUP_ICON)
icons = resources(RT_ICON)
check(1 in groups, "no icon group with id 1")
if 1 in groups:
    group = groups[1][1]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    check((reserved, kind, count) == (0, 1, 4), f"icon group header {(reserved, kind, count)}")
    sizes = []
    for i in range(count):
        w, h, colours, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        side = w or 256
        sizes.append(side)
        check(bits == 32, f"icon {side}: {bits} bits per pixel")
        check(icon_id in icons, f"icon {side}: image {icon_id} missing")
        if icon_id in icons:
            image = icons[icon_id][1]
            check(len(image) == size, f"icon {side}: size {len(image)} != {size}")
            check(image[:8] == b"\x89PNG\r\n\x1a\n", f"icon {side}: not stored as PNG")
            png = (icon_dir / f"icon-{side}.png").read_bytes()
            check(image == png, f"icon {side}: bytes differ from icon-{side}.png")
    check(sorted(sizes, reverse=True) == [256, 48, 32, 16], f"icon sizes {sizes}")

# Version block.
expected_strings = {
    "FileDescription": "Veltrimar — Saúde e velocidade",
    "FileVersion": "0.1.0",
    "InternalName": "Veltrimar",
    "OriginalFilename": "Veltrimar.exe",
    "ProductName": "Veltrimar",
    "ProductVersion": "0.1.0",
    "Comments": "Saúde, temperatura e velocidade dos discos",
}
fixed = pe.VS_FIXEDFILEINFO[0]
check((fixed.FileVersionMS, fixed.FileVersionLS) == (0x00000001, 0x00000000), "file version is not 0.1.0.0")
check((fixed.ProductVersionMS, fixed.ProductVersionLS) == (0x00000001, 0x00000000), "product version is not 0.1.0.0")
check(fixed.FileFlags == 0, f"file flags {fixed.FileFlags:#x}")
check(fixed.FileOS == 0x00040004, f"file OS {fixed.FileOS:#x}")
check(fixed.FileType == 1, f"file type {fixed.FileType}")
tables, translations = [], []
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        tables += info.StringTable
    elif info.Key == b"VarFileInfo":
        for var in info.Var:
            value = var.entry.get(b"Translation", var.entry.get("Translation"))
            translations.append(value.decode() if isinstance(value, bytes) else value)
check(len(tables) == 1, f"{len(tables)} string tables")
if tables:
    table = tables[0]
    check(table.LangID.decode().lower() == "041604b0", f"string table {table.LangID}")
    got = {k.decode(): v.decode() for k, v in table.entries.items()}
    check(got == expected_strings, f"version strings {got}")
check(translations == ["0x0416 0x04b0"], f"translations {translations}")

# Manifest 1: our own file, byte for byte.
manifests = resources(RT_MANIFEST)
check(1 in manifests, "no manifest with id 1")
if 1 in manifests:
    text = manifests[1][1].decode("utf-8")
    check(manifests[1][1] == manifest_path.read_bytes(), "manifest differs from its file")
    for needle in ('level="asInvoker"', 'uiAccess="false"', 'manifestVersion="1.0"',
                   'name="Veltrimar.Windows"', 'version="0.1.0.0"', 'processorArchitecture="amd64"',
                   "<description>Veltrimar</description>",
                   '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>', "Windows 10 e 11",
                   ">true/pm</dpiAware>", ">PerMonitorV2, PerMonitor</dpiAwareness>",
                   ">UTF-8</activeCodePage>", "administrador"):
        check(needle in text, f"manifest lacks {needle}")

for f in failures:
    print("FAIL:", f)
print("resources ok" if not failures else f"{len(failures)} failures")
sys.exit(1 if failures else 0)
