#include "core/platform/RelaunchScript.h"

#include "base/logging/Logger.h"
#include "core/platform/InstallCommand.h"
#include "core/platform/ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {

qal::base::logging::CLogger s_logger("CC.Relaunch");

constexpr char kShell[] = "/bin/sh";
constexpr char kScriptName[] = "relaunch.sh";

QString quoted(const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    const CStringUtf8 word = quoteShellPath(CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUtf8(word.c_str(), static_cast<int>(word.size()));
}

void logError(const QString& message)
{
    QAL_LOG_ERROR(s_logger, message.toUtf8().constData());
}

QString relaunchScriptText(const std::vector<CStringUtf8>& commands, const QString& programPath, qint64 processId,
                           const QString& scriptFolder)
{
    QStringList chain;
    for (const CStringUtf8& command : commands)
        chain << QString::fromUtf8(command.c_str(), static_cast<int>(command.size()));
    chain << QStringLiteral("exec ") + quoted(programPath) + QLatin1Char(' ') + QLatin1String(kRelaunchArgument);

    QString script;
    script += QStringLiteral("#!/bin/sh\n");
    // The shell has the script open already; the folder is not needed again.
    script += QStringLiteral("rm -f -R ") + quoted(scriptFolder) + QLatin1Char('\n');
    // Files of the program are replaced only once it has ended.
    script += QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done\n").arg(processId);
    script += chain.join(QStringLiteral(" && ")) + QLatin1Char('\n');
    return script;
}

} // namespace

bool startRelaunchScript(const std::vector<CStringUtf8>& commands, const QString& programPath, qint64 processId,
                         qint64* scriptProcessId)
{
    // Made with mode 0700, and kept: the script outlives the program.
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + QLatin1String(kInstallName)
                         + QStringLiteral("-relaunch-XXXXXX"));
    if (!folder.isValid()) {
        logError(QStringLiteral("Cannot make a folder for the relaunch script: ") + folder.errorString());
        return false;
    }
    folder.setAutoRemove(false);

    const QString scriptPath = folder.filePath(QLatin1String(kScriptName));
    QFile script(scriptPath);
    const QByteArray text = relaunchScriptText(commands, programPath, processId, folder.path()).toUtf8();
    if (!script.open(QIODevice::WriteOnly) || script.write(text) != text.size() || !script.flush()) {
        logError(QStringLiteral("Cannot write the relaunch script ") + scriptPath + QStringLiteral(": ")
                 + script.errorString());
        script.close();
        QDir(folder.path()).removeRecursively();
        return false;
    }
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    if (!QProcess::startDetached(QLatin1String(kShell), {scriptPath}, QString(), scriptProcessId)) {
        logError(QStringLiteral("Cannot start the relaunch script ") + scriptPath);
        QDir(folder.path()).removeRecursively();
        return false;
    }
    QAL_LOG_INFO(s_logger, ("The relaunch script " + scriptPath + " waits for this program to end.").toUtf8().constData());
    return true;
}

bool relaunchWithCommands(const std::vector<CStringUtf8>& commands)
{
    return startRelaunchScript(commands, QCoreApplication::applicationFilePath(), QCoreApplication::applicationPid());
}

} // namespace Vivor::cc
