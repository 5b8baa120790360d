#include "core/app/PhoneRelogin.h"

#include "config/common/QtText.h"

#include <QString>

namespace Vivor::cc {

using qal::base::CStringUtf8;

bool qualifiesForPhoneRelogin(const CStringUtf8& prefix, const CStringUtf8& loginName)
{
    if (prefix.empty() || loginName.empty() || loginName.startsWith(prefix))
        return false;
    for (std::size_t i = 0; i < loginName.size(); ++i) {
        const char c = loginName.data()[i];
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

CStringUtf8 makePhoneReloginTag(const CStringUtf8& loginText, const void* requester)
{
    const QString address = QString::number(reinterpret_cast<quintptr>(requester), 16);
    return fromQString(toQString(loginText) + QLatin1Char('\n') + address);
}

CPhoneReloginTag parsePhoneReloginTag(const CStringUtf8& tag)
{
    const QString text = toQString(tag);
    const int feed = text.indexOf(QLatin1Char('\n'));
    CPhoneReloginTag parsed;
    if (feed < 0) {
        parsed.loginText = tag;
        return parsed;
    }
    parsed.loginText = fromQString(text.left(feed));
    bool ok = false;
    const qulonglong address = text.mid(feed + 1).toULongLong(&ok, 16);
    parsed.requester = ok ? static_cast<std::uintptr_t>(address) : 0;
    return parsed;
}

} // namespace Vivor::cc
