#pragma once

#include "platform/formats/FormatError.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarune {

/// A JSON value. Reading forgives: what is absent reads as null, and `"12"` and `12` are the same number.
///
///     const int level = report["roles"][0]["lv"].integer();
///     const Json hit = Json::object({{"id", 7}, {"targets", Json::arrayOf(uids)}});
class Json {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    static constexpr int MAX_DEPTH = 64;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto value) : kind_(Kind::Boolean), scalar_(value ? "true" : "false") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T value) : kind_(Kind::Number), scalar_(std::to_string(value)) {}
    Json(double value);
    Json(std::string value) : kind_(Kind::String), scalar_(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json array(std::vector<Json> items = {});
    static Json object(std::vector<Member> members = {});
    static Json arrayOf(const auto& values)
    {
        Json list = array();
        for (const auto& value : values)
            list.push(value);
        return list;
    }

    /// Throws `FormatError` when the text is not JSON or nests deeper than `MAX_DEPTH`.
    static Json parse(std::string_view text);
    /// On one line, members in their order.
    std::string dump() const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// A string, or a number or boolean as it is written; empty for everything else.
    const std::string& text() const { return scalar_; }
    int integer() const;
    std::int64_t int64() const;
    double number() const;
    /// False for null, false, 0 and the empty string; true for everything else.
    bool boolean() const;

    /// The elements of an array; none for other values.
    const std::vector<Json>& items() const { return items_; }
    /// The members of an object in document order; none for other values.
    const std::vector<Member>& members() const { return members_; }
    std::size_t size() const { return items_.size() + members_.size(); }

    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Adds or replaces a member; a value that is no object becomes an empty one first.
    Json& set(std::string_view key, Json value);
    void erase(std::string_view key);
    /// Appends an element; a value that is no array becomes an empty one first.
    Json& push(Json value);

    bool operator==(const Json& other) const;

private:
    void dumpTo(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::string scalar_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

} // namespace tessarune
