/*
 * Feeds markup to the parser and checks two results: the characters a reader sees, and the format
 * kept for each character. Broken markup is expected to stay as literal text or to vanish, not to
 * fail.
 */
#include "platform/text/Markup.h"

#include <gmock/gmock.h>

namespace tessarune {
namespace {

TEST(Markup, ShowsWhatAReaderExpectsHoweverBrokenItIs)
{
    // Entities are decoded once, so "&amp;lt;" shows as "&lt;", and numbers that name no character
    // stay as typed. In "a<b<u>c" the second "<" makes the first one plain text. A cut-off UTF-8
    // sequence gives one U+FFFD for each stray byte.
    const std::pair<std::string, std::string> cases[] = {
        {"<font size='22' color='#FFFFFF' face='SimHei' >银两</font>", "银两"},
        {"a<br>b<BR/>c\r\nd\re", "a\nb\nc\nd\ne"},
        {"<p>a</p><p>b</p>", "a\nb"},
        {"a<p>b</p>c", "a\nb\nc"},
        {"<p>a</p><p></p><p>b</p>", "a\n\nb"},
        {"&lt;b&gt;&amp;lt;&quot;&apos;&#20013;&#x6587;", "<b>&lt;\"'中文"},
        {"a & b &bogus; &#xD800; &#99999999; &", "a & b &bogus; &#xD800; &#99999999; &"},
        {"1 < 2, <3 and 4 > 3", "1 < 2, <3 and 4 > 3"},
        {"a<font size='", "a<font size='"},
        {"a<b<u>c", "a<bc"},
        {"</font></p>a<blink x=y>b", "ab"},
        {"<font color='#f00 size= = ='>a", "a"},
        {"<></>", "<></>"},
        {"\xe4\xb8<u>a", "\uFFFD\uFFFDa"},
    };
    for (const auto& [markup, shown] : cases)
        EXPECT_EQ(stripMarkup(markup), shown) << markup;
}

TEST(Markup, NestsFormatsAndRestoresThem)
{
    const StyledText text = parseMarkup("<textformat leading='5'><p align=\"right\">"
                                        "<font size='30' color='#FF0000'>a<font color=#00ff00><u>b</font>c"
                                        "</font></p></textformat>d");
    ASSERT_EQ(text.characters, U"abc\nd");
    EXPECT_EQ(text.formats[0], (TextFormat{30, 0xff0000, HAlign::Right, 5}));
    EXPECT_EQ(text.formats[1], (TextFormat{30, 0x00ff00, HAlign::Right, 5, true}));
    EXPECT_EQ(text.formats[2], text.formats[0]) << "the unclosed underline ends with its font";
    // The newline that closing the paragraph puts before "d" takes index 3, so "d" is at 4.
    EXPECT_EQ(text.formats[4], TextFormat{});
}

TEST(Markup, KeepsTheOuterFormatForValuesThatMakeNoSense)
{
    for (const char* markup : {"<font size='' color=''>a", "<font size=-3 color=red>a",
                               "<font size='99999999999' color='#fffffffff'>a"})
        EXPECT_EQ(parseMarkup(markup, {.color = 0x123456}).formats.at(0), (TextFormat{.color = 0x123456}));
    // This size fits an int, so it is limited rather than ignored like 99999999999 above.
    EXPECT_LT(parseMarkup("<font size='2000000000'>a").formats.at(0).size, 1000);
}

} // namespace
} // namespace tessarune
