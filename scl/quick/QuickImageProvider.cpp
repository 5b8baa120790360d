#include "scl/quick/QuickImageProvider.h"

#include "scl/window/IWindow.h"

#include <QQmlEngine>

#include <typeinfo>

namespace Vivor::scl {

QtQuickImageProvider::QtQuickImageProvider(IWindow* window, QQmlEngine* engine)
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap), m_window(window), m_engine(engine),
      m_name(nameFromTypeName(typeid(*window).name()))
{
}

QString QtQuickImageProvider::nameFromTypeName(const char* typeName)
{
    QString name = QString::fromUtf8(typeName);
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('_')) + 1);
    QString kept;
    for (const QChar c : name) {
        const QChar::Category category = c.category();
        if (category == QChar::Number_DecimalDigit || category == QChar::Letter_Uppercase
            || category == QChar::Letter_Lowercase)
            kept += c;
    }
    return kept;
}

QString QtQuickImageProvider::providerId() const
{
    return QStringLiteral("%1-%2").arg(m_name, QString::number(reinterpret_cast<quintptr>(m_window), 16).toUpper());
}

QtQuickImageProvider* QtQuickImageProvider::install(IWindow* window, QQmlEngine* engine)
{
    auto* provider = new QtQuickImageProvider(window, engine);
    const QString id = provider->providerId();
    if (auto* existing = static_cast<QtQuickImageProvider*>(engine->imageProvider(id))) {
        delete provider;
        return existing;
    }
    engine->addImageProvider(id, provider);
    return provider;
}

void QtQuickImageProvider::uninstall(QtQuickImageProvider*& provider)
{
    if (provider == nullptr)
        return;
    provider->m_engine->removeImageProvider(provider->providerId());
    provider = nullptr;
}

void QtQuickImageProvider::setImage(const QByteArray& key, const CImage& image)
{
    const auto found = m_images.find(key);
    if (found != m_images.end()) {
        if (image.isNull())
            m_images.erase(found);
        else
            found.value() = image;
        return;
    }
    if (!image.isNull())
        m_images.insert(key, image);
}

QPixmap QtQuickImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& /*requestedSize*/)
{
    const auto found = m_images.find(id.toUtf8());
    if (found == m_images.end())
        return QPixmap();
    const QPixmap pixmap = found.value().pixmap();
    m_images.erase(found);
    if (size != nullptr && !pixmap.isNull())
        *size = pixmap.size();
    return pixmap;
}

} // namespace Vivor::scl
