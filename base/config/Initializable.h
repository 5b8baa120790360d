#pragma once

// A named service of the library that is brought up at application start and
// taken down at its end by CInitializationManager.

#include "base/strings/StringUtf8.h"

namespace qal::base::config {

class IInitializable
{
public:
    explicit IInitializable(const CStringUtf8& name) : m_name(name) {}
    virtual ~IInitializable() = default;

    IInitializable(const IInitializable&) = delete;
    IInitializable& operator=(const IInitializable&) = delete;

    // The name used in the start-up and shut-down log texts.
    const CStringUtf8& name() const noexcept { return m_name; }

    // Brings the service up; may throw.
    virtual void initialize() = 0;
    // Takes it down; may throw.
    virtual void shutdown() = 0;

private:
    CStringUtf8 m_name;
};

} // namespace qal::base::config
