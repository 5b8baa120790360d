#pragma once

// The one exception hierarchy of the base library, the protocol layer and the
// data model. Every exception carries one complete UTF-8 message.

#include "base/strings/StringUtf8.h"

#include <exception>

namespace qal::base {

class EException : public std::exception
{
public:
    explicit EException(const CStringUtf8& message);
    explicit EException(const char* message);
    EException(const EException&) = default;
    EException& operator=(const EException&) = default;
    ~EException() override;

    const char* what() const noexcept override;
    const CStringUtf8& message() const noexcept { return m_message; }

    // No backtrace is recorded in this system; reports print one only when present.
    const CStringUtf8& backtrace() const noexcept { return m_backtrace; }

protected:
    void captureBacktrace() {}

private:
    CStringUtf8 m_message;
    CStringUtf8 m_backtrace;
};

#define QAL_DECLARE_EXCEPTION(Name, Base)                                      \
    class Name : public Base                                                   \
    {                                                                          \
    public:                                                                    \
        explicit Name(const ::qal::base::CStringUtf8& message) : Base(message) \
        {                                                                      \
        }                                                                      \
        explicit Name(const char* message) : Base(message) {}                  \
    };

// An exception with one fixed text and only a constructor without arguments.
#define QAL_DECLARE_FIXED_EXCEPTION(Name, Base, Text) \
    class Name : public Base                          \
    {                                                 \
    public:                                           \
        Name() : Base(Text) {}                        \
    };

QAL_DECLARE_EXCEPTION(ELogicError, EException)
QAL_DECLARE_EXCEPTION(EInvalidArgument, ELogicError)
QAL_DECLARE_EXCEPTION(EInvalidMessageType, ELogicError)
QAL_DECLARE_EXCEPTION(EVectorMaxSizeExceed, ELogicError)
QAL_DECLARE_EXCEPTION(EOSError, EException)
QAL_DECLARE_EXCEPTION(EConversionException, EException)
QAL_DECLARE_EXCEPTION(EEncodingException, EException)
QAL_DECLARE_FIXED_EXCEPTION(EAnsiEncodingException, EEncodingException, "CStringUtf8: ANSI encoding error.")
QAL_DECLARE_FIXED_EXCEPTION(EUtf8EncodingException, EEncodingException, "CStringUtf8: UTF-8 encoding error.")
QAL_DECLARE_FIXED_EXCEPTION(EInternalEncodingException, EEncodingException,
                            "CStringUtf8: Internal encoding error.")
QAL_DECLARE_FIXED_EXCEPTION(EUcs2EncodingException, EEncodingException, "CStringUtf8: UCS-2 encoding error.")
QAL_DECLARE_FIXED_EXCEPTION(EUcs4EncodingException, EEncodingException, "CStringUtf8: UCS-4 encoding error.")
QAL_DECLARE_EXCEPTION(EIncorrectVersionError, EException)

namespace net {
QAL_DECLARE_EXCEPTION(ENetException, ::qal::base::EOSError)

// A network failure with a status code: a system error number, or a socket's
// state where the operation was not allowed in it. The message is the operation
// text immediately followed by errorCodeText(status).
class ENetStatusException : public ENetException
{
public:
    ENetStatusException(const CStringUtf8& operation, int status);

    int statusCode() const noexcept { return m_status; }

private:
    int m_status;
};
} // namespace net

namespace config {
QAL_DECLARE_EXCEPTION(EConfigException, ::qal::base::EException)
} // namespace config

namespace logging {
QAL_DECLARE_EXCEPTION(ELoggingException, ::qal::base::EException)
} // namespace logging

namespace xml {
QAL_DECLARE_EXCEPTION(EXmlException, ::qal::base::EException)
QAL_DECLARE_FIXED_EXCEPTION(EXmlNullNode, EXmlException, "Access to Null Xml Node")
QAL_DECLARE_EXCEPTION(EXmlPathError, EXmlException)
QAL_DECLARE_EXCEPTION(EElementNotFound, EXmlException)
QAL_DECLARE_EXCEPTION(EAttributeNotFound, EXmlException)
} // namespace xml

} // namespace qal::base
