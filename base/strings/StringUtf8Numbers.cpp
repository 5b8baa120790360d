// Number parsing and formatting. Both always use the "C" locale: the GUI sets
// the process locale from the environment, and a comma-decimal locale would
// otherwise change how "0.1" is read and written.

#include "base/strings/StringUtf8.h"

#include "base/errors/Exception.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <new>
#include <string>
#include <utility>

namespace qal::base {

namespace {

constexpr const char* kBadFormat = "' has bad format";
constexpr const char* kOverflow = "' overflow";

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (!locale) {
        throw std::bad_alloc();
    }
    return locale;
}

// Makes the "C" locale current for this thread for the lifetime of the object.
class CCLocaleScope
{
public:
    CCLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CCLocaleScope() { uselocale(m_previous); }
    CCLocaleScope(const CCLocaleScope&) = delete;
    CCLocaleScope& operator=(const CCLocaleScope&) = delete;

private:
    locale_t m_previous;
};

[[noreturn]] void throwParseError(const char* typeWord, const CStringUtf8& text, const char* problem)
{
    CStringUtf8 message("CStringUtf8 conversion to ");
    message.append(typeWord).append(": '").append(text).append(problem);
    throw EConversionException(message);
}

// Runs one C conversion over the whole text; anything it leaves unread is bad format.
// Returns the value and whether the routine reported a range error.
template <typename Value, typename Convert>
std::pair<Value, bool> convertWhole(const CStringUtf8& text, const char* typeWord, Convert convert)
{
    char* stop = nullptr;
    errno = 0;
    const Value value = convert(text.c_str(), &stop, cLocale());
    const bool rangeError = errno == ERANGE;
    if (text.empty() || stop != text.end()) {
        throwParseError(typeWord, text, kBadFormat);
    }
    return {value, rangeError};
}

CStringUtf8 formatInteger(std::uint64_t magnitude, bool negative, int radix)
{
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (radix < 2 || radix > 36) {
        throw EInvalidArgument("CStringUtf8::from*: radix should be in range [2-36]");
    }
    char buffer[1 + std::numeric_limits<std::uint64_t>::digits];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    do {
        *--first = kDigits[magnitude % static_cast<unsigned>(radix)];
        magnitude /= static_cast<unsigned>(radix);
    } while (magnitude != 0);
    if (negative) {
        *--first = '-';
    }
    return CStringUtf8(first, static_cast<std::size_t>(end - first));
}

int printDouble(char* out, std::size_t size, double value, int precision)
{
    return precision < 0 ? std::snprintf(out, size, "%g", value) : std::snprintf(out, size, "%0.*g", precision, value);
}

} // namespace

std::int32_t CStringUtf8::toInt32(int radix) const
{
    const auto [value, rangeError] = convertWhole<long>(
        *this, "int32", [radix](const char* s, char** stop, locale_t loc) { return strtol_l(s, stop, radix, loc); });
    if (rangeError || value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throwParseError("int32", *this, kOverflow);
    }
    return static_cast<std::int32_t>(value);
}

std::int64_t CStringUtf8::toInt64(int radix) const
{
    const auto [value, rangeError] = convertWhole<long long>(
        *this, "int64", [radix](const char* s, char** stop, locale_t loc) { return strtoll_l(s, stop, radix, loc); });
    if (rangeError) {
        throwParseError("int64", *this, kOverflow);
    }
    return static_cast<std::int64_t>(value);
}

std::uint32_t CStringUtf8::toUInt32(int radix) const
{
    // The C routine would quietly negate a leading minus; a uint32 refuses it.
    const char* p = c_str();
    while (*p == '\t' || *p == '\n' || *p == '\v' || *p == '\r' || *p == ' ') {
        ++p;
    }
    if (*p == '-') {
        throwParseError("uint32", *this, kBadFormat);
    }
    const auto [value, rangeError] = convertWhole<unsigned long>(
        *this, "uint32", [radix](const char* s, char** stop, locale_t loc) { return strtoul_l(s, stop, radix, loc); });
    if (rangeError || value > std::numeric_limits<std::uint32_t>::max()) {
        throwParseError("uint32", *this, kOverflow);
    }
    return static_cast<std::uint32_t>(value);
}

std::uint64_t CStringUtf8::toUInt64(int radix) const
{
    const auto [value, rangeError] = convertWhole<unsigned long long>(
        *this, "uint64", [radix](const char* s, char** stop, locale_t loc) { return strtoull_l(s, stop, radix, loc); });
    if (rangeError) {
        throwParseError("uint64", *this, kOverflow);
    }
    return static_cast<std::uint64_t>(value);
}

double CStringUtf8::toFloat() const
{
    const auto [value, rangeError] = convertWhole<double>(
        *this, "float", [](const char* s, char** stop, locale_t loc) { return strtod_l(s, stop, loc); });
    // Underflow to zero or a denormal is accepted; only an infinite result is an overflow.
    if (rangeError && std::isinf(value)) {
        throwParseError("float", *this, kOverflow);
    }
    return value;
}

CStringUtf8 CStringUtf8::fromInt32(std::int32_t value, int radix)
{
    std::uint32_t magnitude = static_cast<std::uint32_t>(value);
    return formatInteger(value < 0 ? 0u - magnitude : magnitude, value < 0, radix);
}

CStringUtf8 CStringUtf8::fromInt64(std::int64_t value, int radix)
{
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    return formatInteger(value < 0 ? 0u - magnitude : magnitude, value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt32(std::uint32_t value, int radix)
{
    return formatInteger(value, false, radix);
}

CStringUtf8 CStringUtf8::fromUInt64(std::uint64_t value, int radix)
{
    return formatInteger(value, false, radix);
}

CStringUtf8 CStringUtf8::fromDouble(double value)
{
    return fromDouble(value, 13);
}

CStringUtf8 CStringUtf8::fromDouble(double value, int precision)
{
    CCLocaleScope cLocaleScope;
    char buffer[60];
    const int length = printDouble(buffer, sizeof buffer, value, precision);
    if (length < 0) {
        throw EConversionException("CStringUtf8::fromDouble: formatting failed");
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        return CStringUtf8(buffer, static_cast<std::size_t>(length));
    }
    // A large precision needs more than the usual buffer: give the whole text
    // rather than a cut one.
    std::string longer(static_cast<std::size_t>(length) + 1, '\0');
    printDouble(longer.data(), longer.size(), value, precision);
    return CStringUtf8(longer.data(), static_cast<std::size_t>(length));
}

} // namespace qal::base
