/*
 * Seals short secrets with libsodium's secretbox and carries them as Base64 text. The sealed bytes
 * are the nonce, then the tag, then the ciphertext, so a text holds everything but the key that
 * opening it needs. Both decrypting and the check of a text's form go through the same decoder,
 * which judges only encoding and length; whether the key fits shows when the box is opened.
 */
#include "platform/storage/Cipher.h"

#include <sodium.h>

#include <stdexcept>

namespace tessarune {

namespace {

static_assert(std::tuple_size_v<SecretKey> == crypto_secretbox_KEYBYTES);
constexpr std::size_t NONCE_BYTES = crypto_secretbox_NONCEBYTES;
constexpr std::size_t OVERHEAD_BYTES = NONCE_BYTES + crypto_secretbox_MACBYTES;
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

void requireSodium()
{
    // Zero means started now and 1 means started before, so repeated calls pass.
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library could not start");
}

/// The nonce, tag and ciphertext, or nothing when the text cannot have come from `encrypt`.
std::optional<std::vector<std::uint8_t>> sealedBytes(std::string_view text)
{
    requireSodium();
    // Base64 never decodes to more bytes than it has characters, so this is room enough.
    std::vector<std::uint8_t> sealed(text.size());
    std::size_t size = 0;
    // With no end pointer given, decoding fails unless the whole text is consumed, and with no
    // ignored characters a line break fails it too. An empty secret seals to 24 + 16 = 40 bytes,
    // the least accepted.
    if (text.empty() ||
        sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          BASE64) != 0 ||
        size < OVERHEAD_BYTES)
        return std::nullopt;
    sealed.resize(size);
    return sealed;
}

} // namespace

std::vector<std::uint8_t> secureRandomBytes(std::size_t count)
{
    requireSodium();
    std::vector<std::uint8_t> bytes(count);
    if (count > 0)
        randombytes_buf(bytes.data(), count);
    return bytes;
}

std::string encrypt(std::string_view secret, const SecretKey& key)
{
    const std::vector<std::uint8_t> plain(secret.begin(), secret.end());
    std::vector<std::uint8_t> sealed = secureRandomBytes(NONCE_BYTES);
    sealed.resize(OVERHEAD_BYTES + plain.size());
    // The nonce at the front is read while the tag and ciphertext are written behind it. An empty
    // vector may have a null `data()`, so another pointer stands in, of which zero bytes are read.
    crypto_secretbox_easy(&sealed[NONCE_BYTES], plain.empty() ? sealed.data() : plain.data(), plain.size(),
                          sealed.data(), key.data());

    // The length counts the closing NUL: a secret of 5 bytes seals to 45, which take 60 characters
    // and a buffer of 61.
    std::vector<char> text(sodium_base64_encoded_len(sealed.size(), BASE64));
    return sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), BASE64);
}

std::optional<std::string> decrypt(std::string_view text, const SecretKey& key)
{
    const auto sealed = sealedBytes(text);
    if (!sealed)
        return std::nullopt;
    std::string secret(sealed->size() - OVERHEAD_BYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), &(*sealed)[NONCE_BYTES],
                                   sealed->size() - NONCE_BYTES, sealed->data(), key.data()) != 0)
        return std::nullopt;
    return secret;
}

bool looksEncrypted(std::string_view text)
{
    return sealedBytes(text).has_value();
}

} // namespace tessarune
