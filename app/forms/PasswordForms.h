#pragma once

// The small dialogs that ask for a password or a confirmation: the play-now
// confirmation and the table password (the password entered), the change of
// password (the old and the new one) and the account activation (whether the
// account was activated).

#include "base/strings/StringUtf8.h"

namespace Vivor::forms {

class IPlayNowConfirmDialog
{
public:
    virtual ~IPlayNowConfirmDialog() = default;
    virtual qal::base::CStringUtf8 passwordText() const = 0;
};

class ITablePasswordDialog
{
public:
    virtual ~ITablePasswordDialog() = default;
    virtual qal::base::CStringUtf8 passwordText() const = 0;
};

class IChangePasswordDialog
{
public:
    virtual ~IChangePasswordDialog() = default;
    virtual qal::base::CStringUtf8 oldPassword() const = 0;
    virtual qal::base::CStringUtf8 newPassword() const = 0;
};

class IAccountActivationDialog
{
public:
    virtual ~IAccountActivationDialog() = default;
    virtual bool accountActivated() const = 0;
};

} // namespace Vivor::forms
