#include "platform/formats/Json.h"

#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

const Json NOTHING;

void quoteTo(std::string& out, std::string_view text)
{
    out += '"';
    for (const char32_t character : utf8::decode(text)) {
        if (character == '"' || character == '\\')
            out += '\\';
        if (character < ' ')
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else
            utf8::append(out, character);
    }
    out += '"';
}

/// Builds values straight from the parser's events, so that the depth is checked before anything nests.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        open_.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw FormatError(fmt::format("malformed JSON at byte {}", position));
    }

private:
    struct Container {
        Json value;
        std::string key;
    };

    bool add(Json value)
    {
        if (open_.empty())
            result = std::move(value);
        else if (Container& parent = open_.back(); parent.value.isObject())
            parent.value.set(parent.key, std::move(value));
        else
            parent.value.push(std::move(value));
        return true;
    }

    bool open(Json container)
    {
        if (std::ssize(open_) >= Json::MAX_DEPTH)
            throw FormatError("JSON nests too deeply");
        open_.push_back({std::move(container), {}});
        return true;
    }

    bool close()
    {
        Json finished = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(finished));
    }

    std::vector<Container> open_;
};

} // namespace

Json::Json(double value) : kind_(Kind::Number), scalar_(numberText(std::isfinite(value) ? value : 0)) {}

Json Json::array(std::vector<Json> items)
{
    Json list;
    list.kind_ = Kind::Array;
    list.items_ = std::move(items);
    return list;
}

Json Json::object(std::vector<Member> members)
{
    Json record;
    record.kind_ = Kind::Object;
    record.members_ = std::move(members);
    return record;
}

Json Json::parse(std::string_view text)
{
    JsonBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::dump() const
{
    std::string out;
    dumpTo(out);
    return out;
}

void Json::dumpTo(std::string& out) const
{
    const char* separator = "";
    switch (kind_) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Boolean:
    case Kind::Number:
        out += scalar_;
        break;
    case Kind::String:
        quoteTo(out, scalar_);
        break;
    case Kind::Array:
        out += '[';
        for (const Json& item : items_) {
            out += std::exchange(separator, ",");
            item.dumpTo(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (const auto& [key, value] : members_) {
            out += std::exchange(separator, ",");
            quoteTo(out, key);
            out += ':';
            value.dumpTo(out);
        }
        out += '}';
        break;
    }
}

int Json::integer() const
{
    return toInt(number());
}

std::int64_t Json::int64() const
{
    return kind_ == Kind::Boolean ? boolean() : toInt64(scalar_);
}

double Json::number() const
{
    return kind_ == Kind::Boolean ? boolean() : toNumber(scalar_);
}

bool Json::boolean() const
{
    switch (kind_) {
    case Kind::Boolean:
        return scalar_ == "true";
    case Kind::Number:
        return toNumber(scalar_) != 0;
    case Kind::String:
        return !scalar_.empty();
    default:
        return !isNull();
    }
}

bool Json::has(std::string_view key) const
{
    return &(*this)[key] != &NOTHING;
}

const Json& Json::operator[](std::string_view key) const
{
    const auto found = std::ranges::find(members_, key, &Member::first);
    return found == members_.end() ? NOTHING : found->second;
}

const Json& Json::operator[](std::size_t index) const
{
    return index < items_.size() ? items_[index] : NOTHING;
}

Json& Json::set(std::string_view key, Json value)
{
    if (!isObject())
        *this = object();
    if (const auto found = std::ranges::find(members_, key, &Member::first); found != members_.end())
        found->second = std::move(value);
    else
        members_.emplace_back(key, std::move(value));
    return *this;
}

void Json::erase(std::string_view key)
{
    std::erase_if(members_, [key](const Member& member) { return member.first == key; });
}

Json& Json::push(Json value)
{
    if (!isArray())
        *this = array();
    items_.push_back(std::move(value));
    return *this;
}

// Not defaulted: on this recursive type, that crashes Clang 14.
bool Json::operator==(const Json& other) const
{
    return kind_ == other.kind_ && scalar_ == other.scalar_ && items_ == other.items_ &&
           members_ == other.members_;
}

} // namespace tessarune
