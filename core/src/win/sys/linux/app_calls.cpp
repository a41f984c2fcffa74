// The program's own process services: its path, the elevated relaunch, the
// environment and whole-file reads (the Windows fonts map to the host's).
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "win/sys/linux/linux_sys.h"
#include "win/text.h"

extern char** environ;

namespace veltrimar::sys {

namespace {

constexpr std::intptr_t se_err_fnf = 2;
constexpr std::intptr_t se_err_noassoc = 31;
constexpr std::intptr_t started = 42;  // any value above 32 means success

constexpr std::size_t max_file_size = 256u << 20;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool istarts_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size()) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        constexpr std::uint32_t min_for[] = {0, 0x80, 0x800, 0x10000};
        if (cp < min_for[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

// The Windows font files the window asks for, and the host fonts that stand in for them.
std::optional<std::string> host_font(std::string_view file) {
    struct Entry {
        std::string_view windows, host;
    };
    static constexpr Entry fonts[] = {
        {"segoeui.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"seguisb.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"seguisym.ttf", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"},
    };
    for (const auto& f : fonts)
        if (file.size() == f.windows.size() && istarts_with(file, f.windows)) return std::string(f.host);
    return std::nullopt;
}

}  // namespace

std::optional<std::u16string> LinuxSys::executable_path() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return to_utf16z(exe.string());
}

std::intptr_t LinuxSys::shell_execute(const char16_t* verb, const char16_t* file,
                                      const char16_t* /*params*/, const char16_t* /*dir*/,
                                      int /*show*/) {
    const std::string verb_text = verb ? from_utf16(verb) : std::string{};
    if (verb_text.size() != 5 || !istarts_with(verb_text, "runas")) return se_err_noassoc;
    if (!file) return se_err_fnf;
    std::error_code ec;
    const auto target = std::filesystem::absolute(from_utf16(file), ec);
    if (ec || !std::filesystem::exists(target, ec)) return se_err_fnf;
    if (::access(pkexec_.c_str(), X_OK) != 0) return se_err_fnf;

    // No shell and no PATH search: the program is named by its absolute path.
    std::string program = pkexec_.string(), argument = target.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return se_err_fnf;
    return started;
}

// No box: the program on Linux is started from a terminal, where its caller has already
// written the text to standard error, and a dialog would need a toolkit of its own.
int LinuxSys::message_box(const char16_t* /*text*/, const char16_t* /*caption*/,
                          std::uint32_t /*type*/) {
    return 0;
}

std::optional<std::string> LinuxSys::environment_variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value || !is_valid_utf8(value)) return std::nullopt;
    return std::string(value);
}

std::optional<std::vector<std::uint8_t>> LinuxSys::read_file(const std::string& path) {
    constexpr std::string_view fonts_folder = "C:\\Windows\\Fonts\\";
    std::filesystem::path file;
    if (istarts_with(path, fonts_folder)) {
        auto host = host_font(std::string_view(path).substr(fonts_folder.size()));
        if (!host) return std::nullopt;
        file = *host;
    } else {
        std::string unix_path = path;
        std::replace(unix_path.begin(), unix_path.end(), '\\', '/');
        // The kernel's trees come from the root the layer was given.
        static constexpr std::string_view trees[] = {"/sys", "/proc", "/dev"};
        const bool kernel_tree = std::any_of(std::begin(trees), std::end(trees), [&](std::string_view tree) {
            return unix_path.starts_with(tree) &&
                   (unix_path.size() == tree.size() || unix_path[tree.size()] == '/');
        });
        file = kernel_tree ? root_ / unix_path.substr(1) : std::filesystem::path(unix_path);
    }
    auto bytes = host::read_bytes(file, max_file_size + 1);
    if (!bytes || bytes->size() > max_file_size) return std::nullopt;
    return bytes;
}

}  // namespace veltrimar::sys
