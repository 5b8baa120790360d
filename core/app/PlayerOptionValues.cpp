#include "core/app/PlayerOptionValues.h"

#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

using qal::base::CStringUtf8;

namespace Vivor::cc {

namespace {

bool isBlank(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\r' || c == ' ';
}

CStringUtf8 trimmedBlanks(const CStringUtf8& text)
{
    const char* first = text.begin();
    const char* last = text.end();
    while (first != last && isBlank(*first))
        ++first;
    while (last != first && isBlank(*(last - 1)))
        --last;
    return CStringUtf8(first, last);
}

std::uint32_t hexByte(const CStringUtf8& text, std::size_t offset)
{
    const CStringUtf8 digits(text.begin() + offset, text.begin() + offset + 2);
    for (const char* c = digits.begin(); c != digits.end(); ++c) {
        const bool hex = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f') || (*c >= 'A' && *c <= 'F');
        if (!hex)
            throw qal::base::EConversionException(CStringUtf8("Bad colour text: ").append(text));
    }
    return digits.toUInt32(16);
}

void appendHexByte(CStringUtf8& text, std::uint32_t value)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char pair[2] = {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
    text.append(pair, pair + 2);
}

} // namespace

CStringUtf8 perPlayerSettingsKey(std::uint32_t playerId, const CStringUtf8& key)
{
    return qal::base::formatText("%1/%2/%3", "PlayerSpecificOptions", playerId, key);
}

bool readOptionFlag(const CStringUtf8& text)
{
    return trimmedBlanks(text) == "1";
}

CStringUtf8 optionColorText(std::uint32_t color, bool withAlpha)
{
    CStringUtf8 text("#");
    if (withAlpha)
        appendHexByte(text, color >> 24);
    appendHexByte(text, color & 0xFF);
    appendHexByte(text, (color >> 8) & 0xFF);
    appendHexByte(text, (color >> 16) & 0xFF);
    return text;
}

std::uint32_t readOptionColor(const CStringUtf8& text)
{
    const CStringUtf8 value = trimmedBlanks(text);
    if (!value.startsWith("#"))
        return value.toUInt32(16);
    std::uint32_t alpha = 0xFF;
    std::size_t offset = 1;
    if (value.size() == 9) {
        alpha = hexByte(value, 1);
        offset = 3;
    } else if (value.size() != 7) {
        return 0;
    }
    const std::uint32_t red = hexByte(value, offset);
    const std::uint32_t green = hexByte(value, offset + 2);
    const std::uint32_t blue = hexByte(value, offset + 4);
    return red | (green << 8) | (blue << 16) | (alpha << 24);
}

CStringUtf8 playerIdListText(const std::vector<std::uint32_t>& playerIds)
{
    CStringUtf8 text;
    for (const std::uint32_t playerId : playerIds) {
        if (!text.empty())
            text.append(",");
        text.append(CStringUtf8::fromUInt32(playerId));
    }
    return text;
}

std::vector<std::uint32_t> readPlayerIdList(const CStringUtf8& text)
{
    std::vector<std::uint32_t> playerIds;
    try {
        for (const CStringUtf8& part : text.split(",")) {
            if (!part.empty())
                playerIds.push_back(part.toUInt32());
        }
    } catch (const qal::base::EConversionException&) {
    }
    return playerIds;
}

} // namespace Vivor::cc
