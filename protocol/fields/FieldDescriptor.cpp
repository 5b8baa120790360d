#include "protocol/fields/FieldDescriptor.h"

namespace Vivor {

CFieldDescriptor::CFieldDescriptor(const char* name, const char* comment, std::uint32_t version,
                                   bool beforeVersion) noexcept
    : m_name(name), m_comment(comment ? comment : ""), m_version(version), m_beforeVersion(beforeVersion)
{
}

CFieldDescriptor::~CFieldDescriptor() = default;

} // namespace Vivor
