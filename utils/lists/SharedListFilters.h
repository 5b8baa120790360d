#pragma once

// The list filters every tables and tournaments list of the client shares,
// by name. The lists register their filters here when they make them; a
// filter nobody registered is null and is skipped by whoever asks for it.
// GUI thread only.

#include "utils/lists/TTFilter.h"

#include <map>
#include <string>

namespace Vivor::utils {

namespace detail {

inline std::map<std::string, ITTFilter*>& sharedListFilters()
{
    static std::map<std::string, ITTFilter*> filters;
    return filters;
}

} // namespace detail

// The filter of the name, or null.
inline ITTFilter* sharedListFilter(const std::string& name)
{
    const auto& filters = detail::sharedListFilters();
    const auto it = filters.find(name);
    return it == filters.end() ? nullptr : it->second;
}

// Registers the filter under the name, replacing an earlier one; null removes it.
inline void setSharedListFilter(const std::string& name, ITTFilter* filter)
{
    if (filter == nullptr)
        detail::sharedListFilters().erase(name);
    else
        detail::sharedListFilters()[name] = filter;
}

inline ITTFilter* tablesFilter()
{
    return sharedListFilter("Tables");
}

inline ITTFilter* chineseTablesFilter()
{
    return sharedListFilter("ChineseTables");
}

inline ITTFilter* chineseOFTablesFilter()
{
    return sharedListFilter("ChineseOFTables");
}

inline ITTFilter* tournamentsFilter()
{
    return sharedListFilter("Tournaments");
}

inline ITTFilter* sitAndGoTournamentsFilter()
{
    return sharedListFilter("SitAndGoTournaments");
}

inline ITTFilter* spinAndGoTournamentsFilter()
{
    return sharedListFilter("SpinAndGoTournaments");
}

inline ITTFilter* playerTournamentsFilter()
{
    return sharedListFilter("PlayerTournaments");
}

} // namespace Vivor::utils
