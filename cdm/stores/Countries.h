#pragma once

// The countries the server announces in "Countries": one record per country
// id, found by id, by iso code or by name (both ignoring ASCII case) for the
// registration, login and address forms. The list is replaced only as a
// whole; every lookup hands out a copy, so a form never sees half a list.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "protocol/records/CountryInfo.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor::cdm {

class CCountries
{
public:
    CCountries() = default;
    CCountries(const CCountries&) = delete;
    CCountries& operator=(const CCountries&) = delete;

    bool isEmpty() const;
    // Copies of every record, in ascending id order.
    std::vector<CCountryInfo> getCountries() const;
    // Copies; a default record when there is no match.
    CCountryInfo getCountryInfoById(std::uint32_t id) const;
    CCountryInfo getCountryInfoByCode(const qal::base::CStringUtf8& isoCode) const;
    CCountryInfo getCountryInfoByName(const qal::base::CStringUtf8& name) const;

    // Replaces the whole list. A country without a name is left out; one
    // without an iso code is found by id only.
    void setCountries(const std::vector<CCountryInfo>& countries);
    // What the "Countries" handler does with a message: replaces the list and
    // takes the version when nothing is held yet (version 0) or the message
    // is newer. True when the list was replaced.
    bool replaceIfNewer(const std::vector<CCountryInfo>& countries, std::uint64_t version);

    std::uint64_t getVersion() const;
    void setVersion(std::uint64_t version);

    // Sort order for a list of countries by name: country 0 first, then ids
    // not held (by id), then the held countries by name (byte-wise).
    bool compareCountriesByName(std::uint32_t idA, std::uint32_t idB) const;

private:
    void addCountry(const CCountryInfo& country);

    mutable qal::base::CRecursiveMutex m_mutex;
    std::map<std::uint32_t, CCountryInfo> m_countriesById;
    // Keys are upper-cased (ASCII a to z only).
    std::map<qal::base::CStringUtf8, std::uint32_t> m_idByIsoCode;
    std::map<qal::base::CStringUtf8, std::uint32_t> m_idByName;
    std::uint64_t m_version = 0;
};

} // namespace Vivor::cdm
