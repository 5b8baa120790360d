#include "base/errors/ErrorText.h"
#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/system/Mutex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>
#include <string>

using namespace qal::base;

namespace {

std::string text(const CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(ErrorCodeText, KnownCodeCarriesTheSystemDescription)
{
    const std::string t = text(errorCodeText(2));
    EXPECT_EQ(t, std::string("[errorCode=2] ") + std::strerror(2));
    EXPECT_EQ(t.find("no description"), std::string::npos);
}

TEST(ErrorCodeText, UnknownAndNegativeCodes)
{
    struct Case {
        int code;
        const char* expected;
    } const cases[] = {
        {100000, "[errorCode=100000]  no description"},
        {-5, "[errorCode=-5]  no description"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(errorCodeText(c.code)), c.expected) << c.code;
}

TEST(ThrowOSError, MessageIsOperationColonAndCodeText)
{
    try {
        throwOSError("Close file", 9);
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Close file: [errorCode=9] ") + std::strerror(9));
    }
}

TEST(Exceptions, FixedTextsAndHierarchy)
{
    struct Case {
        const char* expected;
        std::function<void()> raise;
    } const cases[] = {
        {"CStringUtf8: ANSI encoding error.", [] { throw EAnsiEncodingException(); }},
        {"CStringUtf8: UTF-8 encoding error.", [] { throw EUtf8EncodingException(); }},
        {"CStringUtf8: Internal encoding error.", [] { throw EInternalEncodingException(); }},
        {"CStringUtf8: UCS-2 encoding error.", [] { throw EUcs2EncodingException(); }},
        {"CStringUtf8: UCS-4 encoding error.", [] { throw EUcs4EncodingException(); }},
        {"Access to Null Xml Node", [] { throw xml::EXmlNullNode(); }},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            FAIL() << c.expected;
        } catch (const EException& e) {
            EXPECT_STREQ(e.what(), c.expected);
            EXPECT_EQ(e.message(), c.expected);
        }
    }
    EXPECT_THROW(throw EInvalidArgument("x"), ELogicError);
    EXPECT_THROW(throw net::ENetException("x"), EOSError);
    EXPECT_THROW(throw xml::EElementNotFound("x"), xml::EXmlException);
}

TEST(ExceptionReport, FormsByKindOfException)
{
    auto reportOf = [](const std::function<void()>& raise) {
        try {
            raise();
        } catch (...) {
            return text(currentExceptionReport("Thread main:"));
        }
        return std::string();
    };
    EXPECT_EQ(reportOf([] { throw xml::EXmlNullNode(); }),
              "Thread main: Exception N3qal4base3xml12EXmlNullNodeE caught. Message: Access to Null Xml Node");
    EXPECT_EQ(reportOf([] { throw EOSError("open"); }),
              "Thread main: Exception N3qal4base8EOSErrorE caught. Message: open");
    EXPECT_EQ(reportOf([] { throw std::runtime_error("boom"); }),
              "Thread main: Exception St13runtime_error caught. Message: boom");
    EXPECT_TRUE(endsWith(reportOf([] { throw 42; }), " Unknown exception caught."));
    // A foreign exception text with invalid UTF-8 still gives a valid record.
    const std::string bad = reportOf([] { throw std::runtime_error("a\xff" "b"); });
    EXPECT_TRUE(endsWith(bad, "Message: a?b"));
}

TEST(Mutex, RecursiveLockTwiceFromOneThread)
{
    pthread_mutex_t mutex;
    initRecursiveMutex(mutex);
    {
        CMutexLock outer(mutex);
        CMutexLock inner(mutex);
        EXPECT_EQ(lockedCopy(mutex, 7), 7);
    }
    // Each guard released one level: the mutex is free again for another thread.
    int tryResult = -1;
    std::thread([&] {
        tryResult = pthread_mutex_trylock(&mutex);
        if (tryResult == 0)
            pthread_mutex_unlock(&mutex);
    }).join();
    EXPECT_EQ(tryResult, 0);
    destroyMutex(mutex);
}

TEST(Mutex, UnlockOfAMutexNotHeldThrows)
{
    pthread_mutex_t mutex;
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ERRORCHECK);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
    try {
        {
            CMutexLock lock(mutex);
            pthread_mutex_unlock(&mutex); // break the guard's invariant on purpose
        }
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("unlock mutex: [errorCode=", 0), 0u);
    }
    pthread_mutex_destroy(&mutex);
}
