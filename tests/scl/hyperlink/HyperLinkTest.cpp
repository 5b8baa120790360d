#include "scl/hyperlink/HyperLinkImpl.h"
#include "scl/hyperlink/IHyperLink.h"
#include "scl/hyperlink/IInfoTip.h"
#include "scl/hyperlink/LinkHtml.h"

#include "scl/hyperlink/HyperLinkDoubles.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using namespace hyperlinkdoubles;

namespace hyperlinktest {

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

CFont robotoFont(double size, bool bold = false)
{
    return CFont("Roboto", bold, false, false, 0, size, 0xff000000u, CScaling(), CScaling());
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const char* const kNbsp = "\xC2\xA0";

class HyperLinkTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        registerTestLinks();
    }

    void SetUp() override
    {
        m_parentWidget.resize(400, 200);
        m_parent = std::make_unique<CTestWindow>(&m_parentWidget, false);
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, &m_catcher, "open");
    }

    void TearDown() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    std::unique_ptr<CTestHyperLink> makeLink(const CStringUtf8& text, const CStringUtf8& url)
    {
        auto link = std::make_unique<CTestHyperLink>(&m_events);
        link->create(m_parent.get(), CPosition(20, 30, 0, 0), text, url, robotoFont(13), robotoFont(13, true));
        return link;
    }

    QWidget m_parentWidget;
    std::unique_ptr<CTestWindow> m_parent;
    CTestLinkEvents m_events;
    CUrlCatcher m_catcher;
};

} // namespace hyperlinktest

using namespace hyperlinktest;

TEST_F(HyperLinkTest, TheSubsystemPicksTheBackEnd)
{
    std::unique_ptr<IHyperLink> widgets(IHyperLink::createInstance(wsWidgets, &m_events));
    EXPECT_NE(dynamic_cast<CTestHyperLink*>(widgets.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CTestQuickHyperLink*>(widgets.get()), nullptr);
    EXPECT_EQ(dynamic_cast<IStatic*>(widgets.get())->listener(), &m_events);
    std::unique_ptr<IHyperLink> quick(IHyperLink::createInstance(wsQuick, &m_events));
    EXPECT_NE(dynamic_cast<CTestQuickHyperLink*>(quick.get()), nullptr);

    std::unique_ptr<IInfoTip> tip(IInfoTip::createInstance(wsWidgets));
    EXPECT_NE(dynamic_cast<CTestInfoTip*>(tip.get()), nullptr);
    std::unique_ptr<IInfoTip> quickTip(IInfoTip::createInstance(wsQuick));
    EXPECT_NE(dynamic_cast<CTestQuickInfoTip*>(quickTip.get()), nullptr);

    for (const int other : {2, -1}) {
        EXPECT_EQ(IHyperLink::createInstance(other, &m_events), nullptr) << other;
        EXPECT_EQ(IInfoTip::createInstance(other), nullptr) << other;
    }
}

using HyperLinkDeathTest = HyperLinkTest;

TEST_F(HyperLinkDeathTest, ALinkWithoutAListenerStopsTheProgram)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_DEATH(CTestHyperLink(nullptr), "CHyperLinkImpl.*eventProcessor != nullptr");
}

TEST(LinkHtml, TheLabelShowsOneEscapedAnchor)
{
    const QString style = QStringLiteral("color: #1a5fb4;");
    struct Row
    {
        const char* name;
        const char* text;
        const char* url;
        const char* html; // after the style block
        const char* address;
        const char* linkText;
    };
    const Row rows[] = {
        {"three words", "Join the table", "https://example.com/join",
         "<a href=\"https://example.com/join\">Join&nbsp;the&nbsp;table</a>", "https://example.com/join",
         "Join\xC2\xA0the\xC2\xA0table"},
        {"a trailing space", "Lobby ", "https://example.com", "<a href=\"https://example.com\">Lobby&nbsp;</a>",
         "https://example.com", "Lobby\xC2\xA0"},
        {"two spaces in a row", "a  b", "https://example.com", "<a href=\"https://example.com\">a&nbsp;&nbsp;b</a>",
         "https://example.com", "a\xC2\xA0\xC2\xA0" "b"},
        {"markup in the text is shown, not run", "<b>Bold</b> & <i>x</i>", "https://example.com",
         "<a href=\"https://example.com\">&lt;b&gt;Bold&lt;/b&gt;&nbsp;&amp;&nbsp;&lt;i&gt;x&lt;/i&gt;</a>",
         "https://example.com", "<b>Bold</b>\xC2\xA0&\xC2\xA0<i>x</i>"},
        {"no text shows the address", "", "https://example.com/help", "<a href=\"https://example.com/help\">https://example.com/help</a>",
         "https://example.com/help", "https://example.com/help"},
        {"no address: the text is the address", "https://example.com/terms", "",
         "<a href=\"https://example.com/terms\">https://example.com/terms</a>", "https://example.com/terms",
         "https://example.com/terms"},
        {"no URL gives the default address", "Help", "http://exa mple.com",
         "<a href=\"http://example.com\">Help</a>", "http://example.com", "Help"},
        {"ampersands of the query", "Cashier", "https://example.com/c?a=1&lt=2",
         "<a href=\"https://example.com/c?a=1&amp;lt=2\">Cashier</a>", "https://example.com/c?a=1&lt=2", "Cashier"},
        {"entities in the query stay text", "Cashier", "https://example.com/c?x=1&amp;y=2&lt;z",
         "<a href=\"https://example.com/c?x=1&amp;amp;y=2&amp;lt;z\">Cashier</a>",
         "https://example.com/c?x=1&amp;y=2&lt;z", "Cashier"},
        {"a quote cannot end the attribute", "Rules", "https://example.com/\"onmouseover=\"x",
         "<a href=\"https://example.com/%22onmouseover=%22x\">Rules</a>", "https://example.com/%22onmouseover=%22x",
         "Rules"},
        {"percent signs are not placeholders", "100%1", "https://example.com/a%20b%2",
         "<a href=\"https://example.com/a%2520b%252\">100%1</a>", "https://example.com/a%2520b%252", "100%1"},
        {"non-ASCII text", "Caf\xC3\xA9", "https://example.com", "<a href=\"https://example.com\">Caf\xC3\xA9</a>",
         "https://example.com", "Caf\xC3\xA9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CStringUtf8 html = composeLinkHtml(style, row.text, row.url);
        EXPECT_STREQ(html.c_str(), (std::string("<style type=text/css>a { color: #1a5fb4; }</style>") + row.html).c_str());
        const CLabelLink link = readLabelLink(html);
        EXPECT_STREQ(link.address.c_str(), row.address);
        EXPECT_STREQ(link.text.c_str(), row.linkText);
    }
}

TEST(LinkHtml, ATextWithItsOwnAnchorIsShownAsWritten)
{
    const QString style = QStringLiteral("color: red;");
    const char* const written = "Read the <a href=\"https://example.com/terms\">terms</a> first";
    const CStringUtf8 html = composeLinkHtml(style, written, "");
    EXPECT_EQ(html, CStringUtf8(std::string("<style type=text/css>a { color: red; }</style>") + written));
    const CLabelLink link = readLabelLink(html);
    EXPECT_EQ(link.address, CStringUtf8("https://example.com/terms"));
    EXPECT_EQ(link.text, CStringUtf8("Read the terms first"));

    // An anchor without an address is no link: the text becomes the address.
    const CStringUtf8 bare = composeLinkHtml(style, "<a name=\"x\">x</a>", "");
    EXPECT_NE(std::string(bare.c_str()).find("&lt;a&nbsp;name="), std::string::npos) << bare.c_str();

    // Without any anchor the whole input is the link text.
    const CLabelLink none = readLabelLink("<p>first</p><p>second</p>");
    EXPECT_TRUE(none.address.empty());
    EXPECT_EQ(none.text, CStringUtf8("<p>first</p><p>second</p>"));

    // The first paragraph with a link wins.
    const CLabelLink first =
        readLabelLink("<p>plain</p><p>one <a href=\"https://a.example\">A</a></p><p><a href=\"https://b.example\">B</a></p>");
    EXPECT_EQ(first.address, CStringUtf8("https://a.example"));
    EXPECT_EQ(first.text, CStringUtf8("one A"));
}

TEST_F(HyperLinkTest, ALiveLinkShowsItsTextAndAddressAndKeepsOneWhenTheOtherChanges)
{
    auto link = makeLink("Forgot your password?", "https://example.com/reset");
    QLabel* label = link->label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("<style type=text/css>a { color: #1a5fb4; }</style>"
                                            "<a href=\"https://example.com/reset\">Forgot&nbsp;your&nbsp;password?</a>"));
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/reset"));
    const CStringUtf8 shown = utf8(QStringLiteral("Forgot\u00a0your\u00a0password?"));
    EXPECT_EQ(link->linkText(), shown);
    EXPECT_EQ(link->text(), shown);
    EXPECT_EQ(link->position().x, 20);
    EXPECT_EQ(link->position().y, 30);

    link->setText("Reset it");
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/reset"));
    EXPECT_EQ(link->linkText(), CStringUtf8(std::string("Reset") + kNbsp + "it"));

    link->setUrl("https://example.com/other");
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/other"));
    EXPECT_EQ(link->linkText(), CStringUtf8(std::string("Reset") + kNbsp + "it"));

    // Showing the current cell again shows the same link.
    const CStringUtf8 textBefore = link->linkText();
    link->refreshImage();
    EXPECT_EQ(link->linkText(), textBefore);
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/other"));
    EXPECT_FALSE(link->label()->text().contains(QStringLiteral("&lt;"))) << link->label()->text().toStdString();

    // Content meant for labels leaves a link alone.
    link->setContent(m_parent.get(), CPosition(0, 0, 5, 5), "Other", robotoFont(20));
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/other"));
    EXPECT_EQ(link->position().x, 20);

    // Before the label exists nothing is stored.
    CTestHyperLink unbound(&m_events);
    unbound.IHyperLink::create(m_parent.get(), CPosition(1, 1, 0, 0), "x", "https://example.com", robotoFont(13),
                               robotoFont(13));
    EXPECT_TRUE(unbound.storedText().empty());
    EXPECT_TRUE(unbound.position().isNull());
}

TEST_F(HyperLinkTest, TheLabelIsSizedForTheLargerOfItsFonts)
{
    auto link = makeLink("Create an account", "https://example.com/join");
    const CStringUtf8 text = link->linkText();
    const CSize normal = link->textSize(text, 0, &link->font());
    const CSize hover = link->textSize(text, 0, &link->downFont());
    ASSERT_GT(hover.width, normal.width);
    EXPECT_EQ(link->position().size(), CSize(hover.width, std::max(normal.height, hover.height)));
    EXPECT_EQ(link->label()->size(), QSize(hover.width, std::max(normal.height, hover.height)));
}

TEST_F(HyperLinkTest, AClickGoesToTheFormFirstThenToTheBrowserForWebAndMailLinksOnly)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* url;
        bool formHandles;
        const char* opened; // null: nothing opened
    };
    const Row rows[] = {
        {"the form handles it", "Cashier", "https://example.com/cashier", true, nullptr},
        {"https", "Cashier", "https://example.com/cashier", false, "https://example.com/cashier"},
        {"http", "News", "http://example.com/news", false, "http://example.com/news"},
        {"mail", "Support", "mailto:support@example.com", false, "mailto:support@example.com"},
        {"a local file", "Log", "file:///tmp/client.log", false, nullptr},
        {"a script", "Run", "javascript:alert(1)", false, nullptr},
        {"another scheme", "Files", "ftp://example.com/f", false, nullptr},
        {"a relative address", "Some words", "", false, nullptr},
        {"a written anchor to a file", "<a href=\"file:///etc/hosts\">hosts</a>", "", false, nullptr},
        {"a written anchor to the web", "See <a href=\"https://example.com/faq\">FAQ</a>", "", false,
         "https://example.com/faq"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_catcher.urls.clear();
        m_events.clicked.clear();
        m_events.handles = row.formHandles;
        auto link = makeLink(row.text, row.url);
        emit link->label()->linkActivated(QStringLiteral("ignored"));
        ASSERT_EQ(m_events.clicked.size(), 1u);
        EXPECT_EQ(m_events.clicked.front(), static_cast<IHyperLink*>(link.get()));
        if (row.opened == nullptr) {
            EXPECT_TRUE(m_catcher.urls.isEmpty()) << m_catcher.urls.value(0).toString().toStdString();
        } else {
            ASSERT_EQ(m_catcher.urls.size(), 1);
            EXPECT_EQ(m_catcher.urls.front(), QUrl(QString::fromUtf8(row.opened)));
        }
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(HyperLinkTest, HoveringSwitchesToTheHoverFontAndBack)
{
    auto link = makeLink("Sign in", "https://example.com/login");
    QLabel* label = link->label();
    m_parentWidget.show();
    const QFont normal = *link->font().qFont();
    const QFont hover = *link->downFont().qFont();
    ASSERT_NE(normal, hover);

    const int stylesBefore = link->textStyleApplied;
    QCursor::setPos(label->mapToGlobal(QPoint(2, 2)));
    ASSERT_EQ(QCursor::pos(), label->mapToGlobal(QPoint(2, 2))) << "the platform keeps no cursor";
    link->updateHoverState();
    EXPECT_EQ(link->appliedFonts.back(), hover);
    EXPECT_EQ(link->textStyleApplied, stylesBefore + 1);
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/login"));
    EXPECT_EQ(link->linkText(), CStringUtf8(std::string("Sign") + kNbsp + "in"));

    QCursor::setPos(label->mapToGlobal(QPoint(-20, -20)));
    link->updateHoverState();
    EXPECT_EQ(link->appliedFonts.back(), normal);

    // The label's own enter and leave events lead there too.
    QEvent enter(QEvent::Enter);
    const std::size_t appliedBefore = link->appliedFonts.size();
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(link->appliedFonts.size(), appliedBefore + 1);
    m_parentWidget.hide();
}

TEST_F(HyperLinkTest, RecreatingKeepsTheAddressAndTakesTheNewColours)
{
    auto link = makeLink("Open the lobby", "https://example.com/lobby");
    SavedParams saved = link->destroyAndSaveParams(0);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::any_cast<CStringUtf8>(saved.front()), CStringUtf8("https://example.com/lobby"));

    auto* fresh = new QLabel(&m_parentWidget);
    fresh->setStyleSheet(QStringLiteral("color: #c01c28;"));
    link->postCreateControlAndRestoreParams(fresh, 3, saved);
    EXPECT_EQ(link->url(), CStringUtf8("https://example.com/lobby"));
    // The link text comes back with its spaces non-breaking, as shown.
    EXPECT_EQ(fresh->text(), QStringLiteral("<style type=text/css>a { color: #c01c28; }</style>"
                                            "<a href=\"https://example.com/lobby\">Open\u00a0the\u00a0lobby</a>"));

    // A link that never had a label saves nothing and gets no address.
    CTestHyperLink unbound(&m_events);
    SavedParams none = unbound.destroyAndSaveParams(0);
    EXPECT_TRUE(none.empty());
    unbound.postCreateControlAndRestoreParams(new QLabel(&m_parentWidget), 4, none);
    EXPECT_TRUE(unbound.url().empty());
}

TEST_F(HyperLinkTest, ALinkLabelLooksLikeALink)
{
    auto link = makeLink("Terms and conditions", "https://example.com/terms");
    m_parentWidget.setStyleSheet(QStringLiteral("background: white;"));
    const QImage image = m_parentWidget.grab().toImage();
    // The anchor is drawn in the style's colour.
    const QRect rect = link->label()->geometry();
    bool linkColoured = false;
    for (int y = rect.top(); y <= rect.bottom() && !linkColoured; ++y)
        for (int x = rect.left(); x <= rect.right() && !linkColoured; ++x) {
            const QColor c = image.pixelColor(x, y);
            linkColoured = c.blue() > 120 && c.red() < 100 && c.green() < 140;
        }
    EXPECT_TRUE(linkColoured);
}

TEST_F(HyperLinkTest, AnInfoTipCentresOneLineOnItsPointAndPadsItsText)
{
    CTestInfoTip tip;
    tip.createLabel(&m_parentWidget);
    tip.setFont(robotoFont(12));

    CTestStatic plain;
    plain.setFont(robotoFont(12));
    const CSize measured = plain.textSize("Raise to 40", 0);
    tip.setText("Raise to 40");
    EXPECT_EQ(tip.tipSize(), CSize(measured.width + 14, measured.height + 10));
    EXPECT_EQ(tip.position().hAlign, haCenter);

    CPosition at = tip.position();
    at.x = 150;
    at.y = 80;
    tip.setPosition(at);
    EXPECT_FALSE(tip.label()->isHidden());
    EXPECT_EQ(tip.position().size(), tip.tipSize());
    EXPECT_EQ(tip.label()->geometry().left(), 150 - halfRounded(tip.tipSize().width));

    tip.setText("Raise\nto 40");
    EXPECT_EQ(tip.position().hAlign, haLeft);
    EXPECT_EQ(tip.designPosition().hAlign, haLeft);
    at = tip.position();
    tip.setPosition(at);
    EXPECT_EQ(tip.label()->geometry().left(), 150);

    tip.hideInfo();
    EXPECT_TRUE(tip.label()->isHidden());
    EXPECT_EQ(tip.position().vAlign, vaMiddle);
    EXPECT_EQ(tip.designPosition().vAlign, vaMiddle);

    // An empty tip is all padding.
    tip.setText("");
    EXPECT_EQ(tip.tipSize(), CSize(14, 10));
}

#include "HyperLinkTest.moc"
