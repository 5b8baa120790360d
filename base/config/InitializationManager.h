#pragma once

// The ordered list of library initialisers: initializeAll runs them in list
// order, shutdownAll takes them down in reverse order; every step is logged
// through the logger "Qal.Config".

#include <vector>

namespace qal::base::config {

class IInitializable;

class CInitializationManager
{
public:
    CInitializationManager() = default;
    // Deletes every owned initialiser still in the list.
    ~CInitializationManager();

    CInitializationManager(const CInitializationManager&) = delete;
    CInitializationManager& operator=(const CInitializationManager&) = delete;

    // Appends an initialiser; an owned one is deleted by the manager.
    void add(IInitializable* initializer, bool owned);

    // Initialises every entry in list order. Throws EConfigException when the
    // manager is already initialised or shut down, or a start-up failed before;
    // an initialiser's exception is logged at fatal level and propagates,
    // leaving the manager unusable.
    void initializeAll();

    // Shuts the initialised entries down in reverse order, logging and skipping
    // failures, then deletes the owned initialisers. Throws EConfigException when
    // the manager was never initialised; a second call does nothing.
    void shutdownAll();

    bool isInitialized() const noexcept { return m_initialized; }
    bool isShutDown() const noexcept { return m_shutDown; }

private:
    struct CEntry
    {
        IInitializable* initializer = nullptr;
        bool owned = false;
        bool done = false; // initialize() has succeeded
    };

    bool m_shutDown = false;
    bool m_initialized = false;
    bool m_failed = false; // an initialiser failed: neither operation is possible any more
    std::vector<CEntry> m_entries;
};

} // namespace qal::base::config
