#include "base/logging/Logger.h"

#include "base/logging/LoggingItem.h"
#include "base/logging/LoggingManager.h"

namespace qal::base::logging {

CLogger::CLogger(const CStringUtf8& name) : CLogger(name, CLoggingManager::instance()) {}

CLogger::CLogger(const CStringUtf8& name, CLoggingManager& manager)
    : m_name(name), m_threshold(kLogInfo), m_manager(&manager)
{
    manager.registerLogger(this);
}

CLogger::~CLogger()
{
    if (CLoggingManager* manager = m_manager.load())
        manager->unregisterLogger(this);
}

void CLogger::write(std::int32_t level, const char* message)
{
    auto item = std::make_shared<CLoggingItem>(*this, level, message);
    if (item->text() == nullptr)
        return;
    if (CLoggingManager* manager = m_manager.load())
        manager->enqueue(item);
}

} // namespace qal::base::logging
