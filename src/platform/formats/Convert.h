#pragma once

/// The one forgiving set of conversions and text helpers: nothing here throws, whatever the input.

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

/// The decimal number that the whole text spells, blanks around it aside; 0 for anything else.
double toNumber(std::string_view text);
/// As `toNumber`, without the fraction; a value out of range gives the nearest one in range.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
int toInt(double value);
std::int64_t toInt64(double value);
bool isNumber(std::string_view text);
/// The shortest text that reads back as `value`: "3", "2.5".
std::string numberText(double value);

/// Cuts at every separator and keeps empty parts: the empty text gives one empty part.
std::vector<std::string> split(std::string_view text, std::string_view separator);
/// As `split` without the empty parts: the empty text gives none.
std::vector<std::string> splitList(std::string_view text, std::string_view separator);
std::vector<int> splitInts(std::string_view text, std::string_view separator);
/// Part `index` of `split`, or the empty text when there are fewer.
std::string part(std::string_view text, std::string_view separator, std::size_t index);

template <class Range>
std::string join(const Range& parts, std::string_view separator)
{
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string trim(std::string_view text);
std::string toLower(std::string_view text);
bool contains(std::string_view text, std::string_view wanted);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string toHex(std::span<const std::uint8_t> bytes);
/// Reads pairs of hexadecimal digits and skips every other character.
std::vector<std::uint8_t> fromHex(std::string_view text);

} // namespace tessarune
