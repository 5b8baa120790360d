#include "cdm/requests/RequestLog.h"

#include "base/logging/Logger.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("ClientDM.Requests");

} // namespace

CStringUtf8 requestLogHead(const char* name)
{
    CStringUtf8 head(name);
    head += ": ";
    return head;
}

CStringUtf8 requestLogHead(const char* name, std::initializer_list<std::int64_t> arguments)
{
    CStringUtf8 head(name);
    head += "( ";
    bool first = true;
    for (const std::int64_t argument : arguments) {
        if (!first)
            head += ", ";
        head += CStringUtf8::fromInt64(argument);
        first = false;
    }
    head += " ): ";
    return head;
}

void logRequestFailure(const CStringUtf8& head, const qal::base::ELogicError& error)
{
    QAL_LOG_WARN(s_logger, concat(head, error.message()));
}

} // namespace Vivor::cdm
