#pragma once

/// Bodies that a broken or hostile peer might send.

#include "platform/formats/Json.h"
#include "platform/runtime/Random.h"
#include "protocol/wire.h"

#include <memory>
#include <span>

namespace tessarune {

namespace protocol {
struct FeedCounters;
}

/// How long and on which seed the endurance tests run: TESSARUNE_ROUNDS multiplies their short everyday
/// length, and TESSARUNE_SEED replays a run.
int enduranceRounds(int everyday = 1);
std::uint64_t enduranceSeed();

/// Where a filler's values come from: drawn at random, or read from a fuzzer's input. Each is told what
/// the field holds now, which is all that one which only writes down a body needs.
class Choices {
public:
    virtual ~Choices() = default;

    virtual bool flag(bool now) = 0;
    virtual std::int64_t number(std::int64_t now) = 0;
    virtual std::string text(const std::string& now) = 0;
    /// Of a list with a count of its own.
    virtual std::int64_t length(std::int64_t now) = 0;
};

/// Fills any layout's fields with values that are well-formed but extreme.
class Filler {
public:
    /// `names` are texts that mean something to the receiver, such as uids; `ids` likewise.
    Filler(Random& random, std::vector<std::string> names, std::vector<int> ids);
    /// Takes every value from `choices`, which must outlive it; `number`, `text` and `corrupt` need the
    /// random filler.
    explicit Filler(Choices& choices);

    void operator()(auto&&... fields) { (fill(fields), ...); }

    std::int64_t number();
    std::string text();
    /// The same shape with some of its values replaced.
    Json corrupt(const Json& value);
    /// A real body with a few of its values replaced, or of its bytes when it is not just JSON.
    protocol::Body corrupt(protocol::Body body);

private:
    class RandomChoices;

    RandomChoices& random();

    void fill(bool& flag) { flag = choices_->flag(flag); }
    void fill(protocol::IntFlag field) { fill(field.flag); }
    void fill(protocol::FeedCounters& counters);
    void fill(std::string& field) { field = choices_->text(field); }
    void fill(PlayerText& field) { field = PlayerText(choices_->text(field.plain())); }

    template <class T>
    void fill(T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            field = static_cast<T>(choices_->number(static_cast<std::int64_t>(field)));
        else if constexpr (requires { field.fields(*this); })
            field.fields(*this);
        else if constexpr (requires { field.count + field.list.size(); })
            fillList(field.list, field.count >= 0 && field.count <= MAX_REPEATS ? field.count : 0);
        else if constexpr (requires { field.list; })
            fill(field.list);
        else if constexpr (requires { field.field; })
            fill(field.field);
        else if constexpr (requires { field.clear(); })
            fillList(field, choices_->length(static_cast<std::int64_t>(field.size())));
        else
            fillEach(field);
    }

    void fillList(auto& list, std::int64_t count)
    {
        list.resize(count);
        fillEach(list);
    }

    void fillEach(auto& list)
    {
        for (auto& element : list)
            fill(element);
    }

    static constexpr int MAX_REPEATS = 200;

    std::shared_ptr<RandomChoices> random_;
    Choices* choices_;
};

/// The texts that a filler draws besides the names it is given: empty, numeric, markup, broken UTF-8, JSON.
std::span<const char* const> oddTexts();
/// Likewise its numbers besides small ones and ids: the limits of each width, -1 and a few more.
std::span<const std::int64_t> extremeNumbers();

/// Whether src/protocol describes the body of that message or request.
bool hasLayout(MessageCode code);
/// A well-formed body with extreme values; empty for a code without a layout.
protocol::Body extremeBody(MessageCode code, Filler& filler);
/// Decodes `body` by the layout of `code` and lets `filler` go over its fields, which then replace them.
/// Throws `protocol::DecodeError` as the client's reader would.
protocol::Body refilledBody(MessageCode code, protocol::BodyView body, Filler& filler);
/// Whether `body` is just what the layout of `code` writes: it decodes, and written again it gives the same
/// bytes. A code without a layout has an empty body.
bool isWrittenByLayout(MessageCode code, protocol::BodyView body);
protocol::Body truncated(protocol::Body body, Random& random);
protocol::Body randomBytes(Random& random);

} // namespace tessarune
