#pragma once

#include "platform/runtime/Service.h"
#include "platform/storage/Cipher.h"

namespace tessarune {

/// Keeps the application's secret key: in the desktop keyring when there is one, else in a file that
/// only the user can read. A headless runtime always uses the file.
class SecureKeyStorage : public Service<SecureKeyStorage> {
public:
    /// Made on first use, and the same in every later run. None when the key lives in a keyring that this
    /// run cannot reach: a stand-in would make what is sealed now unreadable once the keyring is back.
    const std::optional<SecretKey>& key();

private:
    bool looked_ = false;
    std::optional<SecretKey> key_;
};

} // namespace tessarune
