#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tessarune {

/// Where the game's font is baked, under the install directory.
inline constexpr char GAME_FONT_FILE[] = "font/SimHei.ttf";

/// A font file and the characters that it can show. The game's text and the local server's test of a name
/// read the same baked file through it, so that a name that one takes the other can draw.
class GlyphSet {
public:
    /// Throws `std::runtime_error` when the file cannot be read as a font.
    explicit GlyphSet(const std::filesystem::path& file);

    /// Shows as an empty space.
    static bool isBlank(char32_t character);
    /// Takes no room and shows nothing: control, zero-width and byte-order characters.
    static bool isInvisible(char32_t character);

    /// Where its shape lies in the file; 0 when the file has none.
    unsigned glyphOf(char32_t character) const;
    /// A blank, or a character that has a shape.
    bool draws(char32_t character) const;
    /// Every character of a text that is valid UTF-8.
    bool drawsAll(std::string_view text) const;

    FT_LibraryRec_* library() const { return library_.get(); }
    FT_FaceRec_* face() const { return face_.get(); }

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
};

} // namespace tessarune
