#pragma once

// Update lists written as plain maps, so that tests can state them in one
// expression and compare them with what the code made.

#include "core/update/UpdateFileList.h"

#include <map>
#include <string>

namespace updatetest {

using Plain = std::map<std::string, std::map<std::string, std::string>>;

inline Plain plain(const Vivor::cc::TUpdateSections& sections)
{
    Plain result;
    for (const auto& [name, entries] : sections) {
        auto& section = result[name.toStdString<char>()];
        for (const auto& [key, value] : entries)
            section[key.toStdString<char>()] = value.toStdString<char>();
    }
    return result;
}

inline Vivor::cc::TUpdateSections sections(const Plain& plainSections)
{
    Vivor::cc::TUpdateSections result;
    for (const auto& [name, entries] : plainSections) {
        auto& section = result[qal::base::CStringUtf8(name.c_str())];
        for (const auto& [key, value] : entries)
            section[qal::base::CStringUtf8(key.c_str())] = qal::base::CStringUtf8(value.c_str());
    }
    return result;
}

} // namespace updatetest
