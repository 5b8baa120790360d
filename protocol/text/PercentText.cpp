#include "protocol/text/PercentText.h"

#include "base/errors/Exception.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

[[noreturn]] void throwNotANumber(const CStringUtf8& text)
{
    throw qal::base::EConversionException(qal::base::concatenate("percentFromText: not a number: ", text));
}

} // namespace

CStringUtf8 percentToText(double fraction, int decimals)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(std::max(decimals, 1)) << fraction * 100.0;
    return CStringUtf8(text.str());
}

double percentFromText(const CStringUtf8& text)
{
    if (text.empty())
        return 0.0;
    const char* first = text.begin();
    const char* const last = text.end();
    while (first != last && std::isspace(static_cast<unsigned char>(*first)))
        ++first;
    // from_chars takes no plus sign; the C conversion takes one, but not in
    // front of a minus.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && *first == '-')
            throwNotANumber(text);
    }
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc::invalid_argument)
        throwNotANumber(text);
    if (result.ec == std::errc::result_out_of_range)
        throw qal::base::EConversionException(qal::base::concatenate("percentFromText: out of range: ", text));
    return value / 100.0;
}

CStringUtf8 ratioPercentText(std::uint64_t a, std::uint64_t b)
{
    if (b == 0)
        return CStringUtf8("0.0");
    return percentToText(static_cast<double>(a) / static_cast<double>(b), 1);
}

} // namespace Vivor
