#include "base/logging/BufferAppender.h"

namespace qal::base::logging {

CBufferAppender::CBufferAppender(const CStringUtf8& name, std::int32_t level, const CStringUtf8& baseFolder)
    : IAppender(name, level, baseFolder), m_text(static_cast<std::size_t>(256))
{
    initRecursiveMutex(m_mutex);
}

CBufferAppender::~CBufferAppender()
{
    destroyMutex(m_mutex);
}

void CBufferAppender::write(const char* text, std::uint64_t length)
{
    CMutexLock lock(m_mutex);
    if (length + m_text.size() > kMaxBytes)
        m_text = m_text.right(kKeptChars);
    m_text.append(CStringUtf8(text));
}

bool CBufferAppender::isEmpty()
{
    CMutexLock lock(m_mutex);
    return m_text.empty();
}

CStringUtf8 CBufferAppender::text()
{
    CMutexLock lock(m_mutex);
    return m_text;
}

void CBufferAppender::clear()
{
    CMutexLock lock(m_mutex);
    m_text.clear();
}

} // namespace qal::base::logging
