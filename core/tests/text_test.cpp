/*
 * Checks the conversions between UTF-8 and UTF-16 and the trimming of white space. Malformed input
 * in either direction must come out as U+FFFD rather than fail, and the UTF-16 result must also
 * read correctly as a zero-terminated string.
 */
#include "win/text.h"

#include <gtest/gtest.h>

namespace veltrimar {
namespace {

TEST(Text, Utf16zEndsWithZeroAndKeepsNonAscii) {
    const std::u16string s = to_utf16z("\\\\.\\C:é😀");
    EXPECT_EQ(s, u"\\\\.\\C:é😀");
    EXPECT_EQ(s.c_str()[s.size()], u'\0');
}

TEST(Text, Utf16zReplacesInvalidUtf8) {
    EXPECT_EQ(to_utf16z("a\xFF"
                        "b"),
              u"a\uFFFDb");
    EXPECT_EQ(to_utf16z("\xC3"), u"\uFFFD");          // cut short
    // The three bytes would decode to U+D800, and they give one replacement character together,
    // not one per byte.
    EXPECT_EQ(to_utf16z("\xED\xA0\x80"), u"\uFFFD");  // encoded surrogate
}

TEST(Text, FromUtf16ReplacesUnpairedSurrogates) {
    EXPECT_EQ(from_utf16(u"Disco é"), "Disco é");
    EXPECT_EQ(from_utf16(u"\U0001F600"), "😀");
    const char16_t lone_high[] = {u'a', 0xD800, u'b'};
    // The length is passed because the array has no zero at its end.
    EXPECT_EQ(from_utf16({lone_high, 3}),
              "a\uFFFD"
              "b");
    const char16_t lone_low[] = {0xDC00};
    EXPECT_EQ(from_utf16({lone_low, 1}), "\uFFFD");
    const char16_t high_at_end[] = {u'x', 0xDBFF};
    EXPECT_EQ(from_utf16({high_at_end, 2}), "x\uFFFD");
}

TEST(Text, TrimsUnicodeWhiteSpaceOnly) {
    EXPECT_EQ(trim_white_space(" \t\n Dados \r"), "Dados");
    // These spaces take two or three bytes in UTF-8, so trimming has to go by character, not by
    // byte.
    EXPECT_EQ(trim_white_space("\u00A0\u3000Meu disco\u2028\u0085"), "Meu disco");
    EXPECT_EQ(trim_white_space("a  b"), "a  b");
    EXPECT_EQ(trim_white_space(" \u2003 "), "");
    EXPECT_EQ(trim_white_space(""), "");
    EXPECT_EQ(trim_white_space("\u200B x"), "\u200B x");  // zero width space is not White_Space
}

}  // namespace
}  // namespace veltrimar
