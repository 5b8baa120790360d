#include "base/config/InitializationManager.h"

#include "base/config/Initializable.h"
#include "base/errors/Exception.h"
#include "base/errors/ExceptionReport.h"
#include "base/logging/Logger.h"

namespace qal::base::config {

namespace {

logging::CLogger s_logger("Qal.Config");

} // namespace

CInitializationManager::~CInitializationManager()
{
    for (CEntry& entry : m_entries) {
        if (entry.owned)
            delete entry.initializer;
    }
}

void CInitializationManager::add(IInitializable* initializer, bool owned)
{
    m_entries.push_back(CEntry{initializer, owned, false});
}

void CInitializationManager::initializeAll()
{
    if (m_initialized || m_shutDown || m_failed)
        throw EConfigException("Subsystem cannot be initialized (already initialized or shuted down)");

    QAL_LOG_INFO(s_logger, "Initialization of libraries started");
    for (CEntry& entry : m_entries) {
        if (entry.initializer == nullptr)
            continue;
        const CStringUtf8& name = entry.initializer->name();
        QAL_LOG_INFO(s_logger, concatenate("Initializing: ", name));
        try {
            entry.initializer->initialize();
        } catch (...) {
            // The entries already done stay done, but the manager is neither
            // initialised nor able to start again.
            m_failed = true;
            QAL_LOG_FATAL(s_logger, currentExceptionReport(concatenate("Failed initialization of ", name)));
            throw;
        }
        QAL_LOG_INFO(s_logger, concatenate("Initialized: ", name));
        entry.done = true;
    }
    m_initialized = true;
    QAL_LOG_INFO(s_logger, "All libraries have been initialized");
}

void CInitializationManager::shutdownAll()
{
    if (!m_initialized)
        throw EConfigException("Subsystem cannot be shuted down (not initialized)");
    if (m_shutDown)
        return;

    QAL_LOG_INFO(s_logger, "Shuting down of libraries started");
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->initializer == nullptr || !it->done)
            continue;
        const CStringUtf8& name = it->initializer->name();
        QAL_LOG_INFO(s_logger, concatenate("Shuting down: ", name));
        try {
            it->initializer->shutdown();
            QAL_LOG_INFO(s_logger, concatenate("Shut down: ", name));
        } catch (...) {
            QAL_LOG_ERROR(s_logger, currentExceptionReport(concatenate("Failed shut down of ", name)));
        }
    }
    QAL_LOG_INFO(s_logger, "All libraries have been shut down");

    for (CEntry& entry : m_entries) {
        if (entry.owned) {
            delete entry.initializer;
            entry.initializer = nullptr;
        }
    }
    m_shutDown = true;
}

} // namespace qal::base::config
