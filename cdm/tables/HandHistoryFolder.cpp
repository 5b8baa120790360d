#include "cdm/tables/HandHistoryFolder.h"

#include <string>

namespace Vivor::cdm {

qal::base::CStringUtf8 playerFolderName(const qal::base::CStringUtf8& name, std::uint32_t playerId)
{
    std::string component(name.c_str(), name.size());
    for (char& c : component) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            c = '_';
    }
    if (component.empty() || component == "." || component == "..")
        return qal::base::CStringUtf8::fromUInt32(playerId);
    return qal::base::CStringUtf8(component);
}

} // namespace Vivor::cdm
