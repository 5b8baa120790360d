#include "scl/widgets/StatusBar.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>

#include <vector>

// The status bar over a real QStatusBar: panels by name, their labels,
// separators and icons, and the bar's background.

namespace statusbartest {
namespace {

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using widgetfixture::CWidgetFixture;

std::vector<std::string> asStrings(const std::vector<CStringUtf8>& texts)
{
    std::vector<std::string> out;
    for (const CStringUtf8& text : texts)
        out.emplace_back(text.c_str());
    return out;
}

class StatusBarTest : public CWidgetFixture
{
protected:
    void SetUp() override
    {
        CWidgetFixture::SetUp();
        m_bar.create(m_formWindow.get(), CPosition(0, 170, 300, 30, haLeft, vaTop),
                     widgetfixture::roboto(9, 0xFF000000u), 0, 12);
        m_bar.setPanels({CStringUtf8("room"), CStringUtf8("players"), CStringUtf8("clock")});
    }

    // The labels in the bar, left to right.
    std::vector<QLabel*> shownLabels() const
    {
        std::vector<QLabel*> labels;
        for (QLabel* label : m_bar.statusBar()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            labels.push_back(label);
        std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        return labels;
    }

    CStatusBar m_bar;
};

TEST_F(StatusBarTest, PanelsShowTheirTextsWithSeparatorsBetweenVisiblePanelsOnly)
{
    m_bar.setPanelText(CStringUtf8("room"), CStringUtf8("Lobby"));
    m_bar.setPanelSecondText(CStringUtf8("room"), CStringUtf8("(3)"));
    m_bar.setPanelText(CStringUtf8("players"), CStringUtf8("120"));
    EXPECT_EQ(asStrings(m_bar.panelNames()), (std::vector<std::string>{"room", "players", "clock"}));
    EXPECT_EQ(asStrings(m_bar.panelTexts()), (std::vector<std::string>{"Lobby", "120", ""}));
    EXPECT_EQ(m_bar.textLabel(CStringUtf8("room"))->text(), QStringLiteral("Lobby (3)"));
    const QColor dark = QApplication::palette().color(QPalette::Dark);
    EXPECT_EQ(m_bar.textLabel(CStringUtf8("room"))->styleSheet(),
              QStringLiteral("color: rgba( 0, 0, 0, 1 ); border-right: 1px solid rgba( %1, %2, %3, 1 );")
                  .arg(dark.red())
                  .arg(dark.green())
                  .arg(dark.blue()));
    EXPECT_TRUE(m_bar.textLabel(CStringUtf8("players"))->styleSheet().contains(QStringLiteral("border-right")));
    EXPECT_FALSE(m_bar.textLabel(CStringUtf8("clock"))->styleSheet().contains(QStringLiteral("border-right")));
    EXPECT_EQ(m_bar.iconLabel(CStringUtf8("room"))->styleSheet(),
              QStringLiteral("color: rgba( 0, 0, 0, 1 ); background-color: transparent;"));

    // The last visible panel has no separator even with hidden ones after it.
    m_bar.setPanelVisible(CStringUtf8("clock"), false);
    EXPECT_EQ(m_bar.textLabel(CStringUtf8("clock")), nullptr);
    EXPECT_EQ(m_bar.iconLabel(CStringUtf8("clock")), nullptr);
    EXPECT_FALSE(m_bar.textLabel(CStringUtf8("players"))->styleSheet().contains(QStringLiteral("border-right")));

    // Unknown names change nothing.
    m_bar.setPanelText(CStringUtf8("nobody"), CStringUtf8("x"));
    m_bar.setPanelVisible(CStringUtf8("nobody"), false);
    EXPECT_EQ(m_bar.panelNames().size(), 3u);
    EXPECT_EQ(shownLabels().size(), 4u);
}

TEST_F(StatusBarTest, APanelShownAgainGetsNewLabelsInItsPlaceWithTextAndIcon)
{
    m_bar.setImage(CStringUtf8("dot"), widgetfixture::stateStrip(1, 8, 8));
    m_bar.setPanelImage(CStringUtf8("room"), CStringUtf8("dot"));
    m_bar.setPanelText(CStringUtf8("room"), CStringUtf8("Lobby"));
    QLabel* before = m_bar.textLabel(CStringUtf8("room"));
    m_bar.setPanelVisible(CStringUtf8("room"), false);
    m_bar.setPanelVisible(CStringUtf8("room"), true);
    QLabel* text = m_bar.textLabel(CStringUtf8("room"));
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text, before);
    EXPECT_EQ(text->text(), QStringLiteral("Lobby "));
    EXPECT_FALSE(m_bar.iconLabel(CStringUtf8("room"))->pixmap(Qt::ReturnByValue).isNull());

    m_bar.setPanelText(CStringUtf8("players"), CStringUtf8("120 players"));
    m_bar.setPanelText(CStringUtf8("clock"), CStringUtf8("12:00"));
    m_form.show();
    QCoreApplication::processEvents();
    const std::vector<QLabel*> labels = shownLabels();
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(labels[0], m_bar.iconLabel(CStringUtf8("room")));
    EXPECT_EQ(labels[1], text);
    const QImage image = m_bar.statusBar()->grab().toImage();
    widgetgrabs::keepGrab(image, "status-bar");
}

TEST_F(StatusBarTest, AnImageNameTheBarDoesNotHoldShowsNoIcon)
{
    m_bar.setImage(CStringUtf8("dot"), widgetfixture::stateStrip(1, 8, 8));
    m_bar.setPanelImage(CStringUtf8("players"), CStringUtf8("dot"));
    m_bar.setPanelImage(CStringUtf8("players"), CStringUtf8("missing"));
    EXPECT_FALSE(m_bar.iconLabel(CStringUtf8("players"))->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_TRUE(m_bar.iconLabel(CStringUtf8("room"))->pixmap(Qt::ReturnByValue).isNull());
}

TEST_F(StatusBarTest, TheBackgroundIsTheGradientOrThePalettesButtonColour)
{
    const QString name = m_bar.statusBar()->objectName();
    const QColor button = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(m_bar.textColorStyleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 ); background-color: rgba( %2, %3, %4, 1 ); } "
                             "QStatusBar::item { border: none; }")
                  .arg(name)
                  .arg(button.red())
                  .arg(button.green())
                  .arg(button.blue()));
    m_bar.setTopGradientColor(0xFF0000FFu);
    m_bar.setBottomGradientColor(0xFFFF0000u);
    EXPECT_EQ(m_bar.statusBar()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 ); background-color: qlineargradient(x1:0, y1:0, x2:0, "
                             "y2:1, stop:0 rgba( 255, 0, 0, 1 ), stop:1 rgba( 0, 0, 255, 1 )); } "
                             "QStatusBar::item { border: none; }")
                  .arg(name));
}

TEST_F(StatusBarTest, ReCreationKeepsTheSizeGripAndThePanels)
{
    m_bar.setPanelText(CStringUtf8("clock"), CStringUtf8("12:00"));
    m_bar.setSizeGripEnabled(false);
    m_bar.create(m_formWindow.get(), CPosition(0, 170, 300, 30, haLeft, vaTop), widgetfixture::roboto(9), 0, 12);
    EXPECT_FALSE(m_bar.statusBar()->isSizeGripEnabled());
    ASSERT_NE(m_bar.textLabel(CStringUtf8("clock")), nullptr);
    EXPECT_EQ(m_bar.textLabel(CStringUtf8("clock"))->text(), QStringLiteral("12:00 "));
    EXPECT_EQ(m_bar.textLabel(CStringUtf8("clock"))->parent(), m_bar.statusBar());
}

} // namespace
} // namespace statusbartest
