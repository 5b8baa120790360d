#include "gui/resources/ResDataProvider.h"

#include "config/common/QtText.h"
#include "gui/skins/SkinPaths.h"
#include "scl/geometry/Size.h"
#include "scl/images/Image.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace Vivor::gui {

using qal::base::CStringUtf8;

void CResFSDataProvider::setRootPath(const CStringUtf8& path)
{
    m_rootPath = path;
}

CStringUtf8 CResFSDataProvider::rootPath() const
{
    return m_rootPath;
}

CStringUtf8 CResFSDataProvider::fullPath(const CStringUtf8& relative) const
{
    return joinPath(m_rootPath, relative);
}

int CResFSDataProvider::fileSize(const CStringUtf8& relative) const
{
    const QFileInfo file(toQString(fullPath(relative)));
    if (!file.isFile() || file.size() <= 0 || file.size() > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(file.size());
}

bool CResFSDataProvider::readFile(const CStringUtf8& relative, char* buffer) const
{
    QFile file(toQString(fullPath(relative)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    return file.read(buffer, size) == size;
}

bool CResFSDataProvider::loadImage(const CStringUtf8& relative, scl::CImage& image) const
{
    const CStringUtf8 path = fullPath(relative);
    if (!cachedFileExists(path))
        return false;
    return image.load(path, scl::CPosition());
}

bool CResFSDataProvider::imageSize(const CStringUtf8& relative, scl::CSize& size) const
{
    const CStringUtf8 path = fullPath(relative);
    if (cachedFileExists(path)) {
        size = scl::CImage::imageFileSize(path);
        if (size.width > 0 && size.height > 0)
            return true;
    }
    size = scl::CSize(0, 0);
    return false;
}

int CResFSDataProviderWithNLS::fileSize(const CStringUtf8& relative) const
{
    const int size = CResFSDataProvider::fileSize(nlsFileName(relative));
    return size != -1 ? size : CResFSDataProvider::fileSize(relative);
}

bool CResFSDataProviderWithNLS::readFile(const CStringUtf8& relative, char* buffer) const
{
    const CStringUtf8 variant = nlsFileName(relative);
    if (cachedFileExists(fullPath(variant)) && CResFSDataProvider::readFile(variant, buffer))
        return true;
    return CResFSDataProvider::readFile(relative, buffer);
}

bool CResFSDataProviderWithNLS::loadImage(const CStringUtf8& relative, scl::CImage& image) const
{
    const CStringUtf8 variant = nlsFileName(relative);
    if (CResFSDataProvider::loadImage(variant, image))
        return true;
    return variant != relative && CResFSDataProvider::loadImage(relative, image);
}

bool CResFSDataProviderWithNLS::imageSize(const CStringUtf8& relative, scl::CSize& size) const
{
    const CStringUtf8 variant = nlsFileName(relative);
    if (CResFSDataProvider::imageSize(variant, size))
        return true;
    return variant != relative && CResFSDataProvider::imageSize(relative, size);
}

} // namespace Vivor::gui
