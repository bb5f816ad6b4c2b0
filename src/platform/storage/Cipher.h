#pragma once

/// Unpredictable bytes and authenticated encryption of short secrets.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

using SecretKey = std::array<std::uint8_t, 32>;

/// From the system's generator; for keys and ids that must not be guessed.
std::vector<std::uint8_t> secureRandomBytes(std::size_t count);

/// Base64 text, different on every call.
std::string encrypt(std::string_view secret, const SecretKey& key);
/// Nothing when the text was not made by `encrypt` with this key, or was changed since.
std::optional<std::string> decrypt(std::string_view text, const SecretKey& key);
/// Whether the text has the form of what `encrypt` gives, with whatever key. A short secret kept in the
/// clear never has it.
bool looksEncrypted(std::string_view text);

} // namespace tessarune
