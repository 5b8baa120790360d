#pragma once

// Installs a FakeTimeSource for the life of the object, so that code reading
// currentTimeString()/currentDateTime() sees a clock the test moves by hand.
// The system clock is back when the object goes.

#include "support/FakeTimeSource.h"

#include <memory>

namespace testsupport {

class CScopedTimeSource
{
public:
    explicit CScopedTimeSource(const qal::base::CStringUtf8& startTime)
    {
        auto source = std::make_unique<FakeTimeSource>(startTime);
        m_source = source.get();
        qal::base::setTimeSource(std::move(source));
    }

    ~CScopedTimeSource() { qal::base::setTimeSource(nullptr); }

    CScopedTimeSource(const CScopedTimeSource&) = delete;
    CScopedTimeSource& operator=(const CScopedTimeSource&) = delete;

    FakeTimeSource& source() { return *m_source; }
    void advance(double seconds) { m_source->advance(seconds); }

private:
    FakeTimeSource* m_source = nullptr;
};

} // namespace testsupport
