#include "platform/formats/Utf8.h"

namespace tessarune::utf8 {

namespace {

/// By the number of continuation bytes: the marker bits of the first byte, and the lowest character.
constexpr unsigned LEAD_MARKS[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t LOWEST[] = {0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value)
{
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

} // namespace

char32_t next(std::string_view text, std::size_t& position)
{
    const unsigned lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0 || lead >= 0xF8)
        return REPLACEMENT;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (text.size() - position < following)
        return REPLACEMENT;
    char32_t value = lead & ~LEAD_MARKS[following];
    for (const unsigned char byte : text.substr(position, following)) {
        if ((byte & 0xC0) != 0x80)
            return REPLACEMENT;
        value = value << 6 | (byte & 0x3F);
    }
    if (value < LOWEST[following] || !isCharacter(value))
        return REPLACEMENT;
    position += following;
    return value;
}

void append(std::string& text, char32_t character)
{
    if (!isCharacter(character))
        character = REPLACEMENT;
    int following = 3;
    while (character < LOWEST[following])
        --following;
    text += static_cast<char>(LEAD_MARKS[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string decode(std::string_view text)
{
    std::u32string characters;
    for (std::size_t position = 0; position < text.size();)
        characters += next(text, position);
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        append(text, character);
    return text;
}

std::size_t length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count)
        next(text, position);
    return count;
}

std::string substr(std::string_view text, std::size_t first, std::size_t count)
{
    const std::u32string characters = decode(text);
    return first < characters.size() ? encode(characters.substr(first, count)) : std::string();
}

bool isValid(std::string_view text)
{
    return encode(decode(text)) == text;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view MARK = "\xEF\xBB\xBF";
    return text.starts_with(MARK) ? text.substr(MARK.size()) : text;
}

} // namespace tessarune::utf8
