// The widgets back end's labels, links and info tips on real widgets: the
// caption elided to the width, images fitted and dimmed, help-hint tool
// tips, clicks and link activations, and the tip panel's text inset.

#include "config/common/QtText.h"
#include "scl/control/ControlFactory.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/QtCustomLabel.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetHyperLink.h"
#include "scl/widgets/WidgetInfoTip.h"
#include "scl/widgets/WidgetStatic.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/graphics/GraphicsTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QMovie>
#include <QTemporaryDir>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using qal::base::CStringUtf8;
using namespace Vivor::scl;
using graphicstest::countPixels;
using graphicstest::robotoFont;

namespace widgetlabeltest {

// Stands in for the desktop's handlers, so that nothing is started.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

const char* const kSchemes[] = {"http", "https", "mailto", "file", "javascript", "ftp"};

class CRecordingEvents : public IHyperLinkEvents
{
public:
    void labelClicked(IStatic* label) override { clicked.push_back(label); }
    bool labelLinkActivated(IStatic*, const CStringUtf8& link) override
    {
        activated.push_back(link);
        return handleLinks;
    }
    bool labelLinkClicked(IStatic*, const CPoint& globalPos, CStringUtf8& toolTip) override
    {
        asked.push_back(globalPos);
        if (!supplied.empty())
            toolTip = supplied;
        return !toolTip.empty();
    }
    bool hyperLinkClicked(IHyperLink*) override
    {
        ++linkClicks;
        return handleLinks;
    }

    std::vector<IStatic*> clicked;
    std::vector<CStringUtf8> activated;
    std::vector<CPoint> asked;
    CStringUtf8 supplied;
    bool handleLinks = false;
    int linkClicks = 0;
};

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

CPosition box(int x, int y, int width, int height, int h = haLeft, int v = vaTop)
{
    CPosition position(x, y, width, height, h, v);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// What the widget paints, without its window background, on transparency.
QImage render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class WidgetLabelTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { graphicstest::ensureApplicationWithFonts(); }

    void SetUp() override
    {
        m_parentWidget.resize(400, 300);
        m_parent = std::make_unique<CWidgetWindow>(&m_parentWidget, false);
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }

    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QToolTip::hideText();
    }

    QWidget m_parentWidget;
    std::unique_ptr<CWidgetWindow> m_parent;
    CUrlCatcher m_catcher;
};

} // namespace widgetlabeltest

using namespace widgetlabeltest;

TEST_F(WidgetLabelTest, ALongCaptionIsElidedToTheWidthAndFollowsIt)
{
    m_parentWidget.show();
    CWidgetStatic label;
    const CStringUtf8 caption("Waiting for the big blind to post");
    label.create(m_parent.get(), box(10, 10, 90, 24), caption, robotoFont(12.0, 0xFF000000u), 0, 7);
    ASSERT_TRUE(label.isWindow());
    EXPECT_EQ(label.dlgCtrlID(), 7);
    QLabel* shown = label.label();
    EXPECT_EQ(shown->parentWidget(), &m_parentWidget);
    const QString narrow = shown->text();
    EXPECT_TRUE(narrow.endsWith(QChar(0x2026))) << narrow.toStdString();
    EXPECT_LT(narrow.size(), Vivor::toQString(caption).size());
    const QImage painted = render(shown);
    graphicstest::saveGrab(painted, "widgetlabel-caption");
    // Drawn inside the label, ending in the ellipsis's dots.
    EXPECT_GT(countPixels(painted, painted.rect(), [](QRgb p) { return qAlpha(p) > 100; }), 20);

    label.setPosition(box(10, 10, 380, 24));
    EXPECT_EQ(shown->text(), Vivor::toQString(caption));

    // Rich or word-wrapped texts are never cut.
    label.setPosition(box(10, 10, 60, 40));
    label.setText("<b>Waiting</b> for the big blind<br/>");
    EXPECT_EQ(shown->text(), QStringLiteral("<b>Waiting</b> for the big blind<br/>"));
    label.setText("Waiting for the\nbig blind to post");
    EXPECT_TRUE(label.isWordWrap());
    EXPECT_EQ(shown->text(), QStringLiteral("Waiting for the\nbig blind to post"));

}

TEST_F(WidgetLabelTest, TheStyleSheetsAreTheWindowRuleOrTheLinksDeclarations)
{
    CWidgetStatic label;
    label.create(m_parent.get(), box(0, 0, 80, 20), "Pot", robotoFont(12.0, 0xFF0000FFu), 0, 1);
    EXPECT_EQ(label.textColorStyleSheet(),
              QStringLiteral("*#%1 { color: rgba( 255, 0, 0, 1 );background-color: transparent; }")
                  .arg(label.label()->objectName()));

    CRecordingEvents events;
    CWidgetHyperLink link(&events);
    CFont hover = robotoFont(12.0, 0xFF00FF00u);
    hover.setUnderline(true);
    link.create(m_parent.get(), box(0, 30, 200, 20), "Support", "mailto:help@example.com",
                robotoFont(12.0, 0xFFFF0000u), hover, 0, 2);
    ASSERT_TRUE(link.isWindow());
    EXPECT_EQ(link.style() & 0x4u, 0x4u);
    EXPECT_EQ(link.textColorStyleSheet(),
              QStringLiteral("background-color: transparent;color: rgba( 0, 0, 255, 1 );text-decoration: none;"));
    EXPECT_EQ(link.label()->textFormat(), Qt::RichText);
    EXPECT_FALSE(link.label()->openExternalLinks());
    EXPECT_EQ(link.label()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    const QImage painted = render(link.label());
    graphicstest::saveGrab(painted, "widgetlabel-link");
    EXPECT_GT(countPixels(painted, painted.rect(), graphicstest::isBluish), 10);
}

TEST_F(WidgetLabelTest, LinksLeaveForTheBrowserOnlyAsWebOrMailAddresses)
{
    CRecordingEvents events;
    CWidgetStatic label;
    label.setListener(&events);
    label.create(m_parent.get(), box(0, 0, 200, 20), "<a href=\"https://example.com/rules\">rules</a>",
                 robotoFont(12.0, 0xFF000000u), 0, 1);
    QtCustomLabel* shown = label.label();

    emit shown->linkActivated(QStringLiteral("https://example.com/rules"));
    emit shown->linkActivated(QStringLiteral("file:///etc/passwd"));
    emit shown->linkActivated(QStringLiteral("javascript:alert(1)"));
    emit shown->linkActivated(QStringLiteral("mailto:help@example.com"));
    ASSERT_EQ(events.activated.size(), 4u);
    EXPECT_EQ(m_catcher.urls,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/rules")),
                           QUrl(QStringLiteral("mailto:help@example.com"))}));

    // A form that takes the link keeps it from the browser.
    events.handleLinks = true;
    emit shown->linkActivated(QStringLiteral("https://example.com/other"));
    EXPECT_EQ(m_catcher.urls.size(), 2);

    // A link label asks its form, then goes to the browser with its address.
    events.handleLinks = false;
    CWidgetHyperLink link(&events);
    link.create(m_parent.get(), box(0, 30, 200, 20), "Cashier", "https://example.com/cashier",
                robotoFont(12.0, 0xFFFF0000u), robotoFont(12.0, 0xFFFF0000u), 0, 2);
    emit link.label()->linkActivated(QStringLiteral("https://example.com/cashier"));
    EXPECT_EQ(events.linkClicks, 1);
    ASSERT_EQ(m_catcher.urls.size(), 3);
    EXPECT_EQ(m_catcher.urls.last(), QUrl(QStringLiteral("https://example.com/cashier")));

    // A detached label leaves clicks and links alone.
    label.detach();
    emit shown->linkActivated(QStringLiteral("https://example.com/late"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shown, &press);
    EXPECT_EQ(m_catcher.urls.size(), 3);
    EXPECT_TRUE(events.clicked.empty());
    delete shown;
}

TEST_F(WidgetLabelTest, APressTellsTheForm)
{
    CRecordingEvents events;
    CWidgetStatic label;
    label.setListener(&events);
    label.create(m_parent.get(), box(0, 0, 100, 20), "Seat 4", robotoFont(12.0, 0xFF000000u), 0, 1);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label.label(), &press);
    EXPECT_EQ(events.clicked, (std::vector<IStatic*>{&label}));
}

TEST_F(WidgetLabelTest, AHelpHintShowsItsTipWhenArmedAndTheFormMaySupplyIt)
{
    CRecordingEvents events;
    CWidgetStatic label;
    label.setListener(&events);
    label.create(m_parent.get(), box(0, 0, 100, 20), "?", robotoFont(12.0, 0xFF000000u), 0, 1);
    label.setHelpHint(true);
    m_parentWidget.show();
    QtCustomLabel* shown = label.label();

    const auto askTip = [&] {
        QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), QPoint(103, 53));
        QCoreApplication::sendEvent(shown, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };

    // No tool tip and nothing from the form: nothing shows.
    EXPECT_EQ(askTip(), QString());
    ASSERT_EQ(events.asked.size(), 1u);
    EXPECT_EQ(events.asked[0], CPoint(103, 53));

    // The form supplies a text for the empty tip.
    events.supplied = "Time bank: 30 s";
    EXPECT_EQ(askTip(), QStringLiteral("Time bank: 30 s"));

    // A release disarms it; the next asks nothing and hides the tip.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shown, &release);
    EXPECT_FALSE(shown->isToolTipArmed());
    EXPECT_EQ(askTip(), QString());
    EXPECT_EQ(events.asked.size(), 2u);
    QCoreApplication::sendEvent(shown, &release);
    EXPECT_TRUE(shown->isToolTipArmed());

    // Without a form a set tool tip shows as it is.
    label.setListener(nullptr);
    label.setToolTip("Fold to any bet");
    EXPECT_TRUE(askTip().contains(QStringLiteral("Fold to any bet")));
}

TEST_F(WidgetLabelTest, AFittedImageKeepsItsProportionsAndADisabledLabelIsDimmed)
{
    CWidgetStatic label;
    label.m_images.loadImage(CImage(40, 20, 0xFF0000FFu), 1, 1);
    label.create(m_parent.get(), box(0, 0, 40, 40), "", robotoFont(12.0, 0xFF000000u), 0, 1);
    ASSERT_TRUE(label.isWindow());
    label.setScaleImageToFit(true);
    QImage painted = render(label.label()).convertToFormat(QImage::Format_ARGB32);
    graphicstest::saveGrab(painted, "widgetlabel-fitted");
    // Full width, centred vertically: rows 10 to 29 red, the rest empty.
    EXPECT_EQ(countPixels(painted, QRect(0, 10, 40, 20), graphicstest::isReddish), 40 * 20);
    EXPECT_EQ(countPixels(painted, QRect(0, 0, 40, 10), graphicstest::isTransparent), 40 * 10);
    EXPECT_EQ(countPixels(painted, QRect(0, 30, 40, 10), graphicstest::isTransparent), 40 * 10);

    label.enableWindow(false);
    painted = render(label.label()).convertToFormat(QImage::Format_ARGB32);
    EXPECT_NEAR(qAlpha(painted.pixel(20, 20)), 144, 2);
}

TEST_F(WidgetLabelTest, TheInfoTipIsAPanelWithItsTextInsetByTheMargins)
{
    CWidgetInfoTip tip;
    tip.showInfo(m_parent.get(), box(20, 20, 160, 60), "Raise\nto 40", robotoFont(14.0, 0xFFFFFFFFu), 0, 3);
    ASSERT_TRUE(tip.isWindow());
    QtCustomLabel* shown = tip.label();
    EXPECT_FALSE(shown->isHidden());
    EXPECT_EQ(shown->contentsMargins(), QMargins(5, 3, 9, 7));
    // The text takes the tool-tip text colour, not the one given.
    const QColor tipText = QToolTip::palette().brush(QPalette::ToolTipText).color();
    EXPECT_EQ(tip.font().color() & 0xFFFFFFu,
              std::uint32_t(tipText.red()) | std::uint32_t(tipText.green()) << 8 | std::uint32_t(tipText.blue()) << 16);

    const QImage painted = render(shown).convertToFormat(QImage::Format_ARGB32);
    graphicstest::saveGrab(painted, "widgetlabel-infotip");
    const QRgb base = painted.pixel(shown->width() / 2, shown->height() - 12);
    // Text pixels: clearly different from the panel, inside its frame.
    int left = painted.width(), top = painted.height();
    for (int y = 2; y < painted.height() - 6; ++y) {
        for (int x = 2; x < painted.width() - 6; ++x) {
            const QRgb p = painted.pixel(x, y);
            if (std::abs(qGray(p) - qGray(base)) > 80) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    EXPECT_GE(left, 5);
    EXPECT_LE(left, 8);
    EXPECT_GE(top, 3);
    // The shadow strip at the lower right is translucent black.
    EXPECT_EQ(qAlpha(painted.pixel(painted.width() - 3, painted.height() / 2)), 0x60);
}

TEST_F(WidgetLabelTest, AnAnimatedCellRunsOneMovieUntilAStillCellIsSelected)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("chips.gif"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(twoFrameGif());
    }
    CImage animated;
    ASSERT_TRUE(animated.load(Vivor::fromQString(file)));
    ASSERT_TRUE(animated.isDeferred());

    CWidgetStatic label;
    label.m_images.loadImage(CImage(2, 1, 0xFF00FF00u), 2, 1);
    label.m_images.imageAt(0, 0) = animated;
    label.create(m_parent.get(), CPosition(0, 0, 0, 0), "", robotoFont(12.0, 0xFF000000u), 0, 1);
    ASSERT_TRUE(label.isWindow());

    label.setImageIndex(0, 0);
    QMovie* movie = label.label()->movie();
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->fileName(), file);
    EXPECT_EQ(movie->state(), QMovie::Running);
    label.setImageIndex(0, 0);
    EXPECT_EQ(label.label()->movie(), movie);
    EXPECT_EQ(movie->state(), QMovie::Running);

    label.setImageIndex(1, 0);
    EXPECT_EQ(label.label()->movie(), nullptr);
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
}

TEST_F(WidgetLabelTest, TheWidgetsBackEndMakesTheseLabels)
{
    registerWidgetBackEnd();
    CRecordingEvents events;
    std::unique_ptr<IStatic> label(IStatic::createInstance(wsWidgets));
    std::unique_ptr<IHyperLink> link(IHyperLink::createInstance(wsWidgets, &events));
    std::unique_ptr<IInfoTip> tip(IInfoTip::createInstance(wsWidgets));
    EXPECT_NE(dynamic_cast<CWidgetStatic*>(label.get()), nullptr);
    EXPECT_NE(dynamic_cast<CWidgetHyperLink*>(link.get()), nullptr);
    EXPECT_NE(dynamic_cast<CWidgetInfoTip*>(tip.get()), nullptr);
}

#include "WidgetLabelTest.moc"
