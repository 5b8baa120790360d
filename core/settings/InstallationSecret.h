#pragma once

// The secret of one installation: 32 bytes from a cryptographic random
// source, made on the first run and kept in the file "SavedValues.key" in the
// application-data folder, readable by its owner only. The saved passwords
// and the login token are enciphered with pass texts derived from it, so
// that nothing stored beside them (the nick) opens them.
//
// A sealed value, as stored in the settings:
//   nonce (16 random bytes) | cipher bytes | tag (32 bytes)
// The cipher bytes come from the saved-value cipher with the pass text
// HMAC-SHA256(secret, "pass" | key | nonce) in lower-case hexadecimal and the
// caller's salt text; the tag is HMAC-SHA256 under a key derived from the
// secret over the settings key, a binding text and everything before the tag.
// A value moved to another key, one whose binding text changed (the nick
// beside a password) or one sealed on another installation does not open.

#include "base/strings/StringUtf8.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>

namespace Vivor::cc {

class CInstallationSecret
{
public:
    static constexpr std::size_t kSize = 32;
    static constexpr const char* kFileName = "SavedValues.key";

    // The installation's secret from its file in the folder, made on first
    // use (with the permissions 0600). A file of the wrong size is replaced by
    // a new secret; values sealed with the old one are lost. Null when the
    // folder is missing or the file can be neither read nor written.
    static std::shared_ptr<const CInstallationSecret> loadOrCreate(const qal::base::CStringUtf8& folder);

    // The program's secret, installed once the application-data folder is
    // known; null until then. Safe to call from any thread.
    static void install(std::shared_ptr<const CInstallationSecret> secret);
    static std::shared_ptr<const CInstallationSecret> installed();

    // The sealed form of a text for a settings key; none when OpenSSL fails.
    std::optional<QByteArray> seal(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& binding,
                                   const qal::base::CStringUtf8& plainText, const char* saltText) const;
    // The text of a sealed value; none when the value does not open with this
    // key and binding, or its text is not valid UTF-8.
    std::optional<qal::base::CStringUtf8> open(const qal::base::CStringUtf8& key,
                                               const qal::base::CStringUtf8& binding, const QByteArray& sealed,
                                               const char* saltText) const;

    explicit CInstallationSecret(const std::array<unsigned char, kSize>& secret);
    ~CInstallationSecret();
    CInstallationSecret(const CInstallationSecret&) = delete;
    CInstallationSecret& operator=(const CInstallationSecret&) = delete;

private:
    qal::base::CStringUtf8 passText(const qal::base::CStringUtf8& key, const QByteArray& nonce) const;
    std::optional<QByteArray> tag(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& binding,
                                  const QByteArray& sealedPart) const;

    std::array<unsigned char, kSize> m_secret;
};

} // namespace Vivor::cc
