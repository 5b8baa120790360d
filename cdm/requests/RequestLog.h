#pragma once

// The failure record of a request method. A method that names itself in its
// log text runs its building, registering and sending under guardRequest: a
// qal::base::ELogicError out of any of them (an unknown type or field, a
// message id already registered) is written as one warn record to
// "ClientDM.Requests" and the method sends nothing further. Any other
// exception goes on to the caller.

#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace Vivor::cdm {

// "<name>: ", the head of a record for a method without identifying arguments.
qal::base::CStringUtf8 requestLogHead(const char* name);
// "<name>( a, b ): ", the arguments in decimal.
qal::base::CStringUtf8 requestLogHead(const char* name, std::initializer_list<std::int64_t> arguments);

// Writes head + the exception's message at warn level to "ClientDM.Requests".
void logRequestFailure(const qal::base::CStringUtf8& head, const qal::base::ELogicError& error);

// Runs the body; an ELogicError out of it is logged with the head
// "<name>: " and swallowed. The head is built only when something failed.
template <typename Body>
void guardRequest(const char* name, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const qal::base::ELogicError& error) {
        logRequestFailure(requestLogHead(name), error);
    }
}

// The same with the head "<name>( a, b ): ".
template <typename Body>
void guardRequest(const char* name, std::initializer_list<std::int64_t> arguments, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (const qal::base::ELogicError& error) {
        logRequestFailure(requestLogHead(name, arguments), error);
    }
}

} // namespace Vivor::cdm
