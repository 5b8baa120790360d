#pragma once

// The notification mask: the bits by which the owner of a notification sink
// tells the sink which result tests it answers itself, which outcomes it
// handles itself, and what else it wants. Bits the sink does not know are
// ignored.

#include <cstdint>

namespace Vivor::cc::ntfmask {

// The owner answers the test.
constexpr std::uint32_t kIsRequestFailed = 0x1;
constexpr std::uint32_t kIsLoginFailed = 0x2;
constexpr std::uint32_t kIsLoginFailedActivationRequired = 0x4;
constexpr std::uint32_t kIsAuthorizationRequired = 0x8;
constexpr std::uint32_t kIsRequestPending = 0x10;
constexpr std::uint32_t kIsLoginFailedTfaRequired = 0x2000;
constexpr std::uint32_t kIsLoginFailedPasswordResetRequired = 0x8000;
constexpr std::uint32_t kIsLoginFailedPasswordValidityExpired = 0x20000;
constexpr std::uint32_t kIsLoginFailedRegistrationRequired = 0x80000;
constexpr std::uint32_t kIsLoginFailedLoginNotFound = 0x200000;

// The owner handles the outcome.
constexpr std::uint32_t kOnRequestFailed = 0x20;
constexpr std::uint32_t kOnLoginFailed = 0x40;
constexpr std::uint32_t kOnLoginFailedActivationRequired = 0x80;
constexpr std::uint32_t kOnAuthorizationRequired = 0x100;
constexpr std::uint32_t kOnRequestPending = 0x200;
constexpr std::uint32_t kOnLoginFailedTfaRequired = 0x4000;
constexpr std::uint32_t kOnLoginFailedPasswordResetRequired = 0x10000;
constexpr std::uint32_t kOnLoginFailedPasswordValidityExpired = 0x40000;
constexpr std::uint32_t kOnLoginFailedRegistrationRequired = 0x100000;
constexpr std::uint32_t kOnLoginFailedLoginNotFound = 0x400000;

// The owner's updateCaption is called at every ntBeginRequest and
// ntEndRequest, whoever made the request.
constexpr std::uint32_t kUpdateCaption = 0x400;
// The owner shows server error texts itself (showNotificationError).
constexpr std::uint32_t kShowNotificationError = 0x800;

// The masks of the application core's own receivers.
// The core manager answers the login-failure tests except "login not found"
// and handles a plain failed login.
constexpr std::uint32_t kCoreManager = kIsLoginFailed | kIsLoginFailedActivationRequired | kOnLoginFailed |
                                       kIsLoginFailedTfaRequired | kIsLoginFailedPasswordResetRequired |
                                       kIsLoginFailedPasswordValidityExpired | kIsLoginFailedRegistrationRequired;
// Dialogs and panels only want their caption updated.
constexpr std::uint32_t kDialogBase = kUpdateCaption;
// The sink itself answers every test and handles every outcome.
constexpr std::uint32_t kSinkBase = 0xFFFFFFFFu;

} // namespace Vivor::cc::ntfmask
