#pragma once

// The fixed description of one message field: its name, a comment, its
// protocol-version bound with its direction, and the kind of holder that
// carries its value in a message. Descriptors hold no message data; every
// message built from a definition asks each descriptor for a fresh holder.

#include "protocol/fields/Holder.h"

#include <cstdint>
#include <memory>

namespace Vivor {

class CMessageFactory;

class CFieldDescriptor
{
public:
    // name and comment are static texts that the descriptor does not own.
    // beforeVersion false: the field exists from protocol version `version` on
    // (0: always); true: the field exists only below `version`.
    CFieldDescriptor(const char* name, const char* comment, std::uint32_t version, bool beforeVersion) noexcept;
    virtual ~CFieldDescriptor();

    CFieldDescriptor(const CFieldDescriptor&) = delete;
    CFieldDescriptor& operator=(const CFieldDescriptor&) = delete;

    const char* name() const noexcept { return m_name; }
    const char* comment() const noexcept { return m_comment; }
    std::uint32_t version() const noexcept { return m_version; }
    bool isBeforeVersion() const noexcept { return m_beforeVersion; }

    // The kind's fixed type name, the same for every descriptor of one class.
    virtual const char* typeName() const = 0;

    // A new, unset holder with the field's version bound and starting value.
    // The factory is the one that builds the message; a nested-message holder
    // creates what it reads through it.
    virtual std::unique_ptr<CHolder> createHolder(const CMessageFactory& factory) const = 0;

private:
    const char* m_name;
    const char* m_comment;
    std::uint32_t m_version;
    bool m_beforeVersion;
};

} // namespace Vivor
