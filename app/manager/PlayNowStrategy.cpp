#include "app/manager/PlayNowStrategy.h"

#include "base/errors/Exception.h"
#include "game/text/TextHelpers.h"

#include <string>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

constexpr const char kPassword[] = "Password=";
constexpr const char kTemplateTableId[] = "TemplateTableId=";
constexpr const char kGameTypes[] = "GameTypes=";

bool takeValue(const std::string& entry, const char* prefix, std::size_t prefixSize, std::string& value)
{
    if (entry.compare(0, prefixSize, prefix) != 0)
        return false;
    value = entry.substr(prefixSize);
    return true;
}

} // namespace

CPlayNowStrategy parsePlayNowStrategy(const CStringUtf8& strategy)
{
    CPlayNowStrategy parsed;
    const std::string text = strategy.toStdString<char>();
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(';', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(begin, end - begin);
        begin = end + 1;

        std::string value;
        if (takeValue(entry, kPassword, sizeof(kPassword) - 1, value)) {
            parsed.password = CStringUtf8(value);
        } else if (takeValue(entry, kTemplateTableId, sizeof(kTemplateTableId) - 1, value)) {
            try {
                parsed.templateTableId = CStringUtf8(value).toUInt32(10);
            } catch (const qal::base::EException&) {
                parsed.templateTableId = 0;
            }
        } else if (takeValue(entry, kGameTypes, sizeof(kGameTypes) - 1, value)) {
            parsed.gameTypeKeys = splitAndTrim(CStringUtf8(value), U',');
        }
    }
    return parsed;
}

} // namespace Vivor::cc
