#pragma once

/// Counting and cutting UTF-8 text by characters. A byte that starts no valid sequence reads as U+FFFD.

#include <string>
#include <string_view>

namespace tessarune::utf8 {

inline constexpr char32_t REPLACEMENT = U'\uFFFD';

/// The character at byte `position`, which must lie in the text and is moved past it.
char32_t next(std::string_view text, std::size_t& position);
void append(std::string& text, char32_t character);

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);
/// Up to `count` characters from character `first` on; empty when the text is shorter than that.
std::string substr(std::string_view text, std::size_t first, std::size_t count = std::string::npos);
bool isValid(std::string_view text);
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace tessarune::utf8
