#pragma once

// The single-instance test at start-up. Each of the maker's programs holds a
// lock file of its own in the user's runtime folder ($XDG_RUNTIME_DIR) while
// it runs, and listens on a local socket beside it through which a later start
// asks it to come to the front. The test looks for a running copy of this
// client, of the companion client and (unless the loader started this client)
// of the loader.

#include "base/strings/StringUtf8.h"
#include "core/platform/ProgramIdentity.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QLockFile;

namespace Vivor::cc {

class CInstanceActivationServer;

class CSingleInstanceGuard
{
public:
    // The first argument with which the loader starts the client.
    static constexpr const char* kFromLoaderArgument = "from-loader";

    explicit CSingleInstanceGuard(qal::base::CStringUtf8 ownIdentifier = kProgramIdentifier);
    ~CSingleInstanceGuard();

    CSingleInstanceGuard(const CSingleInstanceGuard&) = delete;
    CSingleInstanceGuard& operator=(const CSingleInstanceGuard&) = delete;

    // The guard of the process, for the program's own identifier.
    static CSingleInstanceGuard& instance();

    // The test, in this order: this client (taking its lock when no other
    // copy holds it), the companion client, then the loader unless the
    // process's first argument is "from-loader". The first hit ends the test;
    // this copy then gives its own lock up again. A lock held by this process
    // does not count. Needs the Qt application object.
    void check();

    bool isOtherInstanceRunning() const { return m_otherInstanceRunning; }
    // The process id of the copy the last test found; -1 when none.
    std::int32_t otherProcessId() const { return m_otherProcessId; }

    // Asks the copy the last test found to bring its windows to the front.
    void activateOtherInstance();

    // Nothing to give up early on this platform: the lock is held until the
    // guard goes.
    void release() {}

    // The companion client's identifier: the own one without its last
    // dot-separated component, then ".KestravClubs".
    static qal::base::CStringUtf8 companionIdentifier(const qal::base::CStringUtf8& ownIdentifier);
    // The loader's identifier: the companion's without its last component,
    // then ".Loader".
    static qal::base::CStringUtf8 loaderIdentifier(const qal::base::CStringUtf8& companionIdentifier);

    // The lock file and the socket of a program in the runtime folder.
    static QString lockFilePath(const QString& runtimeFolder, const qal::base::CStringUtf8& identifier);
    static QString socketPath(const QString& runtimeFolder, const qal::base::CStringUtf8& identifier);

private:
    // Whether a process other than this one holds the program's lock; if so
    // its id is recorded.
    bool isHeldByOther(QLockFile& lock, const QString& runtimeFolder, const qal::base::CStringUtf8& identifier);
    bool takeOwnLock(const QString& runtimeFolder);
    bool testOther(const QString& runtimeFolder, const qal::base::CStringUtf8& identifier);
    void giveUpOwnLock();

    qal::base::CStringUtf8 m_ownIdentifier;
    bool m_otherInstanceRunning = false;
    std::int32_t m_otherProcessId = -1;
    QString m_otherSocketPath;
    std::unique_ptr<QLockFile> m_ownLock;
    // A child of the Qt application, so that it goes with it.
    QPointer<CInstanceActivationServer> m_activationServer;
};

} // namespace Vivor::cc
