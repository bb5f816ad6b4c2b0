#pragma once

#include <string>
#include <utility>

namespace tessarune {

/// Text that a player wrote: a name, a chat line, a guild's name. It converts to nothing by itself, so
/// it cannot reach markup unescaped by accident.
class PlayerText {
public:
    PlayerText() = default;
    explicit PlayerText(std::string text) : text_(std::move(text)) {}

    /// As written: for plain text fields, comparisons and storage.
    const std::string& plain() const { return text_; }
    /// Escaped, so that inside markup it shows exactly as written.
    std::string markup() const;

    bool empty() const { return text_.empty(); }
    bool operator==(const PlayerText&) const = default;

private:
    std::string text_;
};

} // namespace tessarune
