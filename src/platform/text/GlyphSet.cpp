/*
 * Opens a font with FreeType once and then answers from its character map whether a text can be
 * shown, without drawing anything.
 */
#include "platform/text/GlyphSet.h"

#include "platform/formats/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace tessarune {

GlyphSet::GlyphSet(const std::filesystem::path& file)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library))
        throw std::runtime_error("cannot start FreeType");
    // Owned at once, so that a throw further down still frees the library. The face is the later
    // member and so is freed before it.
    library_.reset(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face))
        throw std::runtime_error("cannot read the font " + file.string());
    face_.reset(face, FT_Done_Face);
}

bool GlyphSet::isBlank(char32_t character)
{
    return character == U' ' || character == U'\t' || character == U'\u00a0';
}

bool GlyphSet::isInvisible(char32_t character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0) ||
           (character >= 0x200b && character <= 0x200f) || character == 0xfeff;
}

unsigned GlyphSet::glyphOf(char32_t character) const
{
    return FT_Get_Char_Index(face_.get(), character);
}

bool GlyphSet::draws(char32_t character) const
{
    // The blank test comes first because a tab counts as invisible too. A line feed passes neither
    // test, so a text of several lines fails `drawsAll`.
    return isBlank(character) || (!isInvisible(character) && glyphOf(character) != 0);
}

bool GlyphSet::drawsAll(std::string_view text) const
{
    return utf8::isValid(text) &&
           std::ranges::all_of(utf8::decode(text), [this](char32_t character) { return draws(character); });
}

} // namespace tessarune
