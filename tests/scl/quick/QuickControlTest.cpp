// The quick control base and its wrapper over real QML items in a real
// QQuickWindow: creation, binding and failures, texts, enumerations, images
// through the image provider, tool tips, and the item's lifetime.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/images/Image.h"
#include "scl/quick/QtQuickControl.h"
#include "scl/quick/QuickControl.h"
#include "scl/quick/QuickImageProvider.h"
#include "scl/text/LabelText.h"

#include <QPalette>
#include <QQmlContext>
#include <QToolTip>
#include <QUrl>

#include <cstring>
#include <memory>

namespace quickcontroltest {

// Wrappers of the test program's own QML types (tests/scl/quick/qml): a
// label with images, a file that does not compile, and one whose root is
// not an item.
class QtQuickProbe : public Vivor::scl::QtQuickControl
{
    Q_OBJECT

public:
    using QtQuickControl::QtQuickControl;
    bool createItem(QObject* parent) override
    {
        return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
    }
    void updateItem() override { ++updates; }
    Q_INVOKABLE int onProbeCall(int value)
    {
        lastCall = value;
        return value * 2;
    }

    int updates = 0;
    int lastCall = -1;
};

class QtQuickBroken : public Vivor::scl::QtQuickControl
{
    Q_OBJECT

public:
    using QtQuickControl::QtQuickControl;
    bool createItem(QObject* parent) override
    {
        return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
    }
    void updateItem() override {}
};

class QtQuickNotAnItem : public Vivor::scl::QtQuickControl
{
    Q_OBJECT

public:
    using QtQuickControl::QtQuickControl;
    bool createItem(QObject* parent) override
    {
        return QtQuickControl::createItem(parent) && createItemFromComponent(parent);
    }
    void updateItem() override {}
};

namespace {

using Vivor::scl::CFont;
using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickControl;
using Vivor::scl::IWindow;
using Vivor::scl::QtQuickControl;

// A quick control built as every control class builds its item.
class CProbeControl : public CQuickControl
{
public:
    template <class Wrapper>
    bool create(IWindow* parent, const CPosition& position, int dlgCtrlID)
    {
        if (!createQuickItem(std::make_unique<Wrapper>(this), parent, 0, dlgCtrlID))
            return false;
        moveWindow(position);
        return true;
    }
    QtQuickProbe* probe() const { return quickControl<QtQuickProbe>(); }
};

// Qt's debug, warning and critical messages while it lives.
class CMessages
{
public:
    CMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&CMessages::handle);
    }
    ~CMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    int count(const QString& part) const
    {
        int found = 0;
        for (const QString& message : m_messages)
            found += message.contains(part) ? 1 : 0;
        return found;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (s_current != nullptr)
            s_current->m_messages.append(message);
    }
    static inline CMessages* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    QStringList m_messages;
};

CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

class QuickControlTest : public quickfixture::CQuickFixture
{
protected:
    QObject* child(CProbeControl& control, const char* name)
    {
        return control.item()->findChild<QObject*>(QString::fromLatin1(name));
    }
};

TEST_F(QuickControlTest, AControlsItemIsBoundUnderItsParentWithItsWrapperPublished)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(10, 20, 120, 40), 5));
    QQuickItem* item = control.item();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(control.isWindow());
    EXPECT_EQ(control.qObject(), item);
    EXPECT_EQ(item->parentItem(), contentItem());
    EXPECT_TRUE(item->clip());
    EXPECT_EQ(item->z(), 0.0);
    EXPECT_EQ(IWindow::fromQObject(item), static_cast<IWindow*>(&control));
    EXPECT_EQ(control.dlgCtrlID(), 5);
    EXPECT_TRUE(item->objectName().startsWith(QStringLiteral("QAL")));
    EXPECT_EQ(item->x(), 10.0);
    EXPECT_EQ(item->width(), 120.0);

    // The item reaches its wrapper, and only it, as "sclControl".
    const QQmlContext* context = QQmlEngine::contextForObject(item);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->contextProperty(QStringLiteral("sclControl")).value<QObject*>(), control.probe());
    QVariant answer;
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "callBack", Q_RETURN_ARG(QVariant, answer), Q_ARG(QVariant, 21)));
    EXPECT_EQ(control.probe()->lastCall, 21);
    EXPECT_EQ(answer.toInt(), 42);
}

TEST_F(QuickControlTest, AControlInsideAnotherControlHangsFromItsItem)
{
    CProbeControl outer;
    CProbeControl inner;
    ASSERT_TRUE(outer.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 200, 100), 1));
    ASSERT_TRUE(inner.create<QtQuickProbe>(&outer, CPosition(5, 5, 50, 20), 2));
    EXPECT_EQ(inner.item()->parentItem(), outer.item());
    EXPECT_EQ(inner.parentWindow(), static_cast<IWindow*>(&outer));
    // Each control has its own context and provider.
    EXPECT_NE(inner.probe()->context(), outer.probe()->context());
    EXPECT_NE(inner.probe()->imageProvider(), outer.probe()->imageProvider());
}

TEST_F(QuickControlTest, ARecreatedControlKeepsItsStateOnANewItem)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 80, 20), 1));
    QPointer<QQuickItem> first = control.item();
    control.enableWindow(false);
    control.setVisible(false);
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 80, 20), 1));
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(control.item(), nullptr);
    EXPECT_FALSE(control.isWindowEnabled());
    EXPECT_TRUE(control.isHidden());
    EXPECT_EQ(control.dlgCtrlID(), 1);
}

TEST_F(QuickControlTest, AFileThatDoesNotCompileFailsAndIsTriedAgainOnEachCreation)
{
    CMessages messages;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        CProbeControl control;
        EXPECT_FALSE(control.create<QtQuickBroken>(m_hostWindow.get(), CPosition(0, 0, 10, 10), 1));
        EXPECT_FALSE(control.isWindow());
        EXPECT_EQ(control.quickControl(), nullptr);
        quickfixture::processEvents();
        EXPECT_EQ(messages.count(QStringLiteral("QtQuickBroken::createItem failed: ")), attempt);
    }
    EXPECT_EQ(messages.count(QStringLiteral("Error registering Quick Control")), 0);
}

TEST_F(QuickControlTest, ARootThatIsNoItemLeavesTheControlWithoutWindow)
{
    CProbeControl control;
    EXPECT_FALSE(control.create<QtQuickNotAnItem>(m_hostWindow.get(), CPosition(0, 0, 10, 10), 1));
    EXPECT_FALSE(control.isWindow());
    EXPECT_EQ(control.quickControl(), nullptr);
    EXPECT_TRUE(contentItem()->childItems().isEmpty());
}

TEST_F(QuickControlTest, TextsAreShownWithTheirAmpersandsAndLineFeedsSettled)
{
    struct SRow
    {
        const char* text;
        const char* shown;
        const char* wrapMode; // none: left as it was
    };
    const SRow rows[] = {
        {"Fish && Chips", "Fish & Chips", "NoWrap"},
        {"first\nsecond", "first\nsecond", "Wrap"},
        {"<b>first</b>\nsecond", "<b>first</b><br>second", "Wrap"},
        {"only line\n", "only line", "Wrap"},
        {"a\nb\n\n", "a\nb\n", "Wrap"},
        {"", "", nullptr},
    };
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 300, 40), 1));
    QQuickItem* item = control.item();
    const QMetaEnum wrapModes = item->metaObject()->enumerator(item->metaObject()->indexOfEnumerator("WrapMode"));
    for (const SRow& row : rows) {
        // A mode no row sets shows whether the row left it alone.
        item->setProperty("wrapMode", wrapModes.keyToValue("WrapAnywhere"));
        QtQuickControl::setItemText(item, row.text, nullptr);
        EXPECT_EQ(item->property("text").toString(), QString::fromUtf8(row.shown)) << row.text;
        const char* expected = row.wrapMode != nullptr ? row.wrapMode : "WrapAnywhere";
        EXPECT_EQ(item->property("wrapMode").toInt(), wrapModes.keyToValue(expected)) << row.text;
    }
    QtQuickControl::setItemText(nullptr, "nothing happens", nullptr);
}

TEST_F(QuickControlTest, SingleLineTextsAreElidedToTheItemWidthWithTheFont)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 60, 40), 1));
    QQuickItem* item = control.item();
    const CFont font = roboto(12);
    const char* const longText = "A rather long text that cannot fit";

    QtQuickControl::setItemText(item, longText, &font);
    const QString elided = item->property("text").toString();
    EXPECT_EQ(elided, Vivor::toQString(Vivor::scl::elideText(longText, font, 60, 0x800)));
    EXPECT_LT(elided.size(), static_cast<int>(std::strlen(longText)));
    EXPECT_TRUE(elided.endsWith(QChar(0x2026)));

    // A text with a line feed wraps instead.
    QtQuickControl::setItemText(item, "A rather long text that cannot fit\n", &font);
    EXPECT_EQ(item->property("text").toString(), QStringLiteral("A rather long text that cannot fit"));
}

TEST_F(QuickControlTest, EnumerationPropertiesAreSetByKeyName)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 60, 40), 1));
    QQuickItem* item = control.item();
    item->setProperty("elide", 0);
    struct SRow
    {
        QObject* object;
        const char* enumName;
        const char* key;
        bool set;
    };
    const SRow rows[] = {
        {item, "TextElideMode", "ElideRight", true},
        {item, "TextElideMode", "ElideSideways", false},
        {item, "NoSuchEnumeration", "ElideRight", false},
        {nullptr, "TextElideMode", "ElideRight", false},
    };
    for (const SRow& row : rows) {
        item->setProperty("elide", 0);
        EXPECT_EQ(QtQuickControl::setEnumProperty(row.object, "elide", row.enumName, row.key), row.set) << row.key;
        EXPECT_EQ(item->property("elide").toInt(), row.set ? int(Qt::ElideRight) : 0) << row.key;
    }
}

TEST_F(QuickControlTest, AnImageReachesItsItemThroughTheProviderOnce)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 40, 30), 1));
    QObject* image = child(control, "image");
    ASSERT_NE(image, nullptr);
    Vivor::scl::QtQuickImageProvider* provider = control.probe()->imageProvider();
    ASSERT_NE(provider, nullptr);

    const CImage blue(40, 30, 0xFFFF0000u);
    control.probe()->setItemImage(image, blue, "7");
    const QUrl source = image->property("source").toUrl();
    EXPECT_EQ(source.toString(), QStringLiteral("image://%1/7").arg(provider->providerId().toLower()));
    EXPECT_EQ(image->property("pixmapKey").toLongLong(), blue.pixmap().cacheKey());
    QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-control-image");
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20, 15), QColor(0, 0, 255)));
    // Handed out: the provider holds it no more.
    EXPECT_FALSE(provider->hasImage("7"));

    // The same image again is neither stored nor reloaded.
    control.probe()->setItemImage(image, blue, "7");
    EXPECT_FALSE(provider->hasImage("7"));
    EXPECT_EQ(image->property("source").toUrl(), source);

    control.probe()->setItemImage(image, CImage(), "7");
    EXPECT_TRUE(image->property("source").toUrl().isEmpty());
    EXPECT_EQ(image->property("pixmapKey").toLongLong(), 0);
    grab = grabHost();
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(20, 15), QColor(255, 255, 255)));

    control.probe()->setItemImage(nullptr, blue, "7");
    EXPECT_FALSE(provider->hasImage("7"));
}

TEST_F(QuickControlTest, ToolTipsAreWrappedInTheToolTipTextColour)
{
    struct SRow
    {
        QColor color;
        const char* text;
        const char* expected;
    };
    const SRow rows[] = {
        {QColor(0, 0, 0, 255), "Hint", "<font color=\"rgba( 0, 0, 0, 1 )\">Hint</font>"},
        {QColor(10, 20, 30, 128), "Hint", "<font color=\"rgba( 10, 20, 30, 0.5019607843137 )\">Hint</font>"},
        {QColor(0, 0, 0, 255), "", ""},
    };
    const QPalette saved = QToolTip::palette();
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 40, 30), 1));
    for (const SRow& row : rows) {
        QPalette palette = saved;
        palette.setColor(QPalette::ToolTipText, row.color);
        QToolTip::setPalette(palette);
        control.setToolTip(row.text);
        EXPECT_EQ(control.item()->property("toolTip").toString(), QString::fromUtf8(row.expected));
        EXPECT_EQ(control.toolTip(), qal::base::CStringUtf8(row.expected));
    }
    QToolTip::setPalette(saved);
}

TEST_F(QuickControlTest, TheBackgroundIsFoundWhileTheItemLives)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 40, 30), 1));
    QtQuickControl* wrapper = control.quickControl();
    QQuickItem* background = wrapper->backgroundItem();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->objectName(), QStringLiteral("background"));
    // An object without a background, or with an empty one.
    EXPECT_EQ(wrapper->backgroundItem(child(control, "image")), nullptr);
    control.item()->setProperty("background", QVariant::fromValue<QQuickItem*>(nullptr));
    EXPECT_EQ(wrapper->backgroundItem(), nullptr);

    delete control.item();
    EXPECT_FALSE(control.isWindow());
    EXPECT_EQ(wrapper->backgroundItem(), nullptr);
}

TEST_F(QuickControlTest, ImagesAreFittedToTheClientSizeOfAPlacedControl)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 40, 30), 1));
    control.setDesignPosition(CPosition(0, 0, 40, 30));
    QtQuickControl* wrapper = control.quickControl();

    const CImage small(20, 10, 0xFF0000FFu);
    CImage fitted = wrapper->fittedImage(small);
    EXPECT_EQ(fitted.width(), 40);
    EXPECT_EQ(fitted.height(), 30);
    const CImage exact(40, 30, 0xFF0000FFu);
    EXPECT_EQ(wrapper->fittedImage(exact).pixmap().cacheKey(), exact.pixmap().cacheKey());

    // Without a design position the image stays as it is.
    control.setDesignPosition(CPosition());
    fitted = wrapper->fittedImage(small);
    EXPECT_EQ(fitted.width(), 20);
    // Nor on an empty client area.
    control.setDesignPosition(CPosition(0, 0, 40, 30));
    control.moveWindow(CPosition(0, 0, 0, 30));
    EXPECT_EQ(wrapper->fittedImage(small).width(), 20);
}

TEST_F(QuickControlTest, RepaintUpdatesTheItemOnlyWhileItLivesAndDestroyingTakesTheWrapper)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(0, 0, 40, 30), 1));
    QtQuickProbe* probe = control.probe();
    const int before = probe->updates;
    control.repaint();
    EXPECT_EQ(probe->updates, before + 1);

    QPointer<QQuickItem> item = control.item();
    QPointer<QObject> wrapper = probe;
    control.destroyWindow();
    EXPECT_TRUE(item.isNull());
    EXPECT_TRUE(wrapper.isNull());
    EXPECT_EQ(control.quickControl(), nullptr);
    EXPECT_FALSE(control.isWindow());
    control.repaint();
}

TEST_F(QuickControlTest, TextIsReallyDrawnInAGrab)
{
    CProbeControl control;
    ASSERT_TRUE(control.create<QtQuickProbe>(m_hostWindow.get(), CPosition(20, 20, 200, 40), 1));
    QtQuickControl::setItemText(control.item(), "Fish && Chips", nullptr);
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-control-text");
    const int inked = quickfixture::countPixels(grab, QRect(20, 20, 200, 40), [](const QColor& c) {
        return c.red() < 100 && c.green() < 100 && c.blue() < 100;
    });
    EXPECT_GT(inked, 60);
    // Nothing is drawn outside the item.
    EXPECT_EQ(quickfixture::countNotNear(grab, QRect(250, 100, 100, 100), QColor(255, 255, 255)), 0);
}

} // namespace
} // namespace quickcontroltest

#include "QuickControlTest.moc"
