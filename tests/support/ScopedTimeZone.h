#pragma once

// Pins the process's local time zone (TZ) for the life of the object and puts
// the previous setting back afterwards. Used to show that a result does not
// depend on the zone the tests happen to run in.

#include <cstdlib>
#include <ctime>
#include <string>

namespace testsupport {

class CScopedTimeZone
{
public:
    explicit CScopedTimeZone(const char* zone)
    {
        if (const char* previous = std::getenv("TZ")) {
            m_hadPrevious = true;
            m_previous = previous;
        }
        set(zone);
    }

    ~CScopedTimeZone()
    {
        if (m_hadPrevious)
            setenv("TZ", m_previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    CScopedTimeZone(const CScopedTimeZone&) = delete;
    CScopedTimeZone& operator=(const CScopedTimeZone&) = delete;

    static void set(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};

} // namespace testsupport
