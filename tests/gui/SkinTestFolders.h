#pragma once

// Skins on disk for the skin tests: files written into a temporary folder,
// small skins with a description and a layout, the shipped content folder,
// the default bundle's language for the length of a scope, and the user
// settings kept in a temporary folder.

#include "base/strings/StringUtf8.h"
#include "config/common/QtText.h"
#include "game/text/StringBundle.h"
#include "gui/skins/SkinPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace skintest {

// The content folder the build's resources hold, with a "/" at its end.
inline qal::base::CStringUtf8 shippedContentFolder()
{
    return Vivor::fromQString(QDir::cleanPath(QStringLiteral(CLIENT_TESTS_DIR "/../resources/content")) +
                              QLatin1Char('/'));
}

// The whole text of a file (a skin's layout); empty when it cannot be read.
inline qal::base::CStringUtf8 fileText(const qal::base::CStringUtf8& path)
{
    QFile file(Vivor::toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return qal::base::CStringUtf8();
    const QByteArray bytes = file.readAll();
    return qal::base::CStringUtf8(bytes.constData(), bytes.constData() + bytes.size());
}

// A temporary folder to write skins into.
class CSkinFolder
{
public:
    CSkinFolder() { EXPECT_TRUE(m_dir.isValid()); }

    // The folder's path, without a trailing "/".
    qal::base::CStringUtf8 path() const { return Vivor::fromQString(m_dir.path()); }
    qal::base::CStringUtf8 path(const char* relative) const
    {
        return Vivor::fromQString(m_dir.filePath(QString::fromUtf8(relative)));
    }

    // Writes the bytes to the relative path, making its folders.
    void write(const char* relative, const std::string& bytes) const
    {
        const QString file = m_dir.filePath(QString::fromUtf8(relative));
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relative;
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void makeFolder(const char* relative) const { QDir().mkpath(m_dir.filePath(QString::fromUtf8(relative))); }

    // A PNG of one colour.
    void writePng(const char* relative, int width, int height, QRgb colour) const
    {
        const QString file = m_dir.filePath(QString::fromUtf8(relative));
        QDir().mkpath(QFileInfo(file).path());
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(file, "PNG")) << relative;
    }

    // A skin folder with a description of the title and a layout document.
    void writeSkin(const char* relative, const char* title,
                   const char* layout = "<skin><avatars/></skin>") const
    {
        const std::string folder(relative);
        write((folder + "/description.xml").c_str(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><skin><title value=\"") + title +
                  "\"/><setup src=\"res.xml\"/></skin>");
        if (layout != nullptr)
            write((folder + "/res.xml").c_str(), layout);
    }

private:
    QTemporaryDir m_dir;
};

// The default bundle's language for the scope; the existence caches are
// emptied at both ends so that answers of other tests do not leak in.
class CScopedLanguage
{
public:
    explicit CScopedLanguage(const char* code) : m_saved(Vivor::defaultStringBundle().languageCode())
    {
        Vivor::defaultStringBundle().setLanguageCode(code);
        Vivor::gui::clearExistenceCaches();
    }
    ~CScopedLanguage()
    {
        Vivor::defaultStringBundle().setLanguageCode(m_saved);
        Vivor::gui::clearExistenceCaches();
    }
    CScopedLanguage(const CScopedLanguage&) = delete;
    CScopedLanguage& operator=(const CScopedLanguage&) = delete;

private:
    qal::base::CStringUtf8 m_saved;
};

// The user settings in a temporary folder for the scope.
class CScopedUserSettings
{
public:
    CScopedUserSettings()
    {
        EXPECT_TRUE(m_dir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("Kestrav"));
        QCoreApplication::setApplicationName(QStringLiteral("Kestrav Skins Test"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    }

    // A value as the settings store holds it now.
    QString value(const char* key) const { return QSettings().value(QString::fromLatin1(key)).toString(); }
    void setValue(const char* key, const QString& text) const
    {
        QSettings settings;
        settings.setValue(QString::fromLatin1(key), text);
        settings.sync();
    }

private:
    QTemporaryDir m_dir;
};

} // namespace skintest
