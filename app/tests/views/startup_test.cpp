// Start-up: the Windows font files, the family tables, the theme and the icon.
#include <gtest/gtest.h>

#include <imgui.h>

#include "fake_sys.h"
#include "icon.h"
#include "theme.h"
#include "ui/context.h"
#include "ui/palette.h"
#include "windows_fonts.h"

namespace veltrimar {
namespace {

using Strings = std::vector<std::string>;

// Keeps the order of the calls, because the tests compare the result with an ordered list. Failed
// reads count too.
std::vector<std::string> paths_read(const sys::FakeSys& fake) {
    std::vector<std::string> paths;
    for (const sys::Call& call : fake.calls_of("ReadFile")) paths.push_back(call.path);
    return paths;
}

struct PathCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    const char* name;
    // No value leaves WINDIR unset, while an empty string sets it to nothing; the two give
    // different paths.
    std::optional<std::string> windir;
    const char* prefix;  // every path is prefix + file
};

class FontPaths : public testing::TestWithParam<PathCase> {};

// The fake holds no files here, so this also shows that a failed read does not stop the later
// ones.
TEST_P(FontPaths, FollowWindirUnchanged) {
    sys::FakeSys fake;
    if (GetParam().windir) fake.environment["WINDIR"] = *GetParam().windir;
    (void)read_windows_fonts(fake);
    const std::string p = GetParam().prefix;
    EXPECT_EQ(paths_read(fake), (Strings{p + "segoeui.ttf", p + "seguisb.ttf", p + "seguisym.ttf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Windir, FontPaths,
    testing::Values(PathCase{"unset", std::nullopt, "C:\\Windows\\Fonts\\"},
                    PathCase{"other_folder", "D:\\Win", "D:\\Win\\Fonts\\"},
                    PathCase{"empty", "", "\\Fonts\\"},
                    PathCase{"trailing_backslash", "C:\\Windows\\", "C:\\Windows\\\\Fonts\\"}),
    [](const auto& p) { return std::string(p.param.name); });

// The semibold file is the one left out. It lies between the other two in reading order, so two
// results from three attempts prove that reading went on after the failure.
TEST(FontFiles, AFileThatCannotBeReadIsSkippedAndTheOthersAreStillTried) {
    sys::FakeSys fake;
    fake.files["C:\\Windows\\Fonts\\segoeui.ttf"] = {1, 2, 3};
    fake.files["C:\\Windows\\Fonts\\seguisym.ttf"] = {4};
    const std::vector<ReadFont> read = read_windows_fonts(fake);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_STREQ(read[0].font->key, "segoe");
    EXPECT_EQ(read[0].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_STREQ(read[1].font->key, "segoe-symbol");
    EXPECT_EQ(paths_read(fake).size(), 3u);
}

// The three flags in read stand for the regular, semibold and symbol files, in that order.
struct FamilyCase {
    const char* name;
    WindowsFontsRead read;
    FontFamilies expected;
};

class Families : public testing::TestWithParam<FamilyCase> {};

// The toolkit's defaults stand as "p1", "p2" (proportional) and "m1", "m2" (monospace).
TEST_P(Families, FollowTheFilesThatWereRead) {
    const FontFamilies got = arrange_font_families({"p1", "p2"}, {"m1", "m2"}, GetParam().read);
    EXPECT_EQ(got.proportional, GetParam().expected.proportional);
    EXPECT_EQ(got.monospace, GetParam().expected.monospace);
    EXPECT_EQ(got.bold, GetParam().expected.bold);
}

// In each row segoe goes before the defaults and the symbol font comes last, so it only supplies
// glyphs the others lack. Bold is the proportional list with segoe-semibold put in front, or just
// that list when the semibold file is missing. Monospace gains nothing but the symbol font.
INSTANTIATE_TEST_SUITE_P(
    Table, Families,
    testing::Values(
        FamilyCase{"all_present", {true, true, true},
                   {{"segoe", "p1", "p2", "segoe-symbol"}, {"m1", "m2", "segoe-symbol"},
                    {"segoe-semibold", "segoe", "p1", "p2", "segoe-symbol"}}},
        FamilyCase{"none_present", {false, false, false},
                   {{"p1", "p2"}, {"m1", "m2"}, {"p1", "p2"}}},
        FamilyCase{"semibold_missing", {true, false, true},
                   {{"segoe", "p1", "p2", "segoe-symbol"}, {"m1", "m2", "segoe-symbol"},
                    {"segoe", "p1", "p2", "segoe-symbol"}}},
        FamilyCase{"regular_missing", {false, true, true},
                   {{"p1", "p2", "segoe-symbol"}, {"m1", "m2", "segoe-symbol"},
                    {"segoe-semibold", "p1", "p2", "segoe-symbol"}}},
        FamilyCase{"symbol_missing", {true, true, false},
                   {{"segoe", "p1", "p2"}, {"m1", "m2"}, {"segoe-semibold", "segoe", "p1", "p2"}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Flags false, true, false leave semibold as the only file read, and with no defaults to follow
// it, it stands alone.
TEST(Families, BoldStartsEmptyWithoutADefaultProportionalFamily) {
    const FontFamilies got = arrange_font_families({}, {}, {false, true, false});
    EXPECT_EQ(got.bold, (Strings{"segoe-semibold"}));
    EXPECT_TRUE(got.proportional.empty());
}

// Turns 0 to 255 channels into ImGui's 0 to 1 range, fully opaque: 31 becomes about 0.1216.
ImVec4 colour(int r, int g, int b) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Compares with a tolerance of a few float steps, so a colour that was computed by another route
// still matches.
void expect_colour(const ImVec4& got, const ImVec4& want, const char* what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.z, want.z) << what;
    EXPECT_FLOAT_EQ(got.w, want.w) << what;
}

TEST(Theme, IsTheDarkThemeWithTheProgramsValues) {
    ImGuiStyle light;
    ImGui::StyleColorsLight(&light);  // whatever the system's setting, the base is dark
    // Starts from the light colours, so an entry that apply_theme failed to reset would still show
    // its light value.
    ImGuiStyle style = light;
    apply_theme(style);
    ImGuiStyle dark;
    ImGui::StyleColorsDark(&dark);

    expect_colour(style.Colors[ImGuiCol_Text], colour(242, 242, 244), "text");
    expect_colour(style.Colors[ImGuiCol_TextDisabled], colour(242, 242, 244), "disabled text");
    expect_colour(style.Colors[ImGuiCol_Header], colour(31, 122, 240), "selection");
    expect_colour(style.Colors[ImGuiCol_TextSelectedBg], colour(31, 122, 240), "text selection");
    expect_colour(style.Colors[ImGuiCol_PopupBg], colour(30, 30, 32), "pop-ups");
    expect_colour(style.Colors[ImGuiCol_WindowBg], colour(30, 30, 32), "panels");
    // Button and border have no colour of the program's own, so they show that the dark base was
    // applied underneath.
    expect_colour(style.Colors[ImGuiCol_Button], dark.Colors[ImGuiCol_Button], "button (dark)");
    expect_colour(style.Colors[ImGuiCol_Border], dark.Colors[ImGuiCol_Border], "border (dark)");
    EXPECT_EQ(style.ItemSpacing.x, 8.0f);
    EXPECT_EQ(style.ItemSpacing.y, 6.0f);
    EXPECT_EQ(style.FramePadding.x, 12.0f);
    EXPECT_EQ(style.FramePadding.y, 5.0f);
    // Not one of the theme's values: it must come through as it went in.
    EXPECT_EQ(style.FrameRounding, light.FrameRounding);

    EXPECT_EQ(ui::theme().text, palette::bright_text);
    EXPECT_EQ(ui::theme().body_size, 14.0f);
    EXPECT_EQ(ui::theme().button_size, 14.0f);
    EXPECT_EQ(ui::theme().small_size, 12.0f);
}

TEST(Icon, StoredImageIsA256PixelRgbaPng) {
    const std::span<const std::uint8_t> png = stored_icon_png();
    // The 8-byte signature and the 25-byte IHDR chunk take 33 bytes, which keeps the fixed offsets
    // read below in range.
    ASSERT_GT(png.size(), 33u);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png.begin()));
    EXPECT_EQ(png[24], 8);   // bit depth
    EXPECT_EQ(png[25], 6);   // colour type RGBA
    EXPECT_EQ(png[28], 0);   // not interlaced

    const auto icon = decode_icon(png);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 256u);
    EXPECT_EQ(icon->height, 256u);
    ASSERT_EQ(icon->rgba.size(), 256u * 256u * 4u);
    // Byte 3 is the alpha of the first pixel, the top left corner.
    EXPECT_EQ(icon->rgba[3], 0) << "corners are transparent";
    // Row 128, column 128, four bytes a pixel: 32896 * 4 = 131584, with the alpha three bytes on.
    const std::size_t centre = (128u * 256u + 128u) * 4u;
    EXPECT_EQ(icon->rgba[centre + 3], 255) << "the tile is opaque";
}

TEST(Icon, DamagedImagesGiveNoIcon) {
    const std::span<const std::uint8_t> png = stored_icon_png();
    EXPECT_EQ(decode_icon({}), nullptr);
    // 40 bytes hold the whole signature and IHDR but only 7 bytes of what follows, so the header
    // reads well and the pixels are missing.
    EXPECT_EQ(decode_icon(png.first(40)), nullptr);
    std::vector<std::uint8_t> garbage(png.begin(), png.end());
    garbage[1] = 'X';  // no longer a PNG signature
    EXPECT_EQ(decode_icon(garbage), nullptr);
}

}  // namespace
}  // namespace veltrimar
