#include "core/platform/InstallCommand.h"
#include "config/common/QtText.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace Vivor::cc {

using qal::base::CStringUtf8;

namespace {



QString quoted(const QString& path)
{
    return toQString(quoteShellPath(fromQString(path)));
}

} // namespace

CStringUtf8 quoteShellPath(const CStringUtf8& path)
{
    std::string word = "'";
    if (path.c_str()[0] == '-')
        word += "./";
    for (const char* c = path.c_str(); *c != '\0'; ++c) {
        if (*c == '\'')
            word += "'\\''";
        else
            word += *c;
    }
    word += '\'';
    return CStringUtf8(word.data(), word.size());
}

CStringUtf8 buildInstallCommand(const CStringUtf8& source, const CStringUtf8& destination, bool isArchive)
{
    const QString sourcePath = toQString(source);
    const QString destinationPath = toQString(destination);
    QStringList steps;
    if (isArchive) {
        QString folder = destinationPath;
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        folder += QFileInfo(sourcePath).completeBaseName() + QStringLiteral("/Contents");
        if (QFileInfo(folder).isDir())
            steps << QStringLiteral("rm -f -R ") + quoted(folder);
        steps << QStringLiteral("unzip -o ") + quoted(sourcePath) + QStringLiteral(" -d ") + quoted(destinationPath);
    } else {
        steps << QStringLiteral("cp -f -p ") + quoted(sourcePath) + QLatin1Char(' ') + quoted(destinationPath);
    }
    steps << QStringLiteral("rm -f -v ") + quoted(sourcePath);
    return fromQString(steps.join(QStringLiteral(" && ")));
}

} // namespace Vivor::cc
