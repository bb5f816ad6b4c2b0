/*
 * Converts between text, numbers, lists and hex without throwing on malformed input: what cannot
 * be read as a number becomes 0, and what is too large stops at the type's limit. The text readers
 * share one strict parser, and the narrowing of doubles goes through one saturating cast. List
 * functions build on `split`, which yields at least one part.
 */
#include "platform/formats/Convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tessarune {

namespace {

// The result is a view into `text` and must not outlive it.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Accepts a number only when it fills the trimmed text: " 12 " gives 12, "12px" none.
template <class T>
std::optional<T> parseWhole(std::string_view text)
{
    text = trimmed(text);
    // `std::from_chars` takes a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For a double, "inf" and "nan" parse without error, so they are refused here.
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

template <class T>
T saturate(double value)
{
    using Limits = std::numeric_limits<T>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, which no longer fits, so equality
    // must saturate too.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<T>(value);
}

} // namespace

double toNumber(std::string_view text)
{
    return parseWhole<double>(text).value_or(0);
}

int toInt(std::string_view text)
{
    // Goes through a double, so "2.9" gives 2 and "1e3" gives 1000.
    return toInt(toNumber(text));
}

std::int64_t toInt64(std::string_view text)
{
    // A double would lose the last digits of a long integer.
    if (const auto exact = parseWhole<std::int64_t>(text))
        return *exact;
    // Reached by fractions, exponents and integers out of range: "1.5e3" gives 1500, and 2^63
    // written out gives the maximum.
    return toInt64(toNumber(text));
}

int toInt(double value)
{
    return saturate<int>(value);
}

std::int64_t toInt64(double value)
{
    return saturate<std::int64_t>(value);
}

bool isNumber(std::string_view text)
{
    return parseWhole<double>(text).has_value();
}

std::string numberText(double value)
{
    // Negative zero equals 0 and is replaced, so that it prints without its sign.
    return fmt::format("{}", value == 0 ? 0 : value);
}

// Keeps empty parts: "a,b," at "," gives "a", "b" and "". An empty separator gives the text whole.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    while (!separator.empty()) {
        const auto cut = text.find(separator);
        if (cut == std::string_view::npos)
            break;
        parts.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> splitList(std::string_view text, std::string_view separator)
{
    auto parts = split(text, separator);
    std::erase(parts, "");
    return parts;
}

std::vector<int> splitInts(std::string_view text, std::string_view separator)
{
    std::vector<int> numbers;
    // Empty pieces are dropped, but unreadable ones count as 0: "1,x,,3" gives 1, 0, 3.
    for (const std::string& piece : splitList(text, separator))
        numbers.push_back(toInt(piece));
    return numbers;
}

std::string part(std::string_view text, std::string_view separator, std::size_t index)
{
    auto parts = split(text, separator);
    return index < parts.size() ? std::move(parts[index]) : std::string();
}

std::string trim(std::string_view text)
{
    return std::string(trimmed(text));
}

std::string toLower(std::string_view text)
{
    // Changes ASCII letters only, so the bytes of multibyte UTF-8 characters stay as they are.
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

bool contains(std::string_view text, std::string_view wanted)
{
    return text.find(wanted) != std::string_view::npos;
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result(text);
    // An empty `from` would be found at 0 and put `to` in front of the text.
    if (const auto found = result.find(from); !from.empty() && found != std::string::npos)
        result.replace(found, from.size(), to);
    return result;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // Text put in by `to` is not searched again, and an empty `from` changes nothing, as `split`
    // then returns one part.
    return join(split(text, from), to);
}

std::string toHex(std::span<const std::uint8_t> bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::vector<std::uint8_t> fromHex(std::string_view text)
{
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::vector<std::uint8_t> bytes;
    std::size_t high = 0;
    bool hasHigh = false;
    for (const char letter : toLower(text)) {
        const auto digit = DIGITS.find(letter);
        // Characters that are not hex digits are skipped, so "1f:2a" gives two bytes; an odd last
        // digit is dropped.
        if (digit == std::string_view::npos)
            continue;
        if (hasHigh)
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
        high = digit;
        hasHigh = !hasHigh;
    }
    return bytes;
}

} // namespace tessarune
