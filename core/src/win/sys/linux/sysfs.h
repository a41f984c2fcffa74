// Small readers for the attribute files of /sys, /proc and /dev under a root directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrimar::sys::host {

namespace fs = std::filesystem;

// The file's bytes, at most `limit` of them; none when it cannot be read.
std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& file, std::size_t limit);
// A one-value attribute with the white space around it removed.
std::optional<std::string> read_attribute(const fs::path& file);
// A decimal attribute; none when the text is not a whole unsigned number.
std::optional<std::uint64_t> read_number(const fs::path& file);

// `path` with symlinks resolved, relative to the (resolved) root; empty when it does not exist.
fs::path resolve_under(const fs::path& root, const fs::path& path);

// Name order with digit runs compared as numbers: loop2 < loop10, nvme2n1 < nvme10n1.
bool natural_less(std::string_view a, std::string_view b);

}  // namespace veltrimar::sys::host
