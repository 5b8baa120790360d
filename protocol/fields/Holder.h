#pragma once

// The holder of one field's value in one message. Every holder knows the
// version bound of its field and decides by itself whether the field takes
// part in a write, read or size for a protocol version.

#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <memory>

namespace Vivor {

class CHolder : public ISerializable
{
public:
    ~CHolder() override;

    // True once a value has been assigned for sending or the field has gone
    // through a read (also when the field was absent at the read's version).
    virtual bool isSet() const { return m_isSet; }
    // True for a retired field: it exists only below its version bound.
    bool isBeforeVersion() const noexcept { return m_beforeVersion; }
    std::uint32_t version() const noexcept { return m_version; }
    // True when the value is the zero value of its kind (not the field's default).
    virtual bool isDefault() const = 0;

    // A holder of the same kind with the same value, element marks and set flag;
    // the copy of a message is made of these.
    virtual std::unique_ptr<CHolder> clone() const = 0;

    // The field takes part at this protocol version: from the bound on, or, for
    // a retired field, only below it.
    bool isPresentFor(std::uint32_t protocolVersion) const noexcept
    {
        return m_beforeVersion ? protocolVersion < m_version : protocolVersion >= m_version;
    }

protected:
    CHolder(std::uint32_t version, bool beforeVersion) noexcept
        : m_version(version), m_beforeVersion(beforeVersion)
    {
    }
    CHolder(const CHolder&) = default;
    CHolder& operator=(const CHolder&) = delete;

    void markSet() noexcept { m_isSet = true; }

private:
    std::uint32_t m_version;
    bool m_beforeVersion;
    bool m_isSet = false;
};

} // namespace Vivor
