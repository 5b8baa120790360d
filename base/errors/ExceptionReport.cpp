#include "base/errors/ExceptionReport.h"

#include "base/errors/Exception.h"

#include <typeinfo>

namespace qal::base {

namespace {

// what() of a foreign exception may hold any bytes: keep the record valid UTF-8
// by writing "?" for every byte that does not belong to a well-formed sequence.
void appendSanitized(CStringUtf8& out, const char* text)
{
    while (*text != '\0') {
        if (CStringUtf8::isValidUtf8Char(text)) {
            out.appendChar(text);
            text = CStringUtf8::nextChar(text);
        } else {
            out.append("?");
            ++text;
        }
    }
}

} // namespace

CStringUtf8 exceptionReport(const CStringUtf8& context, const std::exception& e)
{
    CStringUtf8 report(256);
    report.append(context);
    report.append(" Exception ");
    report.append(typeid(e).name());
    report.append(" caught. Message: ");
    appendSanitized(report, e.what());
    if (const auto* own = dynamic_cast<const EException*>(&e)) {
        if (!own->backtrace().empty()) {
            report.append("\nBacktrace:\n");
            report.append(own->backtrace());
        }
    }
    return CStringUtf8(report);
}

CStringUtf8 unknownExceptionReport(const CStringUtf8& context)
{
    return concat(context, " Unknown exception caught.");
}

CStringUtf8 currentExceptionReport(const CStringUtf8& context)
{
    try {
        throw;
    } catch (const std::exception& e) {
        return exceptionReport(context, e);
    } catch (...) {
        return unknownExceptionReport(context);
    }
}

} // namespace qal::base
