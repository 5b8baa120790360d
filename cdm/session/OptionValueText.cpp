#include "cdm/session/OptionValueText.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

CStringUtf8 optionValueText(bool value)
{
    return CStringUtf8(value ? "1" : "0");
}

CStringUtf8 optionValueText(std::int32_t value)
{
    return CStringUtf8::fromInt32(value);
}

CStringUtf8 optionValueText(std::uint32_t value)
{
    return CStringUtf8::fromUInt32(value);
}

CStringUtf8 optionValueText(std::int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

CStringUtf8 optionValueText(double value)
{
    // fromDouble formats with "%0.13g".
    return CStringUtf8::fromDouble(value);
}

} // namespace Vivor::cdm
