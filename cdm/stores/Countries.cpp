#include "cdm/stores/Countries.h"

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

bool CCountries::isEmpty() const
{
    CMutexLock lock(m_mutex.native());
    return m_countriesById.empty();
}

std::vector<CCountryInfo> CCountries::getCountries() const
{
    CMutexLock lock(m_mutex.native());
    std::vector<CCountryInfo> result;
    result.reserve(m_countriesById.size());
    for (const auto& entry : m_countriesById)
        result.push_back(entry.second);
    return result;
}

CCountryInfo CCountries::getCountryInfoById(std::uint32_t id) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_countriesById.find(id);
    return found != m_countriesById.end() ? found->second : CCountryInfo();
}

CCountryInfo CCountries::getCountryInfoByCode(const CStringUtf8& isoCode) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_idByIsoCode.find(isoCode.toUpper());
    return found != m_idByIsoCode.end() ? getCountryInfoById(found->second) : CCountryInfo();
}

CCountryInfo CCountries::getCountryInfoByName(const CStringUtf8& name) const
{
    CMutexLock lock(m_mutex.native());
    const auto found = m_idByName.find(name.toUpper());
    return found != m_idByName.end() ? getCountryInfoById(found->second) : CCountryInfo();
}

void CCountries::setCountries(const std::vector<CCountryInfo>& countries)
{
    CMutexLock lock(m_mutex.native());
    m_countriesById.clear();
    m_idByIsoCode.clear();
    m_idByName.clear();
    for (const CCountryInfo& country : countries)
        addCountry(country);
}

void CCountries::addCountry(const CCountryInfo& country)
{
    if (country.name.empty())
        return;
    // Only countries with an iso code are indexed, by code and by name; a
    // later country with the same key takes the key over.
    if (!country.isoCode.empty()) {
        m_idByIsoCode[country.isoCode.toUpper()] = country.id;
        m_idByName[country.name.toUpper()] = country.id;
    }
    m_countriesById[country.id] = country;
}

bool CCountries::replaceIfNewer(const std::vector<CCountryInfo>& countries, std::uint64_t version)
{
    CMutexLock lock(m_mutex.native());
    if (m_version != 0 && m_version >= version)
        return false;
    setCountries(countries);
    m_version = version;
    return true;
}

std::uint64_t CCountries::getVersion() const
{
    CMutexLock lock(m_mutex.native());
    return m_version;
}

void CCountries::setVersion(std::uint64_t version)
{
    CMutexLock lock(m_mutex.native());
    m_version = version;
}

bool CCountries::compareCountriesByName(std::uint32_t idA, std::uint32_t idB) const
{
    if (idA == idB)
        return false;
    if (idA == 0)
        return true;
    if (idB == 0)
        return false;

    CMutexLock lock(m_mutex.native());
    const auto a = m_countriesById.find(idA);
    const auto b = m_countriesById.find(idB);
    const bool haveA = a != m_countriesById.end();
    const bool haveB = b != m_countriesById.end();
    if (!haveA)
        return idA < idB || haveB;
    if (!haveB)
        return false;
    return a->second.name < b->second.name;
}

} // namespace Vivor::cdm
