#pragma once

// The program-wide value-to-text converters as the key source of the records'
// log texts: a code is printed as the key its converter holds for it.

#include "protocol/text/ValueKeys.h"

namespace Vivor {

class CValueTextKeySource : public IValueKeySource
{
public:
    // The key of the registered converter's item for the code; "default" for
    // a code the converter does not hold and for a name that is not registered.
    qal::base::CStringUtf8 valueKey(const char* converterName, std::int32_t value) const override;
};

// The one source the program installs; lives until the program ends.
const CValueTextKeySource& valueTextKeySource();

} // namespace Vivor
