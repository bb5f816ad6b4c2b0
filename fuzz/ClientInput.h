#pragma once

/// What the client fuzzer reads from an input: a few steps, each a server message, a tap or a pause. A
/// message's body is written through its own layout, each value being a choice of a byte or a few, so that
/// nearly every input decodes and reaches the command behind it.

#include "tests/support/KnownThings.h"

#include <string>

namespace tessarune::fuzz {

/// One input, read from the front. Past its end every read gives zeros, which choose the plainest value.
class InputBytes {
public:
    explicit InputBytes(protocol::BodyView bytes) : bytes_(bytes) {}

    bool atEnd() const { return offset_ >= bytes_.size(); }
    std::uint8_t byte();
    /// Big-endian, as the wire has it.
    std::uint64_t number(int size);
    std::string text(std::size_t size);

private:
    protocol::BodyView bytes_;
    std::size_t offset_ = 0;
};

/// The choices that an input makes for a filler.
class InputChoices : public Choices {
public:
    InputChoices(InputBytes& input, const KnownThings& known);

    bool flag(bool now) override;
    std::int64_t number(std::int64_t now) override;
    std::string text(const std::string& now) override;
    std::int64_t length(std::int64_t now) override;

private:
    InputBytes& input_;
    const KnownThings& known_;
    std::vector<std::int64_t> extremes_;
};

/// Writes down the choices that give back the values that it is shown, so that a body that the server sent
/// becomes part of an input.
class ChoiceRecorder : public Choices {
public:
    bool flag(bool now) override;
    std::int64_t number(std::int64_t now) override;
    std::string text(const std::string& now) override;
    std::int64_t length(std::int64_t now) override;

    const protocol::Body& bytes() const { return bytes_; }

private:
    void append(std::uint64_t value, int size);

    protocol::Body bytes_;
};

/// The first byte of a step, taken modulo `STEP_KINDS`; messages come most often. A visit walks the tour
/// to one of its screens, on which the messages that follow then land.
enum class StepKind { Message, RawMessage, Tap, Pause, Visit };
StepKind stepKind(std::uint8_t first);
inline constexpr std::uint8_t MESSAGE_STEP = 0;
inline constexpr std::uint8_t RAW_MESSAGE_STEP = 5;

/// A message step: its code, its body by layout, and the frames that follow it. For a code without a layout
/// the body is empty.
protocol::Body messageStep(MessageCode code, protocol::BodyView body);
/// The same with the body's bytes as they are, for a body that does not decode.
protocol::Body rawMessageStep(MessageCode code, protocol::BodyView body);

} // namespace tessarune::fuzz
