/*
 * Turns markup into characters and a parallel list of formats in one pass from front to back.
 * `MarkupReader` eats `rest_` piece by piece: a run of text, a tag, an entity, or a single sign
 * that turned out to be neither. `format_` is what the next character gets; each open tag keeps
 * the format from before it, which its end tag restores. A paragraph's line end is held back in
 * `endedParagraph_` until more text comes. What is written is never read again, so an escaped
 * ampersand cannot start a second entity.
 */
#include "platform/text/Markup.h"

#include "platform/formats/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace tessarune {

namespace {

constexpr int MAX_FONT_SIZE = 400;
constexpr int MAX_LEADING = 400;
// A start tag beyond this depth is dropped with its attributes, which bounds the stack for any
// input.
constexpr std::size_t MAX_NESTING = 64;
// Counted from the ampersand to the semicolon, both included: the highest code point in
// hexadecimal, &#x10ffff;, just fits.
constexpr std::size_t MAX_ENTITY_LENGTH = 10;
constexpr std::string_view BLANKS = " \t\r\n";

constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
    {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00a0'}};

bool isLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters pass through whole.
    for (char& character : lower)
        character = isLetter(character) ? static_cast<char>(character | 0x20) : character;
    return lower;
}

void skipAny(std::string_view& text, std::string_view skipped)
{
    // When nothing but skipped characters is left the search gives `npos`, and the minimum turns
    // that into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(skipped), text.size()));
}

// The stop character stays in `text`; without one, everything is taken.
std::string_view takeUntil(std::string_view& text, std::string_view stops)
{
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

// A key without an equals sign has an empty value, and an unclosed quote runs to the end of the
// tag.
std::string_view takeValue(std::string_view& text)
{
    skipAny(text, BLANKS);
    if (!take(text, "="))
        return {};
    skipAny(text, BLANKS);
    for (const std::string_view quote : {"'", "\""}) {
        if (take(text, quote)) {
            const std::string_view value = takeUntil(text, quote);
            take(text, quote);
            return value;
        }
    }
    return takeUntil(text, BLANKS);
}

// Reads as far as the digits go, so "12px" gives 12. No digits at the start, or a number too large
// for `T`, gives nothing.
template <class T>
std::optional<T> leadingNumber(std::string_view text, int base = 10)
{
    T number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return result.ec == std::errc{} ? std::optional(number) : std::nullopt;
}

std::optional<Rgb> colorOf(std::string_view value)
{
    // Accepts "#ff8800", "0xff8800" and "ff8800". The prefix is matched in lower case only, which
    // `open` has already seen to.
    skipAny(value, "# ");
    take(value, "0x");
    const auto color = leadingNumber<Rgb>(value, 16);
    return color ? std::optional(*color & WHITE) : std::nullopt;
}

std::optional<char32_t> entityOf(std::string_view name)
{
    for (const auto& [known, character] : ENTITIES) {
        if (name == known)
            return character;
    }
    if (!take(name, "#"))
        return std::nullopt;
    const int base = take(name, "x") ? 16 : 10;
    const auto code = leadingNumber<std::uint32_t>(name, base).value_or(0);
    // Zero, which also stands for an unreadable number, surrogates and codes past the end of
    // Unicode are refused; the ampersand then stays as text.
    const bool isCharacter = code > 0 && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    return isCharacter ? std::optional<char32_t>(code) : std::nullopt;
}

void append(StyledText& styled, char32_t character, const TextFormat& format)
{
    // Both lists grow together, since the layout looks up the format of a character by its index.
    styled.characters.push_back(character == U'\r' ? U'\n' : character);
    styled.formats.push_back(format);
}

void append(StyledText& styled, std::string_view text, const TextFormat& format)
{
    char32_t previous = 0;
    for (const char32_t character : utf8::decode(text)) {
        // A carriage return has already given the line end, so the line feed right after it is
        // skipped: "\r\n\n" makes two line ends, not three.
        if (character != U'\n' || previous != U'\r')
            append(styled, character, format);
        previous = character;
    }
}

// Good for one `read`, which moves the result out. It only views the markup, which must outlive
// it.
class MarkupReader {
public:
    MarkupReader(std::string_view markup, const TextFormat& base, double sizeScale)
        : rest_(markup), format_(base), sizeScale_(sizeScale)
    {
    }

    StyledText read()
    {
        // Each round takes at least one character, so the loop ends. A failed `readTag` or
        // `readEntity` leaves `rest_` as it was, and the sign is then written as text.
        while (!rest_.empty()) {
            if (rest_.front() != '<' && rest_.front() != '&')
                write(takeUntil(rest_, "<&"));
            else if (!readTag() && !readEntity())
                write(takeFirst());
        }
        return std::move(styled_);
    }

private:
    struct OpenTag {
        std::string name;
        TextFormat outer;
    };

    std::string_view takeFirst()
    {
        const std::string_view first = rest_.substr(0, 1);
        rest_.remove_prefix(1);
        return first;
    }

    // A paragraph's end becomes a line end only when something follows it.
    void write(auto text)
    {
        endParagraph();
        append(styled_, text, format_);
    }

    void endParagraph()
    {
        // The exchange clears the pending end before it is written, so it comes out once.
        if (const auto format = std::exchange(endedParagraph_, std::nullopt))
            append(styled_, U'\n', *format);
    }

    bool readEntity()
    {
        const std::size_t end = rest_.substr(0, MAX_ENTITY_LENGTH).find(';');
        if (rest_.front() != '&' || end == std::string_view::npos)
            return false;
        const auto character = entityOf(lowered(rest_.substr(1, end - 1)));
        if (!character)
            return false;
        write(*character);
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool readTag()
    {
        // Works on a copy, so that `rest_` moves only when the whole tag has been read.
        std::string_view after = rest_;
        if (!take(after, "<"))
            return false;
        const bool closing = take(after, "/");
        // Stopping at a second opening bracket as well keeps a stray one from swallowing the real
        // tag behind it.
        std::string_view inside = takeUntil(after, "<>");
        if (inside.empty() || !isLetter(inside.front()) || !take(after, ">"))
            return false;

        rest_ = after;
        const std::string name = lowered(takeUntil(inside, " \t\r\n/"));
        // Tested before `closing`, so a line break counts in any spelling, even as an end tag.
        if (name == "br")
            write(U'\n');
        else if (closing)
            close(name);
        else if (!inside.ends_with('/'))
            open(name, lowered(inside));
        return true;
    }

    // `attributes` views a temporary string of the caller and must not be kept; the stack holds
    // its own copy of the name.
    void open(const std::string& name, std::string_view attributes)
    {
        if (open_.size() == MAX_NESTING)
            return;
        // A paragraph that starts in the middle of a line ends that line first, in the format from
        // outside it.
        if (name == "p" && !endedParagraph_ && !styled_.characters.empty() &&
            styled_.characters.back() != U'\n')
            endedParagraph_ = format_;
        open_.push_back({name, format_});
        format_.underline |= name == "u";
        // Always moves on: a key has at least one character unless an equals sign comes first, and
        // `takeValue` eats that.
        for (skipAny(attributes, BLANKS); !attributes.empty(); skipAny(attributes, BLANKS)) {
            const std::string_view key = takeUntil(attributes, " \t\r\n=");
            apply(name, key, takeValue(attributes));
        }
    }

    // Tags that were opened inside it and never closed end with it.
    void close(const std::string& name)
    {
        const auto match = std::ranges::find(open_.rbegin(), open_.rend(), name, &OpenTag::name);
        if (match == open_.rend())
            return;
        if (name == "p") {
            // Writes the end still pending from the paragraph before, so an empty paragraph
            // between "a" and "b" leaves a blank line: "a\n\nb".
            endParagraph();
            // Taken before the outer format returns, because a blank line gets its height and
            // alignment from its line end.
            endedParagraph_ = format_;
        }
        // Copied out before the erase destroys the entry.
        format_ = match->outer;
        open_.erase(std::prev(match.base()), open_.end());
    }

    void apply(std::string_view tag, std::string_view key, std::string_view value)
    {
        if (tag == "font" && key == "size")
            format_.size = sizeOf(value);
        else if (tag == "font" && key == "color")
            format_.color = colorOf(value).value_or(format_.color);
        else if (tag == "p" && key == "align")
            format_.align = value == "center"  ? HAlign::Center
                            : value == "right" ? HAlign::Right
                                               : HAlign::Left;
        else if (tag == "textformat" && key == "leading")
            format_.leading = std::clamp(leadingNumber<int>(value).value_or(0), -MAX_LEADING, MAX_LEADING);
    }

    // Scaled sizes were cut to whole numbers, so rounding up gives back the size that was meant.
    int sizeOf(std::string_view value) const
    {
        const int size = leadingNumber<int>(value).value_or(0);
        if (size <= 0)
            return format_.size;
        // With a scale of 1.5, a size of 15 was cut from 22.5 to 22; 22 / 1.5 is 14.67, which
        // rounds up to 15. The 0.01 keeps a quotient a hair above a whole number from going up by
        // one. Clamping before the cast keeps the value within `int`.
        return static_cast<int>(std::clamp<double>(std::ceil(size / sizeScale_ - 0.01), 1, MAX_FONT_SIZE));
    }

    std::string_view rest_;
    TextFormat format_;
    double sizeScale_;
    std::vector<OpenTag> open_;
    std::optional<TextFormat> endedParagraph_;
    StyledText styled_;
};

} // namespace

StyledText styledPlain(std::string_view text, const TextFormat& format)
{
    StyledText styled;
    append(styled, text, format);
    return styled;
}

StyledText parseMarkup(std::string_view markup, const TextFormat& base, double sizeScale)
{
    return MarkupReader(markup, base, sizeScale).read();
}

std::string stripMarkup(std::string_view markup)
{
    return utf8::encode(parseMarkup(markup).characters);
}

} // namespace tessarune
