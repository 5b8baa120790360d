#pragma once

// A country the server knows: registration and login switches, minimum age,
// dialling code and main currency.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CCountryInfo : public ISerializable
{
public:
    // id u32, isoCode, phoneFormat and name texts, registrationEnabled and
    // loginEnabled flags, minAgeToPlay and dialCode u32, and from version 386
    // the mainCurrency text (empty when an older stream is read).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Shows the main currency at every version.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    qal::base::CStringUtf8 isoCode;
    qal::base::CStringUtf8 phoneFormat;
    qal::base::CStringUtf8 name;
    bool registrationEnabled = false;
    bool loginEnabled = false;
    std::uint32_t minAgeToPlay = 18;
    std::uint32_t dialCode = 0;
    qal::base::CStringUtf8 mainCurrency;
    // Filled and matched by the countries store; never travels.
    qal::base::CStringUtf8 matchKey;
};

} // namespace Vivor
