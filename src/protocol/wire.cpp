/*
 * Does the byte work behind `Reader` and `Writer`, whose templates break structs and lists down to
 * these calls. Reading goes through `take`, which alone moves the offset, and numbers pass through
 * `readNumber` and `writeNumber`, which fix the big-endian order. A failed check throws and leaves
 * a half-filled struct or body behind.
 */
#include "protocol/wire.h"

#include <algorithm>

namespace tessarune::protocol {

namespace {

constexpr int BYTE_BITS = 8;
constexpr std::size_t MAX_TEXT_BYTES = 0xFFFF;

} // namespace

DecodeError::DecodeError(const std::string& what, std::size_t offset)
    : std::runtime_error(what), offset_(offset)
{
}

BodyView Reader::take(std::size_t size)
{
    // Checked before the offset moves, so `remaining()` cannot wrap below zero and the error gives
    // the place where the failed read began.
    if (size > remaining())
        throw DecodeError("the body ends inside a field", offset_);
    return body_.subspan(std::exchange(offset_, offset_ + size), size);
}

std::uint64_t Reader::readNumber(std::size_t size)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : take(size))
        value = value << BYTE_BITS | byte;
    return value;
}

void Reader::expectElements(std::int64_t count) const
{
    // Relies on an element taking at least one byte. `cmp_greater` compares by value, so -1 does
    // not become a huge unsigned number and passes as an empty list.
    if (std::cmp_greater(count, remaining()))
        throw DecodeError("a list is longer than the body", offset_);
}

void Reader::read(bool& flag)
{
    flag = readNumber(1) != 0;
}

void Reader::read(IntFlag field)
{
    field.flag = readNumber(sizeof(std::int32_t)) == 1;
}

void Reader::read(std::string& text)
{
    const BodyView bytes = take(readNumber(sizeof(std::uint16_t)));
    text.assign(bytes.begin(), bytes.end());
}

void Reader::read(PlayerText& text)
{
    std::string plain;
    read(plain);
    text = PlayerText(std::move(plain));
}

void Writer::writeNumber(std::uint64_t value, std::size_t size)
{
    // `size` is already lowered when the shift uses it: a 2-byte 300 shifts by 8, then by 0, and
    // yields 0x01, 0x2C.
    while (size-- > 0)
        body_.push_back(static_cast<std::uint8_t>(value >> size * BYTE_BITS));
}

void Writer::writeCount(std::size_t count, std::size_t size)
{
    // Counts are signed, which leaves them one bit less than their width.
    if (count >> (size * BYTE_BITS - 1) != 0)
        throw EncodeError("a list is too long for its count");
    writeNumber(count, size);
}

void Writer::expectLength(std::size_t length, std::int64_t count)
{
    if (std::cmp_not_equal(length, std::max<std::int64_t>(count, 0)))
        throw EncodeError("a list does not match the count written for it");
}

void Writer::write(IntFlag field)
{
    writeNumber(field.flag ? 1 : 0, sizeof(std::int32_t));
}

void Writer::write(const std::string& text)
{
    // Without this check 65,536 bytes would be announced as 0, because `writeNumber` would keep
    // just the low 16 bits.
    if (text.size() > MAX_TEXT_BYTES)
        throw EncodeError("a text is too long for the wire");
    writeNumber(text.size(), sizeof(std::uint16_t));
    body_.insert(body_.end(), text.begin(), text.end());
}

void Writer::write(const PlayerText& text)
{
    write(text.plain());
}

} // namespace tessarune::protocol
