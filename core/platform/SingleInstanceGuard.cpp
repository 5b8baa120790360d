#include "core/platform/SingleInstanceGuard.h"

#include "base/logging/Logger.h"
#include "config/common/QtText.h"
#include "core/platform/InstanceActivationServer.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.SingleInstance");



// The identifier without its last dot-separated component, then "." and name.
CStringUtf8 siblingIdentifier(const CStringUtf8& identifier, const char* name)
{
    const QString text = toQString(identifier);
    const int lastDot = text.lastIndexOf(QLatin1Char('.'));
    return fromQString((lastDot < 0 ? QString() : text.left(lastDot)) + QLatin1Char('.') + QString::fromUtf8(name));
}

void logInfo(const QString& message)
{
    QAL_LOG_INFO(s_logger, message.toUtf8().constData());
}

} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(CStringUtf8 ownIdentifier)
    : m_ownIdentifier(std::move(ownIdentifier))
{
}

CSingleInstanceGuard::~CSingleInstanceGuard()
{
    giveUpOwnLock();
    m_otherProcessId = -1;
}

CSingleInstanceGuard& CSingleInstanceGuard::instance()
{
    static CSingleInstanceGuard guard;
    return guard;
}

CStringUtf8 CSingleInstanceGuard::companionIdentifier(const CStringUtf8& ownIdentifier)
{
    return siblingIdentifier(ownIdentifier, "KestravClubs");
}

CStringUtf8 CSingleInstanceGuard::loaderIdentifier(const CStringUtf8& companionIdentifier)
{
    return siblingIdentifier(companionIdentifier, "Loader");
}

QString CSingleInstanceGuard::lockFilePath(const QString& runtimeFolder, const CStringUtf8& identifier)
{
    return runtimeFolder + QLatin1Char('/') + toQString(identifier) + QStringLiteral(".lock");
}

QString CSingleInstanceGuard::socketPath(const QString& runtimeFolder, const CStringUtf8& identifier)
{
    return runtimeFolder + QLatin1Char('/') + toQString(identifier) + QStringLiteral(".instance");
}

void CSingleInstanceGuard::check()
{
    m_otherInstanceRunning = false;
    m_otherProcessId = -1;
    m_otherSocketPath.clear();

    const QString runtimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtimeFolder.isEmpty()) {
        QAL_LOG_WARN(s_logger, "No runtime folder: the test for another running copy is skipped.");
        return;
    }

    const CStringUtf8 companion = companionIdentifier(m_ownIdentifier);
    const QStringList arguments = QCoreApplication::arguments();
    const bool fromLoader = arguments.size() >= 2 && arguments.at(1) == QLatin1String(kFromLoaderArgument);
    const bool found = !takeOwnLock(runtimeFolder) || testOther(runtimeFolder, companion)
                       || (!fromLoader && testOther(runtimeFolder, loaderIdentifier(companion)));
    if (found)
        giveUpOwnLock();
}

void CSingleInstanceGuard::activateOtherInstance()
{
    if (!m_otherInstanceRunning)
        return;
    logInfo(QStringLiteral("Asking the running copy (process %1) to come to the front.").arg(m_otherProcessId));
    CInstanceActivationServer::requestActivation(m_otherSocketPath);
}

bool CSingleInstanceGuard::isHeldByOther(QLockFile& lock, const QString& runtimeFolder, const CStringUtf8& identifier)
{
    if (lock.error() != QLockFile::LockFailedError) {
        QAL_LOG_WARN(s_logger,
                     ("Cannot test the lock file " + lockFilePath(runtimeFolder, identifier)).toUtf8().constData());
        return false;
    }
    qint64 processId = -1;
    QString host;
    QString name;
    // The holder may have ended since.
    if (!lock.getLockInfo(&processId, &host, &name))
        return false;
    if (processId == QCoreApplication::applicationPid())
        return false;
    m_otherInstanceRunning = true;
    m_otherProcessId = static_cast<std::int32_t>(processId);
    m_otherSocketPath = socketPath(runtimeFolder, identifier);
    logInfo(QStringLiteral("%1 runs already as process %2.").arg(toQString(identifier)).arg(processId));
    return true;
}

bool CSingleInstanceGuard::takeOwnLock(const QString& runtimeFolder)
{
    if (m_ownLock != nullptr)
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath(runtimeFolder, m_ownIdentifier));
    // A lock is stale only when its process has gone, however old it is.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return !isHeldByOther(*lock, runtimeFolder, m_ownIdentifier);
    m_ownLock = std::move(lock);
    auto* server = new CInstanceActivationServer(QCoreApplication::instance());
    m_activationServer = server;
    server->listen(socketPath(runtimeFolder, m_ownIdentifier));
    return true;
}

bool CSingleInstanceGuard::testOther(const QString& runtimeFolder, const CStringUtf8& identifier)
{
    QLockFile lock(lockFilePath(runtimeFolder, identifier));
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        lock.unlock();
        return false;
    }
    return isHeldByOther(lock, runtimeFolder, identifier);
}

void CSingleInstanceGuard::giveUpOwnLock()
{
    delete m_activationServer.data();
    m_ownLock.reset();
}

} // namespace Vivor::cc
