#include "scl/quick/QtQuickControl.h"

#include "config/common/QtText.h"
#include "scl/control/IControl.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/QuickImageProvider.h"
#include "scl/text/LabelText.h"
#include "scl/window/IWindow.h"

#include <QDebug>
#include <QHash>
#include <QMetaEnum>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QUrl>

namespace Vivor::scl {

namespace {

constexpr char kModule[] = "SCL";
constexpr char kModuleFolder[] = "qrc:///private/Quick/Qml/";
// The Qt text flag that shows mnemonics when a text is elided.
constexpr int kElideFlags = 0x800;

QStringList& registeredNames()
{
    static QStringList s_names;
    return s_names;
}

QHash<QString, QQmlComponent*>& components()
{
    static QHash<QString, QQmlComponent*> s_components;
    return s_components;
}

} // namespace

QtQuickControl::QtQuickControl(IControl* owner) : m_owner(owner) {}

QtQuickControl::~QtQuickControl()
{
    QtQuickImageProvider::uninstall(m_imageProvider);
    delete m_item.data();
    delete m_context;
}

void QtQuickControl::forgetItem()
{
    if (QQuickItem* held = m_item.data()) {
        if (QQuickItem* drawnIn = held->parentItem())
            held->setParent(drawnIn);
        if (m_context != nullptr) {
            m_context->setContextProperty(QStringLiteral("sclControl"), nullptr);
            m_context->setParent(held);
            m_context = nullptr;
        }
    }
    m_item.clear();
}

QString QtQuickControl::shortClassName() const
{
    const QString name = QString::fromLatin1(metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QQmlComponent* QtQuickControl::itemComponent() const
{
    return components().value(shortClassName());
}

bool QtQuickControl::createItem(QObject* /*parent*/)
{
    delete m_item.data();
    QQmlEngine* engine = quickEngine();
    if (m_imageProvider == nullptr)
        m_imageProvider = QtQuickImageProvider::install(WIN(m_owner), engine);

    const QString name = shortClassName();
    if (!registeredNames().contains(name)) {
        const QByteArray typeName = name.toLatin1();
        const int type = qmlRegisterType(QUrl(QLatin1String(kModuleFolder) + name + QStringLiteral(".qml")), kModule,
                                         1, 0, typeName.constData());
        if (type < 0)
            qDebug().noquote() << QStringLiteral("Error registering Quick Control") << name;
        else
            registeredNames().append(name);
    }

    delete m_context;
    m_context = new QQmlContext(engine->rootContext());
    m_context->setContextProperty(QStringLiteral("sclControl"), this);
    return true;
}

bool QtQuickControl::createItemFromComponent(QObject* parent)
{
    const QString name = shortClassName();
    QQmlComponent* component = components().value(name);
    if (component == nullptr) {
        component = new QQmlComponent(quickEngine());
        component->setData(QStringLiteral("import SCL 1.0\n%1 {}").arg(name).toUtf8(), QUrl());
        components().insert(name, component);
    }
    if (component->status() != QQmlComponent::Ready) {
        qDebug().noquote() << name + QStringLiteral("::createItem failed: ") + component->errorString();
        components().remove(name);
        component->deleteLater();
        return false;
    }
    QObject* object = component->create(m_context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == nullptr) {
        delete object;
        return false;
    }
    m_item = item;
    item->setClip(true);
    if (auto* parentItem = qobject_cast<QQuickItem*>(parent))
        item->setParentItem(parentItem);
    else if (auto* window = qobject_cast<QQuickWindow*>(parent))
        item->setParentItem(window->contentItem());
    return true;
}

void QtQuickControl::setItemText(QObject* item, const qal::base::CStringUtf8& text, const CFont* font)
{
    if (item == nullptr)
        return;
    QString shown = toQString(text);
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    const bool hasLineFeed = shown.contains(QLatin1Char('\n'));
    if (!shown.isEmpty()) {
        if (hasLineFeed) {
            if (shown.endsWith(QLatin1Char('\n')))
                shown.chop(1);
            if (isRichText(shown))
                shown.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        }
        setEnumProperty(item, "wrapMode", "WrapMode", hasLineFeed ? "Wrap" : "NoWrap");
        if (font != nullptr && !hasLineFeed) {
            const int width = static_cast<int>(item->property("width").toReal());
            shown = toQString(elideText(fromQString(shown), *font, width, kElideFlags));
        }
    }
    item->setProperty("text", shown);
}

bool QtQuickControl::setEnumProperty(QObject* object, const char* property, const char* enumName, const char* key)
{
    if (object == nullptr)
        return false;
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfEnumerator(enumName);
    if (index < 0)
        return false;
    bool found = false;
    const int value = meta->enumerator(index).keyToValue(key, &found);
    if (!found)
        return false;
    object->setProperty(property, value);
    return true;
}

QQuickItem* QtQuickControl::backgroundItem(QObject* object) const
{
    if (m_item.isNull())
        return nullptr;
    QObject* source = object != nullptr ? object : m_item.data();
    const QVariant value = source->property("background");
    if (!value.isValid() || value.isNull())
        return nullptr;
    return qobject_cast<QQuickItem*>(value.value<QObject*>());
}

CImage QtQuickControl::fittedImage(const CImage& image) const
{
    CImage fitted = image;
    const IWindow* window = WIN(m_owner);
    if (window == nullptr || !window->isWindow())
        return fitted;
    const CPosition client = window->clientRect();
    if (client.width <= 0 || client.height <= 0 || m_owner->designPosition().isNull())
        return fitted;
    if (image.width() != client.width || image.height() != client.height)
        image.scaled(client.width, client.height, fitted);
    return fitted;
}

void QtQuickControl::setItemImage(QObject* imageItem, const CImage& image, const QByteArray& key)
{
    if (imageItem == nullptr)
        return;
    if (image.isNull()) {
        imageItem->setProperty("source", QUrl());
        imageItem->setProperty("pixmapKey", QVariant::fromValue<qint64>(0));
        return;
    }
    bool ok = false;
    qint64 shownKey = imageItem->property("pixmapKey").toLongLong(&ok);
    if (!ok)
        shownKey = 0;
    const qint64 cacheKey = image.pixmap().cacheKey();
    if (shownKey == cacheKey)
        return;
    imageItem->setProperty("pixmapKey", QVariant::fromValue<qint64>(cacheKey));
    imageItem->setProperty("source", QUrl());
    if (m_imageProvider == nullptr)
        return;
    m_imageProvider->setImage(key, image);
    imageItem->setProperty("source", QUrl(QStringLiteral("image://%1/%2")
                                              .arg(m_imageProvider->providerId(), QString::fromUtf8(key))));
}

} // namespace Vivor::scl
