#include "core/app/CoreAppValues.h"

namespace Vivor::cc {

namespace {

qal::base::CStringUtf8& storedSettingsSuffix()
{
    static qal::base::CStringUtf8 suffix;
    return suffix;
}

} // namespace

const qal::base::CStringUtf8& settingsSuffix()
{
    return storedSettingsSuffix();
}

void setSettingsSuffix(const qal::base::CStringUtf8& suffix)
{
    storedSettingsSuffix() = suffix;
}

} // namespace Vivor::cc
