#include "gui/resources/ImageVariants.h"

#include <cstring>

namespace Vivor::gui {

using qal::base::CStringUtf8;

CStringUtf8 variantFileName(const CStringUtf8& path, const CStringUtf8& suffix, bool withDot)
{
    const char* begin = path.c_str();
    const char* dot = std::strrchr(begin, '.');
    const char* split = dot != nullptr ? dot : begin + path.size();
    CStringUtf8 result(begin, split);
    if (withDot)
        result.append(".");
    result.append(suffix);
    result.append(split, begin + path.size());
    return result;
}

CStringUtf8 numberedVariantFileName(const CStringUtf8& path, int number, bool withDot)
{
    return variantFileName(path, CStringUtf8::fromInt32(number), withDot);
}

const char* aspectSuffixOfMode(int scaleMode)
{
    static const char* const kSuffixes[] = {"13x6", "185x9", "2x1", "16x9", "17x10", "5x3", "16x10", "3x2", "4x3"};
    if (scaleMode < 1 || scaleMode > 9)
        return "4x3";
    return kSuffixes[scaleMode - 1];
}

std::vector<const char*> aspectFallbackSuffixes(int scaleMode)
{
    switch (scaleMode) {
    case 1:
    case 2:
    case 3:
    case 5:
        return {"16x9"};
    case 4:
        return {"17x10", "16x10"};
    case 7:
        return {"5x3", "16x9"};
    default:
        return {};
    }
}

bool isAbsoluteSkinPath(const CStringUtf8& path)
{
    return !path.empty() && (path.c_str()[0] == '/' || path.c_str()[0] == '\\');
}

} // namespace Vivor::gui
