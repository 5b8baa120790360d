#pragma once

// Hands a quick control's images to its QML items. Each control has a
// provider of its own, registered with the QML engine under an id made of
// the control's class and address; the control stores an image under a key
// and points an image item's "source" at "image://<id>/<key>". Each stored
// image is handed out once: the control stores it again before every change
// of "source". GUI thread only.

#include "scl/images/Image.h"

#include <QByteArray>
#include <QHash>
#include <QQuickImageProvider>
#include <QString>

class QQmlEngine;

namespace Vivor::scl {

class IWindow;

class QtQuickImageProvider : public QQuickImageProvider
{
public:
    // A provider for the window, added to the engine under its id; when the
    // engine has one under that id already, that one is returned instead.
    // The engine owns the provider.
    static QtQuickImageProvider* install(IWindow* window, QQmlEngine* engine);
    // Removes the provider from its engine (which deletes it) and clears the
    // handle; nothing for no handle.
    static void uninstall(QtQuickImageProvider*& provider);

    // "<name>-<address in upper-case hexadecimal>".
    QString providerId() const;
    // The name made of a run-time type name: everything up to the last ':'
    // and then up to the last '_' cut off, and only letters and digits kept.
    static QString nameFromTypeName(const char* typeName);

    // Stores, replaces or (a null image) removes the image under the key.
    void setImage(const QByteArray& key, const CImage& image);
    bool hasImage(const QByteArray& key) const { return m_images.contains(key); }

    // The pixmap stored under the id, which is then forgotten; a null pixmap
    // for a key not stored. The requested size is not used.
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QtQuickImageProvider(IWindow* window, QQmlEngine* engine);

    IWindow* m_window;
    QQmlEngine* m_engine;
    QString m_name;
    QHash<QByteArray, CImage> m_images;
};

} // namespace Vivor::scl
