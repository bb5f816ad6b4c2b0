/*
 * Types, pastes and drags in a single-line input and compares its stored text with what its field
 * shows. The fixture taps the box first, since keys and typed text go to whatever has the focus.
 * Characters of size 20 are 20 wide in a box 100 wide, so five of them fill it. Stored and shown
 * text differ during a composition and for a password.
 */
#include "platform/controls/TextInput.h"

#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

#include "tests/support/RuntimeTest.h"

namespace tessarune {
namespace {

class TextInputTest : public RuntimeTest {
protected:
    TextInputTest() { tapAt({150, 120}); }

    // Needs something in focus, as the pointer is not checked: after a tap outside the box, tap it
    // again before calling this.
    static TextInputTarget& keyboard() { return *runtime().focus(); }
    static void press(Key key, bool shift = false) { keyboard().onKey(key, shift); }
    std::string shown() const { return input_.children().front()->shownText(); }

    TextInput& input_ = runtime().nativeStage().place<TextInput>({100, 100}, 100, 40, TextFormat{.size = 20});
};

TEST_F(TextInputTest, EditsByCharacters)
{
    // On an empty input this must change nothing.
    press(Key::Backspace);
    // Typed markup stays plain characters. Left and Backspace remove the \">\", two shifted Lefts
    // select \"<b\", and the next text replaces it. Delete at the end of the line has nothing to
    // remove.
    keyboard().onText("哪吒<b>海");
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Left, true);
    press(Key::Left, true);
    keyboard().onText("闹");
    press(Key::End);
    press(Key::Delete);
    EXPECT_EQ(input_.text(), "哪吒闹海");

    // The text starts at x 100, so 121 and 159 are nearest to the boundaries after the first and
    // the third character.
    drag({121, 120}, {159, 120});
    press(Key::Cut);
    EXPECT_EQ(input_.text(), "哪海");
    EXPECT_EQ(runtime().host().clipboard(), "吒闹");

    tapAt({500, 500});
    EXPECT_FALSE(input_.hasFocus());
}

TEST_F(TextInputTest, APasteIsOneLineAndStopsAtTheLimit)
{
    input_.setMaxChars(4);
    // Without its line break the paste has five characters. Four fit, so the last is dropped, and
    // the next typed one is refused.
    runtime().host().setClipboard("一\r\n二三四五");
    press(Key::Paste);
    keyboard().onText("六");
    EXPECT_EQ(input_.text(), "一二三四");

    press(Key::SelectAll);
    // The selection is replaced, which makes room although the input was full.
    keyboard().onText("七");
    EXPECT_EQ(input_.text(), "七");
}

TEST_F(TextInputTest, ACompositionIsShownButIsNoTextYet)
{
    input_.setMaxChars(2);
    keyboard().onText("你");
    keyboard().onComposition("hao");
    // While a composition is open, Backspace leaves the text before it alone. The composition may
    // also be shown beyond the limit of two, since it is not yet counted as text.
    press(Key::Backspace);
    EXPECT_EQ(shown(), "你hao");
    EXPECT_EQ(input_.text(), "你");
    keyboard().onText("好");
    EXPECT_EQ(shown(), "你好");
}

TEST_F(TextInputTest, APasswordIsNeitherShownNorCopied)
{
    input_.setPassword(true);
    keyboard().onText("abc");
    press(Key::SelectAll);
    // Cut does nothing at all here: were it to remove without copying, the player would lose the
    // password.
    press(Key::Cut);
    EXPECT_EQ(shown(), "•••");
    EXPECT_EQ(input_.text(), "abc");
    EXPECT_EQ(runtime().host().clipboard(), "");
}

TEST_F(TextInputTest, ALongLineSlidesToKeepTheCaretInView)
{
    keyboard().onText("一二三四五六七八九十");
    // Ten characters are 200 wide, twice the box, so the line slides left until the caret ends at
    // the box's right edge.
    EXPECT_NEAR(keyboard().caretArea().right(), 200, 0.01);
    press(Key::Home);
    EXPECT_NEAR(keyboard().caretArea().x, 100, 0.01);
}

TEST_F(TextInputTest, WithoutTheKeyboardALongLineEndsAfterItsLastWholeCharacter)
{
    const auto& field = dynamic_cast<const TextField&>(*input_.children().front());
    // A field without a clip shows the full 100 of the box.
    const auto shownWidth = [&] { return field.clip() ? field.clip()->width : 100.0; };
    // "a" is narrower than the ideographs after it, so that no gap between them falls on the box's edge.
    keyboard().onText("a一二三四五六");
    tapAt({500, 500});
    const TextLayout& layout = field.layout();
    // Index 5 is the fifth ideograph, as the \"a\" has index 0. It starts 80 units after the \"a\"
    // and ends at 100 plus the width of the \"a\", so it crosses the edge.
    const Rect fifth = layout.span(layout.lines().front(), 5, 6);
    ASSERT_GT(fifth.right(), 100);
    ASSERT_LT(fifth.x, 100);
    EXPECT_NEAR(shownWidth(), fifth.x, 0.01) << "the line stops before the character that the box would cut";

    tapAt({150, 120});
    EXPECT_EQ(shownWidth(), 100) << "while typing the line slides in the whole box";
    press(Key::SelectAll);
    keyboard().onText("哪吒");
    tapAt({500, 500});
    EXPECT_EQ(shownWidth(), 100) << "a line that fits is not cut";
}

TEST_F(TextInputTest, TheLineStandsWhereItIsAlignedWithTheCaretInIt)
{
    keyboard().onText("哪吒");
    const auto& field = dynamic_cast<const TextField&>(*input_.children().front());
    // A line of size 20 is 23 high, in a box 40 high at y 100.
    const struct {
        VAlign align;
        // The box leaves 17 units over: half of them above the line gives 108.5, none gives 100
        // and all give 117.
        double lineTop;
    } cases[] = {{VAlign::Center, 108.5}, {VAlign::Top, 100}, {VAlign::Bottom, 117}};
    for (const auto& [align, lineTop] : cases) {
        SCOPED_TRACE(static_cast<int>(align));
        input_.setVAlign(align);
        const Rect line = field.transformToStage().apply(field.textBounds());
        EXPECT_NEAR(line.y, lineTop, 0.01);
        EXPECT_NEAR(line.height, 23, 0.01);
        EXPECT_NEAR(keyboard().caretArea().center().y, line.center().y, 0.01);
        // The caret is as high as the text size, not the line, so it stops 1.5 units short of the
        // line at both ends.
        EXPECT_NEAR(keyboard().caretArea().height, 20, 0.01);
    }
}

} // namespace
} // namespace tessarune
