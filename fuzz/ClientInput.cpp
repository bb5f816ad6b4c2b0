/*
 * Turns fuzzer bytes into values and values back into bytes, through one shared encoding.
 * `InputChoices` reads a first byte whose range decides what follows, while `ChoiceRecorder`
 * writes first bytes taken from those same ranges, so that its output can be read back as input. A
 * change to a range or a byte width therefore has to be made on both sides. The step functions at
 * the end wrap a body with its step kind, its message code and a frame count.
 */
#include "ClientInput.h"

#include <iterator>
#include <limits>

namespace tessarune::fuzz {

namespace {

using protocol::Body;
using protocol::BodyView;

// The first byte of a number: itself below SMALL_NUMBERS, then an extreme, a known id, a 32-bit literal
// and, last, a 64-bit one.
constexpr int SMALL_NUMBERS = 0x40;
constexpr int FIRST_ID = 0x60;
constexpr int FIRST_LITERAL = 0x80;
constexpr int WIDE_LITERAL = 0xff;

// The first byte of a text: the length of a literal below SHORT_TEXTS, then an odd text, a known name, a
// long run of one piece, and a literal with a 16-bit length.
constexpr int SHORT_TEXTS = 0x80;
constexpr int FIRST_NAME = 0xa0;
constexpr int FIRST_RUN = 0xc0;
constexpr int LONG_TEXT = 0xff;
constexpr const char* RUN_PIECES[] = {"W", "大", "<b>", "\xe5\xa4"};
constexpr std::size_t RUN_UNIT = 8;

// The first byte of a list's length: itself below SHORT_LISTS, else a 16-bit length up to MAX_LENGTH.
constexpr int SHORT_LISTS = 0xf0;
constexpr std::int64_t MAX_LENGTH = 2000;

constexpr int STEP_KINDS = 8;

template <class List>
const auto& cycled(const List& list, int index)
{
    // Wraps round, so that a first byte past the end of a short list still picks an entry: index 5
    // in a list of 4 gives entry 1. An empty list would divide by zero, which is why the callers
    // check the ids and the names first.
    return list[static_cast<std::size_t>(index) % std::size(list)];
}

void appendNumber(Body& bytes, std::uint64_t value, int size)
{
    // Highest byte first, to match `InputBytes::number`: 0x1234 in two bytes is pushed as 12, then
    // 34. Bytes of the value above `size` are dropped.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

Body codeAndBody(std::uint8_t kind, MessageCode code, BodyView body)
{
    Body step{kind};
    appendNumber(step, static_cast<std::uint16_t>(code), 2);
    step.insert(step.end(), body.begin(), body.end());
    // A few frames for the message to take effect.
    step.push_back(2);
    return step;
}

} // namespace

std::uint8_t InputBytes::byte()
{
    return atEnd() ? 0 : bytes_[offset_++];
}

std::uint64_t InputBytes::number(int size)
{
    std::uint64_t value = 0;
    // When the input ends midway, the missing low bytes become zeros: a last byte of 01, read as a
    // two-byte number, gives 256.
    for (int index = 0; index < size; ++index)
        value = value << 8 | byte();
    return value;
}

std::string InputBytes::text(std::size_t size)
{
    std::string text;
    // Stops where the input ends instead of padding with zeros, so a large claimed length costs no
    // more than the bytes that are left.
    for (std::size_t index = 0; index < size && !atEnd(); ++index)
        text.push_back(static_cast<char>(byte()));
    return text;
}

InputChoices::InputChoices(InputBytes& input, const KnownThings& known) : input_(input), known_(known)
{
    const auto some = extremeNumbers();
    extremes_.assign(some.begin(), some.end());
    // These five are added whatever `extremeNumbers` gives, so `number` can cycle through the list
    // without checking for an empty one.
    extremes_.insert(extremes_.end(),
                     {65535, 65536, std::numeric_limits<std::uint32_t>::max(),
                      std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()});
}

bool InputChoices::flag(bool)
{
    return input_.byte() & 1;
}

std::int64_t InputChoices::number(std::int64_t)
{
    const int first = input_.byte();
    if (first < SMALL_NUMBERS)
        return first;
    if (first < FIRST_ID)
        return cycled(extremes_, first - SMALL_NUMBERS);
    if (first < FIRST_LITERAL)
        return known_.ids.empty() ? 0 : cycled(known_.ids, first - FIRST_ID);
    // First bytes 0x80 to 0xfe all mean the same here. The cast to a signed 32-bit number brings
    // negatives back: four ff bytes give -1.
    if (first < WIDE_LITERAL)
        return static_cast<std::int32_t>(input_.number(4));
    return static_cast<std::int64_t>(input_.number(8));
}

std::string InputChoices::text(const std::string&)
{
    const int first = input_.byte();
    if (first < SHORT_TEXTS)
        return input_.text(first);
    if (first < FIRST_NAME)
        return cycled(oddTexts(), first - SHORT_TEXTS);
    if (first < FIRST_RUN)
        return known_.names.empty() ? std::string() : cycled(known_.names, first - FIRST_NAME);
    if (first < LONG_TEXT) {
        std::string run;
        // The second byte sets the number of pieces, from 8 for 0 to 2048 for 255.
        for (std::size_t count = (input_.byte() + 1) * RUN_UNIT; count > 0; --count)
            run += cycled(RUN_PIECES, first - FIRST_RUN);
        return run;
    }
    return input_.text(input_.number(2));
}

std::int64_t InputChoices::length(std::int64_t)
{
    const int first = input_.byte();
    return first < SHORT_LISTS ? first : std::min<std::int64_t>(input_.number(2), MAX_LENGTH);
}

bool ChoiceRecorder::flag(bool now)
{
    bytes_.push_back(now ? 1 : 0);
    return now;
}

std::int64_t ChoiceRecorder::number(std::int64_t now)
{
    // Writes plain literals, never an extreme or a known id, so the recorded bytes do not depend
    // on what those lists hold. 63 takes one byte, 64 becomes 80 00 00 00 40, and -1 becomes 80 ff
    // ff ff ff.
    if (now >= 0 && now < SMALL_NUMBERS) {
        bytes_.push_back(static_cast<std::uint8_t>(now));
    } else if (now >= std::numeric_limits<std::int32_t>::min() &&
               now <= std::numeric_limits<std::int32_t>::max()) {
        bytes_.push_back(FIRST_LITERAL);
        append(static_cast<std::uint64_t>(now), 4);
    } else {
        bytes_.push_back(WIDE_LITERAL);
        append(static_cast<std::uint64_t>(now), 8);
    }
    return now;
}

std::string ChoiceRecorder::text(const std::string& now)
{
    if (now.size() < SHORT_TEXTS) {
        bytes_.push_back(static_cast<std::uint8_t>(now.size()));
    } else {
        bytes_.push_back(LONG_TEXT);
        append(now.size(), 2);
    }
    bytes_.insert(bytes_.end(), now.begin(), now.end());
    return now;
}

std::int64_t ChoiceRecorder::length(std::int64_t now)
{
    if (now < SHORT_LISTS) {
        bytes_.push_back(static_cast<std::uint8_t>(now));
    } else {
        // 240 is the first length to need this form, and is written f0 00 f0.
        bytes_.push_back(SHORT_LISTS);
        append(static_cast<std::uint64_t>(now), 2);
    }
    return now;
}

void ChoiceRecorder::append(std::uint64_t value, int size)
{
    appendNumber(bytes_, value, size);
}

StepKind stepKind(std::uint8_t first)
{
    // Remainders 0 to 3 give a message, which is half of all first bytes. 13, for instance, leaves
    // 5 and so gives a raw message.
    switch (first % STEP_KINDS) {
    case 4:
        return StepKind::Visit;
    case RAW_MESSAGE_STEP:
        return StepKind::RawMessage;
    case 6:
        return StepKind::Tap;
    case 7:
        return StepKind::Pause;
    default:
        return StepKind::Message;
    }
}

Body messageStep(MessageCode code, BodyView body)
{
    return codeAndBody(MESSAGE_STEP, code, body);
}

Body rawMessageStep(MessageCode code, BodyView body)
{
    Body sized;
    // The length goes in front because raw bytes have no layout to show where they end and the
    // frame count begins.
    appendNumber(sized, body.size(), 2);
    sized.insert(sized.end(), body.begin(), body.end());
    return codeAndBody(RAW_MESSAGE_STEP, code, sized);
}

} // namespace tessarune::fuzz
