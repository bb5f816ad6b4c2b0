#pragma once

/// The encoding of message bodies. Each layout is written once, as a plain struct whose `fields` names
/// its members in wire order; the same function then reads it on one side and writes it on the other.
///
///     struct Offer {
///         static constexpr MessageCode code{4007};
///         std::string uid;
///         std::vector<Hero> heroes;
///         bool hasPrice{};
///         std::int32_t price{};
///         void fields(auto& io)
///         {
///             io(uid, count16(heroes), hasPrice);
///             if (hasPrice)
///                 io(price);
///         }
///     };
///
/// | Member or wrapper                | On the wire (big-endian, no padding)                  |
/// |----------------------------------|-------------------------------------------------------|
/// | `std::int8_t` ... `std::int64_t` | as many bytes; also unsigned, and enums over these    |
/// | `bool`                           | one byte; anything but 0 reads as true                |
/// | `std::string`, `PlayerText`      | a 16-bit byte count, then UTF-8                       |
/// | a struct with `fields`           | its fields                                            |
/// | `std::array<T, N>`               | N elements                                            |
/// | `std::vector<T>`                 | a 32-bit count, then the elements                     |
/// | `count16(list)`, `count8(list)`  | the same with a narrower count                        |
/// | `repeated(list, n)`              | n elements, n being a field that came earlier         |
/// | `intFlag(flag)`                  | a `bool` as a 32-bit integer; only 1 reads as true    |
/// | `trailing(field)`                | a last field that may be absent and then stays as is  |

#include "protocol/PlayerText.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tessarune {

/// Which request or server message a packet holds; 16 bits on the wire.
using MessageCode = int;

namespace protocol {

using Body = std::vector<std::uint8_t>;
using BodyView = std::span<const std::uint8_t>;

/// A server message or a request: a struct with a `code` and `fields`.
template <class T>
concept Coded = requires
{
    MessageCode{T::code};
};

/// The bytes do not hold what their layout promises.
class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const std::string& what, std::size_t offset = 0);
    /// How far into the body the reader had come.
    std::size_t offset() const { return offset_; }

private:
    std::size_t offset_;
};

/// A text, a list or a body is too long for its length field.
class EncodeError : public std::length_error {
public:
    using std::length_error::length_error;
};

template <class Count, class T>
struct Counted {
    std::vector<T>& list;
};

template <class T>
struct Repeated {
    std::vector<T>& list;
    std::int64_t count;
};

template <class T>
struct Trailing {
    T& field;
};

struct IntFlag {
    bool& flag;
};

template <class T>
Counted<std::int8_t, T> count8(std::vector<T>& list)
{
    return {list};
}

template <class T>
Counted<std::int16_t, T> count16(std::vector<T>& list)
{
    return {list};
}

template <class T>
Repeated<T> repeated(std::vector<T>& list, std::int64_t count)
{
    return {list, count};
}

template <class T>
Trailing<T> trailing(T& field)
{
    return {field};
}

inline IntFlag intFlag(bool& flag)
{
    return {flag};
}

/// Fills fields from a body, in order. Throws `DecodeError` when the body ends too soon.
class Reader {
public:
    explicit Reader(BodyView body) : body_(body) {}

    void operator()(auto&&... fields) { (read(fields), ...); }

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return body_.size() - offset_; }

private:
    BodyView take(std::size_t size);
    std::uint64_t readNumber(std::size_t size);
    void expectElements(std::int64_t count) const;

    void read(bool& flag);
    void read(IntFlag field);
    void read(std::string& text);
    void read(PlayerText& text);

    template <class T>
    void read(T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            field = static_cast<T>(readNumber(sizeof(T)));
        else
            field.fields(*this);
    }

    template <class T, std::size_t Size>
    void read(std::array<T, Size>& list)
    {
        for (T& element : list)
            read(element);
    }

    template <class T>
    void read(std::vector<T>& list)
    {
        (*this)(Counted<std::int32_t, T>{list});
    }

    template <class Count, class T>
    void read(Counted<Count, T>& field)
    {
        (*this)(repeated(field.list, static_cast<Count>(readNumber(sizeof(Count)))));
    }

    // The list grows as its elements arrive, so a false count allocates nothing. A negative one is none.
    template <class T>
    void read(Repeated<T>& field)
    {
        expectElements(field.count);
        field.list.clear();
        for (std::int64_t index = 0; index < field.count; ++index)
            read(field.list.emplace_back());
    }

    template <class T>
    void read(Trailing<T>& last)
    {
        if (remaining() > 0)
            read(last.field);
    }

    BodyView body_;
    std::size_t offset_ = 0;
};

/// Appends fields to a body, in order. Throws `EncodeError` on a text or list that is too long.
class Writer {
public:
    void operator()(const auto&... fields) { (write(fields), ...); }

    const Body& body() const { return body_; }
    Body takeBody() { return std::move(body_); }

private:
    void writeNumber(std::uint64_t value, std::size_t size);
    void writeCount(std::size_t count, std::size_t size);
    static void expectLength(std::size_t length, std::int64_t count);

    void write(IntFlag field);
    void write(const std::string& text);
    void write(const PlayerText& text);

    template <class T>
    void write(const T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            writeNumber(static_cast<std::uint64_t>(field), sizeof(T));
        else // `fields` serves the reader too and so cannot be const; a writer changes nothing.
            const_cast<T&>(field).fields(*this);
    }

    void writeEach(const auto& list)
    {
        for (const auto& element : list)
            write(element);
    }

    template <class T, std::size_t Size>
    void write(const std::array<T, Size>& list)
    {
        writeEach(list);
    }

    template <class T>
    void write(const std::vector<T>& list)
    {
        writeCount(list.size(), sizeof(std::int32_t));
        writeEach(list);
    }

    template <class Count, class T>
    void write(const Counted<Count, T>& field)
    {
        writeCount(field.list.size(), sizeof(Count));
        writeEach(field.list);
    }

    template <class T>
    void write(const Repeated<T>& field)
    {
        expectLength(field.list.size(), field.count);
        writeEach(field.list);
    }

    template <class T>
    void write(const Trailing<T>& last)
    {
        write(last.field);
    }

    Body body_;
};

/// Reads a whole message. Bytes after its last field are ignored.
template <class Message>
Message decode(BodyView body)
{
    Message message{};
    Reader reader(body);
    reader(message);
    return message;
}

/// The body that holds a message, or any run of fields.
Body encode(const auto&... fields)
{
    Writer writer;
    writer(fields...);
    return writer.takeBody();
}

/// A request or message without fields: `using AskTavern = Empty<ClientToServerMsg::REQ_INIT_JIUGUAN>;`
template <MessageCode Code>
struct Empty {
    static constexpr MessageCode code{Code};
    void fields(auto&) {}
};

} // namespace protocol
} // namespace tessarune
