#include "core/settings/LaunchToken.h"

#include "base/codec/Base64.h"
#include "base/datetime/DateTimeText.h"
#include "base/errors/Exception.h"
#include "core/settings/SavedValueCipher.h"

#include <cstdint>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

// The oldest token still valid, in seconds.
constexpr std::uint32_t kLaunchTokenLifetime = 600;

} // namespace

CStringUtf8 createLaunchToken()
{
    const CStringUtf8 now = qal::base::currentTimeString();
    CSavedValueCipher cipher;
    cipher.init(nullptr, nullptr);
    const std::optional<std::string> bytes = cipher.encrypt(now.c_str());
    if (!bytes || bytes->empty())
        return now;
    return CStringUtf8(qal::base::base64Encode(reinterpret_cast<const unsigned char*>(bytes->data()),
                                               static_cast<std::uint32_t>(bytes->size())));
}

bool checkLaunchToken(CStringUtf8& token)
{
    if (token.empty())
        return false;
    const std::string bytes = qal::base::base64Decode(token.toStdString());
    if (bytes.empty())
        return false;
    CSavedValueCipher cipher;
    cipher.init(nullptr, nullptr);
    const std::optional<std::string> plain = cipher.decrypt(bytes.data(), bytes.size());
    if (!plain)
        return false;
    const char* text = plain->c_str();
    if (!CStringUtf8::isValidUtf8(text))
        return false;
    token = CStringUtf8(text);
    if (token.empty())
        return false;
    const CStringUtf8 now = qal::base::currentTimeString();
    if (token.length() != now.length())
        return false;
    try {
        // Taken unsigned, a token from the future lies far beyond the lifetime.
        const auto age = static_cast<std::uint32_t>(qal::base::timeDiff(now, token));
        return age <= kLaunchTokenLifetime;
    } catch (const qal::base::EException&) {
        return false;
    }
}

} // namespace Vivor::cc
