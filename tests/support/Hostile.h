#pragma once

/// Bodies that a broken or hostile peer might send.

#include "platform/formats/Json.h"
#include "platform/runtime/Random.h"
#include "protocol/wire.h"

namespace tessarune {

namespace protocol {
struct FeedCounters;
}

/// How long and on which seed the endurance tests run: TESSARUNE_ROUNDS multiplies their short everyday
/// length, and TESSARUNE_SEED replays a run.
int enduranceRounds(int everyday = 1);
std::uint64_t enduranceSeed();

/// Fills any layout's fields with values that are well-formed but extreme.
class Filler {
public:
    /// `names` are texts that mean something to the receiver, such as uids; `ids` likewise.
    Filler(Random& random, std::vector<std::string> names, std::vector<int> ids);

    void operator()(auto&&... fields) { (fill(fields), ...); }

    std::int64_t number();
    std::string text();
    /// The same shape with some of its values replaced.
    Json corrupt(const Json& value);
    /// A real body with a few of its values replaced, or of its bytes when it is not just JSON.
    protocol::Body corrupt(protocol::Body body);

private:
    int length();

    void fill(bool& flag) { flag = random_.chance(0.6); }
    void fill(protocol::IntFlag field) { fill(field.flag); }
    void fill(protocol::FeedCounters& counters);
    void fill(std::string& field) { field = text(); }
    void fill(PlayerText& field) { field = PlayerText(text()); }

    template <class T>
    void fill(T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            field = static_cast<T>(number());
        else if constexpr (requires { field.fields(*this); })
            field.fields(*this);
        else if constexpr (requires { field.count + field.list.size(); })
            fillList(field.list, field.count >= 0 && field.count <= MAX_REPEATS ? field.count : 0);
        else if constexpr (requires { field.list; })
            fill(field.list);
        else if constexpr (requires { field.field; })
            fill(field.field);
        else if constexpr (requires { field.clear(); })
            fillList(field, length());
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

    Random& random_;
    std::vector<std::string> names_;
    std::vector<int> ids_;
};

/// Whether src/protocol describes the body of that message or request.
bool hasLayout(MessageCode code);
/// A well-formed body with extreme values; empty for a code without a layout.
protocol::Body extremeBody(MessageCode code, Filler& filler);
protocol::Body truncated(protocol::Body body, Random& random);
protocol::Body randomBytes(Random& random);

} // namespace tessarune
