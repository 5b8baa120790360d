#include "core/update/UnpackArchive.h"

#include "config/common/QtText.h"
#include "core/update/Archive.h"
#include "core/update/ArchiveException.h"
#include "core/update/UpdateFileList.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace Vivor::cc {

using qal::base::CStringUtf8;


std::vector<CStringUtf8> unpackArchive(const CStringUtf8& archivePath, const CStringUtf8& suffix)
{
    QString folder = QFileInfo(toQString(archivePath)).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    std::vector<CStringUtf8> written;
    try {
        // Leaving this block, by the end or by a failure, closes the archive.
        CArchive archive(CArchive::kModeRead, archivePath);
        const std::int64_t count = archive.entryCount();
        for (std::int64_t index = 0; index < count; ++index) {
            const CStringUtf8 name = archive.entryName(index);
            const QString entry = toQString(name);
            if (name.empty() || !isPathInsideFolder(name))
                throw CArchiveException(
                    fromQString(QStringLiteral("The entry \"%1\" would leave the archive's folder").arg(entry)),
                    archivePath);
            if (archive.isSymbolicLink(index))
                throw CArchiveException(fromQString(QStringLiteral("The entry \"%1\" is a symbolic link").arg(entry)),
                                        archivePath);
            const CStringUtf8 target = fromQString(folder + entry + toQString(suffix));
            archive.extract(index, target);
            written.push_back(target);
        }
    } catch (const CArchiveException& error) {
        qDebug().noquote() << QStringLiteral("Error unpacking ") + toQString(archivePath) + QStringLiteral(": ")
                                  + QString::fromUtf8(error.what());
        written.clear();
        return written;
    }
    QFile::remove(toQString(archivePath));
    return written;
}

} // namespace Vivor::cc
