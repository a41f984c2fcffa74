// The process services of the stand-in: token, path, relaunch, environment, files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "fake_tree.h"
#include "probe_helpers.h"
#include "win/sys/linux/sysfs.h"

namespace veltrimar::sys::testing {
namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// sys is built from tree and live, so it must be declared after them: members are constructed in
// this order and destroyed in reverse.
class LinuxApp : public ::testing::Test {
protected:
    FakeTree tree;
    ScriptedLive live;
    LinuxSys sys{tree.root(), live};
};

TEST_F(LinuxApp, TokenIsElevatedExactlyForRoot) {
    for (std::uint32_t uid : {0u, 1000u}) {
        live.uid = uid;
        Handle token = null_handle;
        ASSERT_TRUE(sys.open_process_token(token_query, &token));
        // 7 is neither of the two possible answers, so a call that succeeds without writing the
        // value is caught.
        std::uint32_t elevation = 7, returned = 0;
        ASSERT_TRUE(sys.get_token_information(token, token_elevation_class, &elevation, 4, &returned));
        EXPECT_EQ(elevation, uid == 0 ? 1u : 0u);
        EXPECT_EQ(returned, 4u);
        // A buffer of 3 bytes cannot hold the 4-byte answer, and class 1 is not the elevation
        // class; both must be refused.
        EXPECT_FALSE(sys.get_token_information(token, token_elevation_class, &elevation, 3, &returned));
        EXPECT_FALSE(sys.get_token_information(token, 1, &elevation, 4, &returned));
        EXPECT_TRUE(sys.close_handle(token));
        // Once closed, the handle must stop answering, even though the same request worked before.
        EXPECT_FALSE(sys.get_token_information(token, token_elevation_class, &elevation, 4, &returned));
    }
}

TEST_F(LinuxApp, ExecutablePathIsThisProgram) {
    const auto path = sys.executable_path();
    ASSERT_TRUE(path);
    EXPECT_EQ(from_utf16(*path), fs::read_symlink("/proc/self/exe").string());
}

TEST_F(LinuxApp, RunasStartsPkexecWithTheAbsolutePathAndNoShell) {
    const fs::path record = tree.root() / "argv";
    tree.file("pkexec", "#!/bin/sh\nprintf '%s|' \"$@\" > '" + record.string() + "'\n");
    // Without execute permission the script could not be started as a program.
    fs::permissions(tree.root() / "pkexec", fs::perms::owner_all);
    tree.file("my program", "");
    sys.set_pkexec_path(tree.root() / "pkexec");

    const fs::path target = tree.root() / "my program";
    // As with ShellExecute on Windows, a result above 32 means the start succeeded.
    EXPECT_EQ(sys.shell_execute(u"runas", to_utf16z(target.string()).c_str(), nullptr, nullptr,
                                sw_shownormal),
              42);
    // The relaunch does not wait for the child; this test does.
    int status = 0;
    ::wait(&status);
    // Read only after wait has returned, when the script has finished writing. A single bar shows
    // that the absolute path was the only argument.
    EXPECT_EQ(slurp(record), target.string() + "|");

    // Results up to 32 are errors: 2 for a missing target or a missing pkexec, 31 for a verb other
    // than runas, including none at all.
    EXPECT_EQ(sys.shell_execute(u"runas", u"no such file", nullptr, nullptr, 1), 2);
    EXPECT_EQ(sys.shell_execute(u"open", to_utf16z(target.string()).c_str(), nullptr, nullptr, 1), 31);
    EXPECT_EQ(sys.shell_execute(nullptr, to_utf16z(target.string()).c_str(), nullptr, nullptr, 1), 31);
    sys.set_pkexec_path(tree.root() / "missing-pkexec");
    EXPECT_EQ(sys.shell_execute(u"runas", to_utf16z(target.string()).c_str(), nullptr, nullptr, 1), 2);
}

TEST_F(LinuxApp, EnvironmentVariablesMustBeText) {
    ::setenv("VELTRIMAR_TEST_TEXT", "D:\\Win ção", 1);
    ::setenv("VELTRIMAR_TEST_BYTES", "\xff\xfe", 1);
    ::setenv("VELTRIMAR_TEST_SURROGATE", "\xed\xa0\x80", 1);
    ::setenv("VELTRIMAR_TEST_OVERLONG", "\xc0\xaf", 1);
    ::setenv("VELTRIMAR_TEST_CUT", "a\xe2\x82", 1);
    ::unsetenv("VELTRIMAR_TEST_UNSET");
    // Valid UTF-8 comes back unchanged, accents and backslash included.
    EXPECT_EQ(sys.environment_variable("VELTRIMAR_TEST_TEXT"), "D:\\Win ção");
    // The rejected values each break UTF-8 in their own way: bytes that never occur in it, an
    // encoded surrogate, an overlong form of a slash, and a three-byte sequence cut after two.
    // They give no value, just like the unset variable, instead of a repaired text.
    for (const char* name : {"VELTRIMAR_TEST_BYTES", "VELTRIMAR_TEST_SURROGATE", "VELTRIMAR_TEST_OVERLONG",
                             "VELTRIMAR_TEST_CUT", "VELTRIMAR_TEST_UNSET"})
        EXPECT_FALSE(sys.environment_variable(name)) << name;
}

TEST_F(LinuxApp, WindowsFontsAreTheHostsEquivalents) {
    // The second path differs in case from the usual spelling, so the lookup must ignore case as
    // Windows does.
    const std::pair<const char*, const char*> fonts[] = {
        {"C:\\Windows\\Fonts\\segoeui.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
        {"c:\\WINDOWS\\fonts\\seguisb.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
        {"C:\\Windows\\Fonts\\seguisym.ttf", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"},
    };
    for (const auto& [windows, host] : fonts) {
        // Skipping leaves the whole test, so the refusals checked after the loop are not run
        // either.
        if (!fs::exists(host)) GTEST_SKIP() << host << " is not installed (scripts/setup installs it)";
        const auto bytes = sys.read_file(windows);
        ASSERT_TRUE(bytes) << windows;
        const std::string expected = slurp(host);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), expected) << windows;
    }
    // Neither an unmapped font name nor a mapped name in another folder may fall back to some
    // other font.
    EXPECT_FALSE(sys.read_file("C:\\Windows\\Fonts\\arial.ttf"));
    EXPECT_FALSE(sys.read_file("D:\\Win\\Fonts\\segoeui.ttf"));
}

TEST_F(LinuxApp, KernelTreesComeFromTheRootAndOtherFilesFromTheDisk) {
    tree.file("proc/self/mountinfo", "fake\n");
    tree.file("plain", "real file");
    // The path names the real /proc, but the content must be the one written under the tree's
    // root. Backslashes are accepted as separators.
    const auto mountinfo = sys.read_file("\\proc\\self\\mountinfo");
    ASSERT_TRUE(mountinfo);
    EXPECT_EQ(std::string(mountinfo->begin(), mountinfo->end()), "fake\n");

    // This path is already absolute on the real disk, so it must be opened as it stands, without
    // the root put in front a second time.
    std::string windows_style = (tree.root() / "plain").string();
    std::replace(windows_style.begin(), windows_style.end(), '/', '\\');
    const auto plain = sys.read_file(windows_style);
    ASSERT_TRUE(plain);
    EXPECT_EQ(std::string(plain->begin(), plain->end()), "real file");
    EXPECT_FALSE(sys.read_file((tree.root() / "missing").string()));
    // Linux lets a directory be opened for reading, so a successful open is not proof of a file.
    EXPECT_FALSE(sys.read_file(tree.root().string()));  // a directory
}

TEST_F(LinuxApp, FilesAreReadWholeUpToTheLimit) {
    // 300 * 1024 + 7 is 307207 bytes; the odd 7 leaves a partly filled last chunk.
    const std::string big(300 * 1024 + 7, 'x');  // larger than any one chunk
    tree.file("empty", "");
    tree.file("big", big);
    struct Case {
        const char* file;
        std::size_t limit;
        std::size_t want;
    };
    // The limit cuts and does not fail: with 5000, the first 5000 of the 307207 bytes come back. A
    // limit equal to the size or one above it gives the whole file, and an empty file gives an
    // empty result, not a missing one.
    for (const Case c : {Case{"empty", 10, 0}, Case{"big", big.size() + 1, big.size()},
                         Case{"big", big.size(), big.size()}, Case{"big", 5000, 5000}, Case{"big", 1, 1}}) {
        const auto bytes = host::read_bytes(tree.root() / c.file, c.limit);
        ASSERT_TRUE(bytes) << c.file << " " << c.limit;
        EXPECT_EQ(bytes->size(), c.want) << c.file << " " << c.limit;
        EXPECT_TRUE(std::all_of(bytes->begin(), bytes->end(), [](std::uint8_t b) { return b == 'x'; }));
    }
    // The kernel's files state a size of 0 (or 4096) whatever they hold.
    const auto status = host::read_bytes("/proc/self/status", 1 << 20);
    // A reader that sized its buffer from the stated length would return too little here, so
    // finding the VmRSS line shows that it reads on until the end.
    ASSERT_TRUE(status);
    EXPECT_NE(std::string(status->begin(), status->end()).find("VmRSS:"), std::string::npos);
}

}  // namespace
}  // namespace veltrimar::sys::testing
