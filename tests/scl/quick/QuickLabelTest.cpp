// The quick static label and link in a real QQuickWindow: the caption as the
// item shows it (elided, wrapped, rich), upper case through the item's font,
// images still and animated, opacity, link and label clicks with where the
// unhandled ones go, the link's hover look, help-hint tool tips, and grabs
// of what is drawn.

#include "QuickFixture.h"

#include "config/common/QtText.h"
#include "scl/hyperlink/IHyperLinkEvents.h"
#include "scl/images/Image.h"
#include "scl/images/ImageFont.h"
#include "scl/quick/QtQuickLabel.h"
#include "scl/quick/QuickHyperLink.h"
#include "scl/quick/QuickStatic.h"

#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QMouseEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

using qal::base::CStringUtf8;
using namespace Vivor::scl;

namespace quicklabeltest {

// Stands in for the desktop's handlers, so that nothing is started.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// Counts a signal of an item.
class CSignalCounter : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    void hit() { ++count; }
};

namespace {

const char* const kSchemes[] = {"http", "https", "mailto", "file", "javascript", "vivor", "ftp"};

class CRecordingEvents : public IHyperLinkEvents
{
public:
    void labelClicked(IStatic* label) override { clicked.push_back(label); }
    bool labelLinkActivated(IStatic*, const CStringUtf8& link) override
    {
        activated.push_back(link);
        return handleLinks;
    }
    bool hyperLinkClicked(IHyperLink*) override
    {
        ++linkClicks;
        return handleLinks;
    }

    std::vector<IStatic*> clicked;
    std::vector<CStringUtf8> activated;
    bool handleLinks = false;
    int linkClicks = 0;
};

CFont roboto(double size, std::uint32_t color = 0xFF000000u)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    font.setColor(color);
    return font;
}

CPosition box(int x, int y, int width, int height)
{
    CPosition position(x, y, width, height, haLeft, vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// A two-frame animated GIF of one pixel, red then blue.
QByteArray twoFrameGif()
{
    static const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0, 0, 0, 0, 0xff,
        0x21, 0xff, 0x0b, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0,
        0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0,
        0x21, 0xf9, 4, 0, 10, 0, 0, 0, 0x2c, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x4c, 0x01, 0,
        0x3b};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

bool isDark(const QColor& c)
{
    return c.red() < 110 && c.green() < 110 && c.blue() < 110;
}

bool isBlue(const QColor& c)
{
    return c.blue() > 150 && c.red() < 110 && c.green() < 110;
}

bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

} // namespace

class QuickLabelTest : public quickfixture::CQuickFixture
{
protected:
    void SetUp() override
    {
        CQuickFixture::SetUp();
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_catcher, "open");
    }

    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QCursor::setPos(QPoint(1000, 1000));
        CQuickFixture::TearDown();
    }

    QString itemText(const CQuickControl& control) const { return control.item()->property("text").toString(); }

    QObject* child(const CQuickControl& control, const char* name) const
    {
        return control.item()->findChild<QObject*>(QString::fromLatin1(name));
    }

    // The pointer moved over a point of the host, as the user would.
    void movePointer(const QPoint& local)
    {
        const QPoint global = m_host->mapToGlobal(local);
        QCursor::setPos(global);
        quickfixture::waitUntil([&global] { return QCursor::pos() == global; }, 1000);
        runFor(100);
    }

    static void runFor(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    void mouse(QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(local), QPointF(local), QPointF(m_host->mapToGlobal(local)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &event);
        quickfixture::processEvents();
    }

    void click(const QPoint& local)
    {
        mouse(QEvent::MouseButtonPress, local, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, local, Qt::NoButton);
    }

    // The tool tip shown in the host window; none while no tool tip shows.
    QObject* shownToolTip() const
    {
        std::vector<QQuickItem*> pending{m_host->contentItem()};
        while (!pending.empty()) {
            QQuickItem* item = pending.back();
            pending.pop_back();
            if (item->isVisible() && item->inherits("QQuickPopupItem") && item->parent() != nullptr &&
                item->parent()->inherits("QQuickToolTip"))
                return item->parent();
            for (QQuickItem* child : item->childItems())
                pending.push_back(child);
        }
        return nullptr;
    }

    CUrlCatcher m_catcher;
};


namespace {

struct CaptionCase
{
    const char* name;
    const char* text;
    bool wordWrap;
    bool elideDisabled;
    bool elided;
};

const CaptionCase kCaptionCases[] = {
    {"long plain text", "Waiting for the big blind to post", false, false, true},
    {"word wrap on", "Waiting for the big blind to post", true, false, false},
    {"eliding off", "Waiting for the big blind to post", false, true, false},
    {"markup", "<b>Waiting</b> for the big blind to post", false, false, false},
    {"short text", "Pot", false, false, false},
};

} // namespace

TEST_F(QuickLabelTest, ACaptionIsElidedToTheWidthUnlessWrappedRichOrNotToBeElided)
{
    for (const CaptionCase& row : kCaptionCases) {
        SCOPED_TRACE(row.name);
        CQuickStatic label;
        label.setElideDisabled(row.elideDisabled);
        label.createStatic(m_hostWindow.get(), box(10, 10, 90, 40), row.text, roboto(12.0), 0, 7);
        ASSERT_TRUE(label.isWindow());
        EXPECT_EQ(label.dlgCtrlID(), 7);
        EXPECT_EQ(label.item()->parentItem(), contentItem());
        if (row.wordWrap) {
            label.setWordWrap(true);
            // A move applies the text again: the word wrap stays on.
            label.setPosition(box(10, 10, 90, 40));
            EXPECT_TRUE(label.isWordWrap());
        }
        const QString shown = itemText(label);
        const QString full = QString::fromUtf8(row.text);
        if (row.elided) {
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_LT(shown.size(), full.size());
        } else {
            EXPECT_EQ(shown, full);
        }
    }
}

TEST_F(QuickLabelTest, MovingALabelElidesItsCaptionForTheNewWidth)
{
    CQuickStatic label;
    const QString caption = QStringLiteral("Waiting for the big blind to post");
    label.createStatic(m_hostWindow.get(), box(10, 10, 90, 24), Vivor::fromQString(caption), roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    EXPECT_TRUE(itemText(label).endsWith(QChar(0x2026)));

    label.setPosition(box(10, 10, 380, 24));
    EXPECT_EQ(itemText(label), caption);
    const QImage wide = grabHost();
    quickfixture::keepGrab(wide, "quicklabel-caption");
    // The whole caption is drawn, in black, within the label.
    EXPECT_GT(quickfixture::countPixels(wide, QRect(10, 10, 380, 24), isDark), 60);
    EXPECT_EQ(quickfixture::countPixels(wide, QRect(10, 40, 380, 40), isDark), 0);

    label.moveWindow(box(10, 10, 60, 24));
    EXPECT_TRUE(itemText(label).endsWith(QChar(0x2026)));
}

TEST_F(QuickLabelTest, TextsWithLineFeedsWrapAndDoubledAmpersandsShowOnce)
{
    CQuickStatic label;
    label.createStatic(m_hostWindow.get(), box(0, 0, 200, 60), "Fish && Chips", roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    EXPECT_EQ(itemText(label), QStringLiteral("Fish & Chips"));
    EXPECT_FALSE(label.isWordWrap());

    label.setText("Fold\nCall");
    EXPECT_TRUE(label.isWordWrap());
    EXPECT_EQ(itemText(label), QStringLiteral("Fold\nCall"));
}

TEST_F(QuickLabelTest, UpperCaseIsTheItemsFontNotTheText)
{
    CQuickStatic label;
    label.setUpperCase(true);
    label.createStatic(m_hostWindow.get(), box(0, 0, 200, 30), "abc", roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    EXPECT_EQ(label.displayText("abc"), CStringUtf8("abc"));
    EXPECT_EQ(itemText(label), QStringLiteral("abc"));
    EXPECT_TRUE(label.item()->property("capitalize").toBool());
    EXPECT_EQ(label.item()->property("font").value<QFont>().capitalization(), QFont::AllUppercase);

    // A font set later keeps the capitals.
    label.setFont(roboto(14.0));
    EXPECT_EQ(label.item()->property("font").value<QFont>().capitalization(), QFont::AllUppercase);

    label.setUpperCase(false);
    label.applyTextStyle();
    EXPECT_EQ(label.item()->property("font").value<QFont>().capitalization(), QFont::MixedCase);
}

TEST_F(QuickLabelTest, TheItemTakesPaddingsAlignmentsAndTheFontColour)
{
    CQuickStatic label;
    label.setTextPaddings(3, 4, 5, 6);
    // Right and bottom edges given: the label spans (20, 10) to (140, 40).
    CPosition position = box(140, 40, 120, 30);
    position.hAlign = haRight;
    position.vAlign = vaBottom;
    label.createStatic(m_hostWindow.get(), position, "Pot", roboto(12.0, 0xFF0000FFu), 0, 1);
    ASSERT_TRUE(label.isWindow());
    QQuickItem* item = label.item();
    EXPECT_EQ(item->property("leftPadding").toInt(), 3);
    EXPECT_EQ(item->property("topPadding").toInt(), 4);
    EXPECT_EQ(item->property("rightPadding").toInt(), 5);
    EXPECT_EQ(item->property("bottomPadding").toInt(), 6);
    EXPECT_EQ(item->property("horizontalAlignment").toInt(), static_cast<int>(Qt::AlignRight));
    EXPECT_EQ(item->property("verticalAlignment").toInt(), static_cast<int>(Qt::AlignBottom));
    EXPECT_EQ(item->property("color").value<QColor>(), QColor(255, 0, 0));
    // Right-aligned: drawn at the right end of the label, in red.
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quicklabel-aligned");
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(80, 10, 60, 30), isRed), 5);
    EXPECT_EQ(quickfixture::countPixels(drawn, QRect(20, 10, 50, 30), isRed), 0);
}

TEST_F(QuickLabelTest, ALabelWithAnImageFontShowsItsTextAsTheImageOnly)
{
    CImageFont digits;
    digits.setCharImage("1", CImage(8, 12, 0xFF0000FFu));
    digits.setCharImage("2", CImage(8, 12, 0xFF0000FFu));
    CQuickStatic label(&digits);
    label.createStatic(m_hostWindow.get(), box(30, 30, 16, 12), "12", roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    EXPECT_EQ(itemText(label), QString());
    QObject* still = child(label, "staticImage");
    ASSERT_NE(still, nullptr);
    EXPECT_TRUE(still->property("visible").toBool());
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quicklabel-imagefont");
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(30, 30, 16, 12), isRed), 150);
}

TEST_F(QuickLabelTest, ADisabledLabelIsDimmed)
{
    CQuickStatic label;
    label.createStatic(m_hostWindow.get(), box(0, 0, 80, 20), "Pot", roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    EXPECT_DOUBLE_EQ(label.item()->opacity(), 1.0);
    label.enableWindow(false);
    EXPECT_NEAR(label.item()->opacity(), 144.0 / 255.0, 1e-6);
    label.enableWindow(true);
    EXPECT_DOUBLE_EQ(label.item()->opacity(), 1.0);
}

TEST_F(QuickLabelTest, AStillImageIsTheBackgroundAndAnAnimatedOneKeepsRunning)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("spinner.gif"));
    const QString second = folder.filePath(QStringLiteral("dealer.gif"));
    for (const QString& path : {first, second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(twoFrameGif());
    }

    CQuickStatic label;
    label.setContent(nullptr, CPosition(), "", roboto(12.0), CImage(40, 20, 0xFF00FF00u));
    label.createStatic(m_hostWindow.get(), box(50, 50, 40, 20), "", roboto(12.0), 0, 1);
    ASSERT_TRUE(label.isWindow());
    QObject* still = child(label, "staticImage");
    auto* animated = qobject_cast<QQuickItem*>(child(label, "animatedImage"));
    ASSERT_NE(still, nullptr);
    ASSERT_NE(animated, nullptr);
    EXPECT_TRUE(still->property("visible").toBool());
    EXPECT_TRUE(still->property("source").toUrl().toString().startsWith(QStringLiteral("image://")));
    EXPECT_FALSE(animated->isVisible());
    const QImage green = grabHost();
    EXPECT_TRUE(quickfixture::near(green.pixelColor(70, 60), QColor(0, 255, 0)));

    CImage gif;
    ASSERT_TRUE(gif.load(Vivor::fromQString(first)));
    ASSERT_TRUE(gif.isDeferred());
    label.setSingleImage(gif);
    label.refreshImage();
    EXPECT_FALSE(still->property("visible").toBool());
    EXPECT_TRUE(animated->isVisible());
    EXPECT_EQ(animated->parentItem(), label.item());
    EXPECT_EQ(animated->property("source").toUrl().path(), QUrl::fromLocalFile(first).path());

    CSignalCounter restarts;
    QObject::connect(animated, SIGNAL(sourceChanged(QUrl)), &restarts, SLOT(hit()));
    label.refreshImage();
    label.invalidate();
    EXPECT_EQ(restarts.count, 0);

    CImage other;
    ASSERT_TRUE(other.load(Vivor::fromQString(second)));
    label.setSingleImage(other);
    label.refreshImage();
    EXPECT_GT(restarts.count, 0);
    EXPECT_EQ(animated->property("source").toUrl().path(), QUrl::fromLocalFile(second).path());

    // Back to a still image: the animation goes.
    label.setSingleImage(CImage(40, 20, 0xFFFF0000u));
    label.refreshImage();
    EXPECT_FALSE(animated->isVisible());
    EXPECT_EQ(animated->parentItem(), nullptr);
    EXPECT_TRUE(still->property("visible").toBool());
}

namespace {

struct LinkCase
{
    const char* name;
    const char* link;
    bool handled;
    bool opened;
};

// Links the form leaves go to the browser only when they are web or mail
// links; the client's own links and local ones never leave.
const LinkCase kLinkCases[] = {
    {"web link left to the browser", "https://example.com/rules", false, true},
    {"mail link left to the browser", "mailto:help@example.com", false, true},
    {"web link taken by the form", "https://example.com/rules", true, false},
    {"own link not taken", "vivor://cashier/open", false, false},
    {"own link taken", "vivor://cashier/open", true, false},
    {"local file", "file:///etc/passwd", false, false},
    {"script", "javascript:alert(1)", false, false},
};

} // namespace

TEST_F(QuickLabelTest, ALabelsLinkGoesToTheFormFirstAndOnlyWebAndMailLinksLeaveForTheBrowser)
{
    for (const LinkCase& row : kLinkCases) {
        SCOPED_TRACE(row.name);
        m_catcher.urls.clear();
        CRecordingEvents events;
        events.handleLinks = row.handled;
        CQuickStatic label;
        label.setListener(&events);
        const QString html = QStringLiteral("<a href=\"%1\">Read the rules of the table</a>")
                                 .arg(QString::fromUtf8(row.link));
        label.createStatic(m_hostWindow.get(), box(0, 0, 300, 30), Vivor::fromQString(html), roboto(12.0), 0, 1);
        ASSERT_TRUE(label.isWindow());
        ASSERT_TRUE(label.isRichText());
        // The user clicks the link's text.
        click(QPoint(20, 10));
        ASSERT_EQ(events.activated.size(), 1u);
        EXPECT_EQ(events.activated.front(), CStringUtf8(row.link));
        EXPECT_EQ(events.clicked.size(), 1u);
        EXPECT_EQ(m_catcher.urls.size(), row.opened ? 1 : 0);
    }
}

TEST_F(QuickLabelTest, ALinkLabelIsRichTextAndItsClickGoesToTheFormOrTheBrowser)
{
    for (const LinkCase& row : kLinkCases) {
        SCOPED_TRACE(row.name);
        m_catcher.urls.clear();
        CRecordingEvents events;
        events.handleLinks = row.handled;
        CQuickHyperLink link(&events);
        link.create(m_hostWindow.get(), box(0, 0, 300, 30), "Table rules", row.link, roboto(12.0, 0xFFFF0000u),
                    roboto(12.0, 0xFF00FF00u), 0, 3);
        ASSERT_TRUE(link.isWindow());
        EXPECT_EQ(link.style() & 0x4u, 0x4u);
        EXPECT_EQ(link.item()->property("textFormat").toInt(), 1);
        EXPECT_TRUE(link.isRichText());
        EXPECT_EQ(link.url(), CStringUtf8(row.link));
        click(QPoint(15, 10));
        EXPECT_EQ(events.linkClicks, 1);
        EXPECT_TRUE(events.activated.empty());
        EXPECT_EQ(m_catcher.urls.size(), row.opened ? 1 : 0);
    }
}

TEST_F(QuickLabelTest, ALinkIsNotBuiltAsAPlainLabel)
{
    CRecordingEvents events;
    CQuickHyperLink link(&events);
    link.createStatic(m_hostWindow.get(), box(0, 0, 100, 20), "Rules", roboto(12.0), 0, 1);
    EXPECT_FALSE(link.isWindow());
}

namespace {

struct LinkStyleCase
{
    const char* name;
    bool underlined;
    const char* style;
};

const LinkStyleCase kLinkStyleCases[] = {
    {"plain font", false, "color: rgba( 0, 0, 255, 1 );text-decoration: none;"},
    {"underlined font", true, "color: rgba( 0, 0, 255, 1 );"},
};

} // namespace

TEST_F(QuickLabelTest, ALinksStyleIsItsFontColourAndNoUnderlineUnlessTheFontHasOne)
{
    for (const LinkStyleCase& row : kLinkStyleCases) {
        SCOPED_TRACE(row.name);
        CRecordingEvents events;
        CQuickHyperLink link(&events);
        CFont font = roboto(12.0, 0xFFFF0000u);
        font.setUnderline(row.underlined);
        link.create(m_hostWindow.get(), box(0, 0, 200, 20), "Support", "mailto:help@example.com", font,
                    roboto(12.0, 0xFF00FF00u), 0, 2);
        ASSERT_TRUE(link.isWindow());
        EXPECT_EQ(link.styleSheet(), QString::fromLatin1(row.style));
        EXPECT_TRUE(itemText(link).contains(QStringLiteral("a { %1 }").arg(QString::fromLatin1(row.style))));
    }
}

TEST_F(QuickLabelTest, HoveringALinkShowsTheHandAndTheHoverFont)
{
    CRecordingEvents events;
    CQuickHyperLink link(&events);
    link.create(m_hostWindow.get(), box(40, 40, 200, 30), "Table rules", "https://example.com/rules",
                roboto(14.0, 0xFF0000FFu), roboto(14.0, 0xFF00FF00u), 0, 2);
    ASSERT_TRUE(link.isWindow());
    QObject* area = child(link, "mouseArea");
    ASSERT_NE(area, nullptr);
    const QImage before = grabHost();
    EXPECT_GT(quickfixture::countPixels(before, QRect(40, 40, 200, 30), isRed), 10);

    movePointer(QPoint(60, 50));
    EXPECT_EQ(area->property("cursorShape").toInt(), static_cast<int>(Qt::PointingHandCursor));
    EXPECT_TRUE(itemText(link).contains(QStringLiteral("rgba( 0, 255, 0, 1 )")));
    const QImage hovered = grabHost();
    quickfixture::keepGrab(hovered, "quicklabel-link-hovered");
    EXPECT_EQ(quickfixture::countPixels(hovered, QRect(40, 40, 200, 30), isRed), 0);
    EXPECT_GT(quickfixture::countPixels(hovered, QRect(40, 40, 200, 30),
                                        [](const QColor& c) { return c.green() > 150 && c.red() < 90; }),
              10);

    movePointer(QPoint(300, 250));
    EXPECT_EQ(area->property("cursorShape").toInt(), static_cast<int>(Qt::ArrowCursor));
    EXPECT_TRUE(itemText(link).contains(QStringLiteral("rgba( 255, 0, 0, 1 )")));
}

TEST_F(QuickLabelTest, AHelpHintShowsItsToolTipAtOnceWhenPressed)
{
    for (const bool helpHint : {true, false}) {
        SCOPED_TRACE(helpHint ? "help hint" : "plain label");
        CQuickStatic label;
        label.createStatic(m_hostWindow.get(), box(10, 100, 120, 30), "Blinds", roboto(12.0), 0, 1);
        ASSERT_TRUE(label.isWindow());
        label.setHelpHint(helpHint);
        EXPECT_EQ(label.isHelpHint(), helpHint);
        label.setToolTip("Small and big blind");
        mouse(QEvent::MouseButtonPress, QPoint(20, 110), Qt::LeftButton);
        QObject* tip = shownToolTip();
        if (helpHint) {
            ASSERT_NE(tip, nullptr);
            EXPECT_TRUE(tip->property("text").toString().contains(QStringLiteral("Small and big blind")));
            EXPECT_EQ(tip->property("timeout").toInt(), -1) << "stays until hidden";
        } else {
            EXPECT_EQ(tip, nullptr);
        }
        mouse(QEvent::MouseButtonRelease, QPoint(20, 110), Qt::NoButton);
        movePointer(QPoint(390, 290));
    }
}

TEST_F(QuickLabelTest, ADetachedLabelLeavesItsItemAliveAndOwnedByTheItemItIsDrawnIn)
{
    auto* holder = new QQuickItem(contentItem());
    holder->setParent(contentItem());
    CQuickWindow holderWindow(holder, false);
    auto label = std::make_unique<CQuickStatic>();
    label->createStatic(&holderWindow, box(0, 0, 80, 20), "Pot", roboto(12.0), 0, 1);
    ASSERT_TRUE(label->isWindow());
    QPointer<QQuickItem> item = label->item();
    label->detach();
    EXPECT_FALSE(label->isWindow());
    EXPECT_EQ(label->quickControl(), nullptr);
    label.reset();
    ASSERT_FALSE(item.isNull());
    EXPECT_EQ(item->parentItem(), holder);
    // It keeps its context, and goes with the item it is drawn in.
    EXPECT_NE(QQmlEngine::contextForObject(item.data()), nullptr);
    quickfixture::processEvents();
    delete holder;
    EXPECT_TRUE(item.isNull());
}

TEST_F(QuickLabelTest, ALabelAndALinkAreDrawnWithTheirTexts)
{
    CQuickStatic label;
    label.createStatic(m_hostWindow.get(), box(10, 10, 180, 30), "Seat open", roboto(16.0), 0, 1);
    CRecordingEvents events;
    CQuickHyperLink link(&events);
    link.create(m_hostWindow.get(), box(10, 60, 180, 30), "Table rules", "https://example.com/rules",
                roboto(16.0, 0xFFFF0000u), roboto(16.0, 0xFF00FF00u), 0, 2);
    ASSERT_TRUE(label.isWindow());
    ASSERT_TRUE(link.isWindow());
    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quicklabel-label-and-link");
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(10, 10, 180, 30), isDark), 40);
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(10, 60, 180, 30), isBlue), 40);
    // Nothing beyond the two labels.
    EXPECT_EQ(quickfixture::countNotNear(drawn, QRect(200, 0, 200, 300), Qt::white), 0);
}

} // namespace quicklabeltest

#include "QuickLabelTest.moc"
