// The font set: the kit's own fonts cover every glyph of the window; bad bytes never
// reach the rasteriser.

#include <gtest/gtest.h>

#include <imgui.h>
#include <imgui_internal.h>

#include <string>
#include <vector>

#include "ui/font_check.h"
#include "ui/fonts.h"
#include "ui_harness.h"

namespace {

// Every symbol the window draws, with the sizes it is drawn at.
struct Symbol {
    const char* utf8;
    std::vector<float> sizes;
};

// A size is a font of its own, so a symbol drawn at 12.5 and 15 needs a glyph in both. Add an
// entry here when the window draws a new symbol or uses another size.
const std::vector<Symbol> symbols{
    {"⟳", {14}}, {"🛡", {14}}, {"◔", {26}}, {"♥", {12.5f, 15}}, {"⚠", {12.5f, 30}}, {"🌡", {12.5f, 15}},
    {"↓", {12.5f}}, {"↑", {12.5f}}, {"✔", {30}}, {"✖", {30}}, {"⚕", {15}}, {"ⓘ", {11, 15}},
    {"▦", {15}}, {"🖴", {15}}, {"⚡", {15}}, {"⟲", {15}}, {"👁", {14}}, {"🙈", {14}},
    {"●", {14}}, {"•", {14}}, {"·", {12.5f}}, {"—", {12.5f, 40}}, {"…", {14}}, {"°", {12.5f, 17}},
    {"?", {12.5f, 30}}, {"ç", {14, 38}}, {"ã", {22}}, {"ú", {11}},
};

// Decodes the first character only. The casts to ImWchar below need its 32-bit form: in 16 bits
// U+1F6E1 would be cut to U+F6E1 and a different glyph looked up.
unsigned int codepoint(const char* utf8) {
    unsigned int c = 0;
    ImTextCharFromUtf8(&c, utf8, nullptr);
    return c;
}

TEST(Fonts, DefaultSetCoversEverySymbolAtTheSizesItIsDrawnAt) {
    ui::test::Harness h;
    for (const char* family : {"proportional", "bold"}) {
        for (const Symbol& s : symbols) {
            for (const float size : s.sizes) {
                const ui::FontChoice f = ui::font_for(family, size);
                ASSERT_NE(f.font, nullptr);
                EXPECT_EQ(f.font->FontSize, size) << family;
                // FindGlyph would return the fallback glyph for a missing character and hide the
                // gap.
                EXPECT_NE(f.font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint(s.utf8))), nullptr)
                    << family << " " << s.utf8 << " at " << size;
            }
        }
    }
}

TEST(Fonts, DefaultSetFamiliesFallBackToTheSymbolFont) {
    const ui::FontSet set = ui::default_font_set();
    // The order matters: the text font comes first, and symbola fills in what it lacks.
    EXPECT_EQ(set.families.at("proportional"), (std::vector<std::string>{"dejavu-sans", "symbola"}));
    EXPECT_EQ(set.families.at("monospace"), (std::vector<std::string>{"dejavu-sans-mono", "symbola"}));
    for (const auto& [key, data] : set.data) EXPECT_TRUE(ui::is_usable_font(data.bytes())) << key;
}

TEST(Fonts, UnknownFamilyAndSizeFallBackToTheNearestProportionalFont) {
    ui::test::Harness h;
    const ui::FontChoice f = ui::font_for("cursive", 13.9f);
    EXPECT_EQ(f.font, ui::font_for("proportional", 14).font);
    // The nearest font is the one built at 14, but the choice keeps the size asked for, so text is
    // still drawn at 13.9.
    EXPECT_FLOAT_EQ(f.pixel_size, 13.9f);
}

TEST(FontCheck, RejectsBytesThatAreNotAUsableFont) {
    const ui::FontSet set = ui::default_font_set();
    const auto font = set.data.at("dejavu-sans").bytes();
    EXPECT_FALSE(ui::is_usable_font({}));
    // One byte short of the 12-byte header that starts a TrueType file.
    EXPECT_FALSE(ui::is_usable_font(font.first(11)));
    EXPECT_FALSE(ui::is_usable_font(font.first(font.size() / 2)));  // tables run past the end
    std::vector<std::uint8_t> text(4096, 'x');
    EXPECT_FALSE(ui::is_usable_font(text));
    std::vector<std::uint8_t> no_tables(font.begin(), font.begin() + 12);
    // Bytes 4 and 5 of the header hold the number of tables, so this is a whole header that
    // announces none.
    no_tables[4] = no_tables[5] = 0;
    EXPECT_FALSE(ui::is_usable_font(no_tables));
}

TEST(Fonts, KeysWithUnusableBytesAreLeftOutOfTheirFamilies) {
    ui::test::Harness h;
    ui::FontSet set = ui::default_font_set();
    set.data["segoe"] = ui::FontData::owned(std::vector<std::uint8_t>(1000, 0x42));
    // The bad key goes first, so the family works only if it is skipped and the keys after it are
    // still used.
    set.families["proportional"].insert(set.families["proportional"].begin(), "segoe");
    set.families["bold"] = {"missing", "segoe"};  // nothing usable: not installed
    set.families["bold2"] = set.families["proportional"];
    // Replaces the fonts in the atlas that the harnesses share. The harness's record of the built
    // scale does not change, so the next harness at scale 1 would keep this set; that is why these
    // tests install the normal one again before they end.
    ui::install_fonts(set, 1);
    const ui::FontChoice f = ui::font_for("proportional", 14);
    ASSERT_NE(f.font, nullptr);
    EXPECT_NE(f.font->FindGlyphNoFallback(static_cast<ImWchar>('A')), nullptr);
    EXPECT_EQ(ui::font_for("bold", 14).font, f.font);  // falls back to proportional
    // Restore the harness's fonts for the tests that follow.
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
}

TEST(Fonts, HighGlyphsOnlyWhereTheyAreDrawnWhenBoldHasFacesOfItsOwn) {
    ui::test::Harness h;
    ui::FontSet set = ui::default_font_set();
    set.families["bold"] = {"symbola", "dejavu-sans"};  // faces of its own, as with the Windows fonts
    ui::install_fonts(set, 1);
    const auto has = [](const char* family, float size, const char* utf8) {
        return ui::font_for(family, size).font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint(utf8))) !=
               nullptr;
    };
    // ImGui sizes this table by the highest character in the font, so a single glyph at U+1F6E1
    // needs 128,738 entries. The limit of 0x3000 is 12,288.
    const auto table = [](const char* family, float size) { return ui::font_for(family, size).font->IndexLookup.Size; };
    // If bold shared the proportional font, the checks below would look at one font under two
    // names.
    ASSERT_NE(ui::font_for("bold", 15).font, ui::font_for("proportional", 15).font);
    for (const char* symbol : {"🛡", "👁", "🙈"}) EXPECT_TRUE(has("proportional", 14, symbol)) << symbol;
    for (const char* symbol : {"🌡", "🖴"}) EXPECT_TRUE(has("proportional", 15, symbol)) << symbol;
    EXPECT_TRUE(has("bold", 12.5f, "🌡"));
    EXPECT_TRUE(has("proportional", 14, "\uFFFD"));
    // Every other font keeps a small glyph lookup table (one past U+FFFF is about 1 MiB).
    for (const float size : {12.5f, 14.0f, 15.0f, 22.0f}) {
        // At 12.5 the bold font holds the high 🌡, so the proportional one is checked there. At the
        // other sizes it is the bold font that must stay small.
        EXPECT_LE(table(size == 12.5f ? "proportional" : "bold", size), 0x3000) << size;
    }
    EXPECT_LE(table("monospace", 14), 0x3000);
    // Restore the harness's fonts for the tests that follow.
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
}

TEST(Fonts, CharactersAboveTheFixedRangesJoinOnlyTheFontThatDrawsThem) {
    ui::test::Harness h;
    const auto table = [](float size) { return ui::font_for("proportional", size).font->IndexLookup.Size; };
    const auto has = [](float size, const char* utf8) {
        return ui::font_for("proportional", size).font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint(utf8))) !=
               nullptr;
    };
    // Shows that the two glyphs are absent at first, so finding them later proves that drawing the
    // label added them.
    ASSERT_FALSE(has(22, "ﬁ"));
    ASSERT_FALSE(has(22, "🦀"));
    // "ﬁ" (U+FB01) lies above the fixed ranges, 🦀 (U+1F980) above U+FFFF; "Ł" within.
    h.settle([](ui::Ui& ui) { ui.label("Łﬁ🦀", {.size = 22}); });
    EXPECT_TRUE(has(22, "ﬁ"));
    EXPECT_TRUE(has(22, "🦀"));
    for (const float size : {12.0f, 22.0f, 40.0f}) EXPECT_TRUE(has(size, "Ł")) << size;
    for (const float size : {12.0f, 26.0f, 40.0f}) {
        EXPECT_FALSE(has(size, "ﬁ")) << size;
        EXPECT_LE(table(size), 0x3000) << size;
    }
    // The characters asked for stay through a change of scale.
    h.rescale(2);
    EXPECT_TRUE(has(22, "🦀"));
    EXPECT_TRUE(has(40, "Ł"));
    h.rescale(1);
    // Restore the harness's fonts for the tests that follow.
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
    // Unlike a rescale, installing a set drops the characters that were asked for.
    EXPECT_FALSE(has(22, "🦀"));
}

TEST(Fonts, AHoverTextAsksForItsCharactersInTheBodyFont) {
    ui::test::Harness h;
    ui::Rect rect;
    const auto draw = [&](ui::Ui& ui) {
        rect = ui.button("Atualizar").on_hover_text("Łódź 🦀").rect;
    };
    h.settle(draw);
    const auto body_has = [](const char* utf8) {
        return ui::font_for("proportional", 14)
                   .font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint(utf8))) != nullptr;
    };
    // Drawing the button alone must not ask for the characters of its hover text.
    ASSERT_FALSE(body_has("🦀"));
    // The tooltip shows from the second hovered frame, and its glyphs are added before a later
    // one, so four frames leave room for both.
    h.hover(rect.center(), 4, draw);
    EXPECT_TRUE(body_has("🦀"));
    EXPECT_TRUE(body_has("Ł"));
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
}

TEST(Fonts, AFloodOfDistinctCharactersAddsABoundedNumberOfGlyphs) {
    ui::test::Harness h;
    const ImFont* font = ui::font_for("proportional", 14).font;
    const int before = font->Glyphs.Size;
    std::string flood;  // U+0100 to U+04FF: Latin Extended, IPA, Greek, Cyrillic
    // These 1,024 characters take two bytes each in UTF-8: 0x141 becomes 0xC5 0x81.
    for (unsigned int c = 0x100; c < 0x500; ++c) {
        flood += static_cast<char>(0xC0 | (c >> 6));
        flood += static_cast<char>(0x80 | (c & 0x3F));
    }
    const auto draw = [&](ui::Ui& ui) { ui.label(flood, {.wrap = ui::Wrap::Wrap}); };
    h.settle(draw);
    EXPECT_FALSE(ui::fonts_lack_glyphs());
    h.frame(draw);
    EXPECT_FALSE(ui::fonts_lack_glyphs()) << "the characters left out are not asked for again";
    // Looks the font up again, because the pointer above dates from before glyphs were added.
    const int after = ui::font_for("proportional", 14).font->Glyphs.Size;
    EXPECT_GT(after, before + 200);
    // Of the 1,024 characters no more than 256 may join the font; the lower bound shows that a
    // large share of that did.
    EXPECT_LE(after, before + 256);
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
}

TEST(Fonts, MalformedTextIsHarmlessAndAsksForTheReplacementCharacter) {
    ui::test::Harness h;
    // Cut short, a surrogate half, past U+10FFFF, a stray continuation byte, a NUL.
    const std::string texts[] = {"\xC3", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                 "a\x80"
                                 "b",
                                 std::string("x\0\xC5\x81", 4)};
    // Asks directly first, then draws the same texts below, so both ways meet the malformed bytes.
    // The last string is given its length of 4, without which it would end at the NUL.
    for (const std::string& text : texts)
        ui::ask_glyphs(ui::font_for("proportional", 22).font, text);
    h.settle([&](ui::Ui& ui) {
        for (const std::string& text : texts)
            ui.label(text, {.size = 22});
    });
    EXPECT_FALSE(ui::fonts_lack_glyphs());
    EXPECT_TRUE(ui::font_for("proportional", 22).font->FindGlyphNoFallback(0xFFFD) != nullptr);
    // Found only if the text is read by its length and not up to the first NUL.
    EXPECT_TRUE(ui::font_for("proportional", 22).font->FindGlyphNoFallback(0x141) != nullptr)
        << "Ł after a NUL";
    ui::FontSet normal = ui::default_font_set();
    normal.families["bold"] = normal.families["proportional"];
    ui::install_fonts(normal, 1);
}

}  // namespace
