#pragma once

// Where skin code gets its files: by a path relative to the skin folder,
// never by opening files itself. CResFSDataProvider serves the files of one
// root folder; CResFSDataProviderWithNLS first tries the file's language
// variant (button.ru.png beside button.png) for the default bundle's
// language at the moment of the call. Missing files give -1, false or an
// empty size; nothing throws. GUI thread only.

#include "base/strings/StringUtf8.h"

namespace Vivor::scl {
class CImage;
struct CSize;
} // namespace Vivor::scl

namespace Vivor::gui {

class IResDataProvider
{
public:
    virtual ~IResDataProvider() = default;

    virtual void setRootPath(const qal::base::CStringUtf8& path) = 0;
    virtual qal::base::CStringUtf8 rootPath() const = 0;
    virtual qal::base::CStringUtf8 fullPath(const qal::base::CStringUtf8& relative) const = 0;
    // The size in bytes; -1 for a missing or empty file.
    virtual int fileSize(const qal::base::CStringUtf8& relative) const = 0;
    // Reads the whole file into the buffer, which the caller sized with
    // fileSize; true when the file opened and all its bytes were read.
    virtual bool readFile(const qal::base::CStringUtf8& relative, char* buffer) const = 0;
    virtual bool loadImage(const qal::base::CStringUtf8& relative, scl::CImage& image) const = 0;
    // The image file's size in device pixels; 0 by 0 and false when there is
    // no such file or it has no area.
    virtual bool imageSize(const qal::base::CStringUtf8& relative, scl::CSize& size) const = 0;
};

class CResFSDataProvider : public IResDataProvider
{
public:
    void setRootPath(const qal::base::CStringUtf8& path) override;
    qal::base::CStringUtf8 rootPath() const override;
    qal::base::CStringUtf8 fullPath(const qal::base::CStringUtf8& relative) const override;
    int fileSize(const qal::base::CStringUtf8& relative) const override;
    bool readFile(const qal::base::CStringUtf8& relative, char* buffer) const override;
    bool loadImage(const qal::base::CStringUtf8& relative, scl::CImage& image) const override;
    bool imageSize(const qal::base::CStringUtf8& relative, scl::CSize& size) const override;

private:
    qal::base::CStringUtf8 m_rootPath;
};

class CResFSDataProviderWithNLS : public CResFSDataProvider
{
public:
    int fileSize(const qal::base::CStringUtf8& relative) const override;
    bool readFile(const qal::base::CStringUtf8& relative, char* buffer) const override;
    bool loadImage(const qal::base::CStringUtf8& relative, scl::CImage& image) const override;
    bool imageSize(const qal::base::CStringUtf8& relative, scl::CSize& size) const override;
};

} // namespace Vivor::gui
