/*
 * Supplies the endurance tests with damaging input and with the length and seed of their runs,
 * both read from the environment. A `Filler` visits a layout's fields and asks its `Choices` for
 * each new value; here that is a random source mixing small numbers, odd texts and whatever names
 * and ids the test passed in. The same source drives `corrupt`, which damages a real body, while
 * `truncated` and `randomBytes` need only a `Random`. The caller's generator is held by reference,
 * so it must outlive the filler, and one seed gives one sequence of draws.
 */
#include "tests/support/Hostile.h"

#include "platform/formats/Convert.h"
#include "protocol/beast.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace tessarune {

namespace {

// `Filler::fill` casts these to the field's own type, so a narrow field gets the wrapped value:
// 1'000'000 becomes 16960 in 16 bits, and 255 becomes -1 in a signed byte.
constexpr std::int64_t EXTREMES[] = {-1,
                                     -2,
                                     127,
                                     -128,
                                     255,
                                     1000,
                                     32767,
                                     -32768,
                                     1'000'000,
                                     std::numeric_limits<int>::max(),
                                     std::numeric_limits<int>::min()};

constexpr const char* ODD_TEXTS[] = {"",
                                     "0",
                                     "-1",
                                     "null",
                                     "|",
                                     "1|2||x",
                                     "1:2:3",
                                     "#",
                                     "../../etc/passwd",
                                     "<font size='9999'>大",
                                     "</p>&amp;&",
                                     "\xff\xfe",
                                     "{}",
                                     "[]",
                                     "[[]]",
                                     "{\"1010\":2147483647}",
                                     "[{\"type\":1}]",
                                     "{\"id\":1,\"params\":[]}",
                                     "{"};

// An unset variable counts as 1, and so does zero or a negative number, so a test never runs for
// no rounds.
int fromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::max(1, toInt(value)) : 1;
}

} // namespace

int enduranceRounds(int everyday)
{
    // With an everyday length of 50 and TESSARUNE_ROUNDS=10 this gives 500.
    return everyday * fromEnvironment("TESSARUNE_ROUNDS");
}

std::uint64_t enduranceSeed()
{
    return fromEnvironment("TESSARUNE_SEED");
}

std::span<const char* const> oddTexts()
{
    return ODD_TEXTS;
}

std::span<const std::int64_t> extremeNumbers()
{
    return EXTREMES;
}

class Filler::RandomChoices : public Choices {
public:
    RandomChoices(Random& random, std::vector<std::string> names, std::vector<int> ids)
        : random_(random), names_(std::move(names)), ids_(std::move(ids))
    {
    }

    Random& random() { return random_; }
    const std::vector<std::string>& names() const { return names_; }

    bool flag(bool) override { return random_.chance(0.6); }

    std::int64_t number(std::int64_t) override
    {
        // Four draws in ten are small, as a count or an index would be. With ids, 24% of all draws
        // are ids (0.6 * 0.4) and 36% extremes; without ids, the whole 60% are extremes.
        if (random_.chance(0.4))
            return random_.between(0, random_.chance(0.7) ? 3 : 12);
        return !ids_.empty() && random_.chance(0.4) ? random_.pick(ids_) : random_.pick(EXTREMES);
    }

    std::string text(const std::string&) override
    {
        if (!names_.empty() && random_.chance(0.55))
            return random_.pick(names_);
        return random_.chance(0.1) ? std::string(300, 'W') : random_.pick(ODD_TEXTS);
    }

    // Kept short because lists nest: 30 entries of 30 each already make 900 elements to fill.
    std::int64_t length(std::int64_t) override { return random_.chance(0.1) ? 30 : random_.between(0, 4); }

private:
    Random& random_;
    std::vector<std::string> names_;
    std::vector<int> ids_;
};

// `choices_` points into what `random_` owns, so `random_` has to be declared, and thus
// initialised, first. Copies of a filler share the one source.
Filler::Filler(Random& random, std::vector<std::string> names, std::vector<int> ids)
    : random_(std::make_shared<RandomChoices>(random, std::move(names), std::move(ids))),
      choices_(random_.get())
{
}

// Leaves `random_` null, which is how `random()` tells that nothing can be drawn.
Filler::Filler(Choices& choices) : choices_(&choices) {}

Filler::RandomChoices& Filler::random()
{
    if (!random_)
        throw std::logic_error("this filler draws nothing at random");
    return *random_;
}

std::int64_t Filler::number()
{
    return random().number(0);
}

std::string Filler::text()
{
    return random().text({});
}

// Defined here because the header only forward-declares `FeedCounters`.
void Filler::fill(protocol::FeedCounters& counters)
{
    fill(counters.values);
}

Json Filler::corrupt(const Json& value)
{
    // Decided anew at each level. A value with contents is rarely replaced, since that loses
    // everything below it. Of the replacements 70% are numbers, 15% names and 15% a default
    // `Json`.
    if (random().random().chance(value.size() > 0 ? 0.01 : 0.06))
        return random().random().chance(0.7) ? Json(number())
               : random().random().chance(0.5)
                   ? Json(random().names().empty() ? "" : random().random().pick(random().names()))
                   : Json();
    // An array starts empty because its items are pushed one by one; a copy would end up twice as
    // long. An object can start as a copy, since `set` works by key.
    Json copy = value.isArray() ? Json::array() : value;
    for (const Json& item : value.items())
        copy.push(corrupt(item));
    for (const auto& [key, member] : value.members())
        copy.set(key, corrupt(member));
    return copy;
}

protocol::Body Filler::corrupt(protocol::Body body)
{
    try {
        // The two extra bytes are the string's length prefix, so the sizes agree only when the
        // string is the whole body: 10 bytes of text in a body of 12.
        if (const auto text = protocol::decode<std::string>(body); text.size() + 2 == body.size())
            return protocol::encode(corrupt(Json::parse(text)).dump());
    } catch (const std::exception&) {
        // Not one JSON text, so its bytes are changed instead.
    }
    // Overwrites up to three four-byte groups, counted from the end: in a body of 10 bytes they
    // start at offset 6 or 2. The length stays as it was, and a body under four bytes is returned
    // unchanged.
    for (int left = random().random().between(1, 3); left > 0 && body.size() >= 4; --left) {
        const protocol::Body patch = protocol::encode(static_cast<std::int32_t>(number()));
        const int fromEnd = 4 * random().random().between(1, static_cast<int>(body.size()) / 4);
        std::ranges::copy(patch, body.end() - fromEnd);
    }
    return body;
}

protocol::Body truncated(protocol::Body body, Random& random)
{
    // Needs at least one byte in `body`; the new length is at most one less than the old.
    body.resize(random.between(0, static_cast<int>(body.size()) - 1));
    return body;
}

protocol::Body randomBytes(Random& random)
{
    protocol::Body body(random.between(0, 200));
    // Mostly zeros, or hardly a count or a length would fit what follows.
    for (std::uint8_t& byte : body)
        byte = random.chance(0.6) ? 0 : static_cast<std::uint8_t>(random.next());
    return body;
}

} // namespace tessarune
