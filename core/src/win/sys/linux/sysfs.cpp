#include "win/sys/linux/sysfs.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "win/sys/linux/fd.h"

namespace veltrimar::sys::host {

namespace {

bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\0'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<std::vector<std::uint8_t>> read_bytes(const fs::path& file, std::size_t limit) {
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::nullopt;
    // A regular file is read in one go; sysfs and /proc report no true size (4096 or 0),
    // so they are read until the end, as is a file that grew since fstat.
    const std::size_t stated = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    std::vector<std::uint8_t> bytes(std::min(limit, std::max(stated + 1, std::size_t{4096})));
    std::size_t used = 0;
    while (used < limit) {
        if (used == bytes.size()) bytes.resize(std::min(limit, bytes.size() * 2));
        const ssize_t got = ::read(fd.get(), bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

std::optional<std::string> read_attribute(const fs::path& file) {
    auto bytes = read_bytes(file, 64 * 1024);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_space(text[begin])) ++begin;
    while (end > begin && is_space(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::optional<std::uint64_t> read_number(const fs::path& file) {
    auto text = read_attribute(file);
    if (!text || text->empty()) return std::nullopt;
    std::uint64_t value = 0;
    const char* last = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), last, value);
    if (ec != std::errc{} || ptr != last) return std::nullopt;
    return value;
}

fs::path resolve_under(const fs::path& root, const fs::path& path) {
    std::error_code ec;
    const fs::path real_root = fs::canonical(root, ec);
    if (ec) return {};
    const fs::path real = fs::canonical(path, ec);
    if (ec) return {};
    return real.lexically_relative(real_root);
}

bool natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::size_t i_end = i, j_end = j;
            while (i_end < a.size() && is_digit(a[i_end])) ++i_end;
            while (j_end < b.size() && is_digit(b[j_end])) ++j_end;
            // Equal numbers with different zero padding fall through to the byte order.
            std::string_view x = a.substr(i, i_end - i), y = b.substr(j, j_end - j);
            while (x.size() > 1 && x.front() == '0') x.remove_prefix(1);
            while (y.size() > 1 && y.front() == '0') y.remove_prefix(1);
            if (x.size() != y.size()) return x.size() < y.size();
            if (x != y) return x < y;
            i = i_end;
            j = j_end;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    if ((a.size() - i) != (b.size() - j)) return (a.size() - i) < (b.size() - j);
    return a < b;
}

}  // namespace veltrimar::sys::host
