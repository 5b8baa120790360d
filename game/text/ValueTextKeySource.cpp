#include "game/text/ValueTextKeySource.h"

#include "game/text/ValueTextConverters.h"

namespace Vivor {

qal::base::CStringUtf8 CValueTextKeySource::valueKey(const char* converterName, std::int32_t value) const
{
    try {
        if (converterName != nullptr) {
            if (const CValueTextConverter* converter = findValueTextConverter(converterName))
                return converter->getItemByValue(value).key;
        }
    } catch (...) {
        // A log text must never fail for its key (a lock that cannot be taken).
    }
    return kDefaultValueKey;
}

const CValueTextKeySource& valueTextKeySource()
{
    static const CValueTextKeySource s_source;
    return s_source;
}

} // namespace Vivor
