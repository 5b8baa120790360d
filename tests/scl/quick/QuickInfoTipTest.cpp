// The quick info tip: a balloon whose text takes the application's tool-tip
// colour whatever the font says, inset 9 pixels on the left and 5 elsewhere,
// shown where it is placed and hidden on request.

#include "QuickFixture.h"

#include "scl/hyperlink/IInfoTip.h"
#include "scl/quick/QuickInfoTip.h"

#include <QPalette>
#include <QQuickItem>
#include <QToolTip>

#include <memory>

using namespace Vivor::scl;

namespace quickinfotiptest {
namespace {

// Red tool-tip text on a pale yellow balloon for the test's length.
class CToolTipColours
{
public:
    CToolTipColours() : m_saved(QToolTip::palette())
    {
        QPalette palette = m_saved;
        palette.setColor(QPalette::ToolTipText, QColor(220, 0, 0));
        palette.setColor(QPalette::ToolTipBase, QColor(255, 250, 200));
        QToolTip::setPalette(palette);
    }
    ~CToolTipColours() { QToolTip::setPalette(m_saved); }

private:
    QPalette m_saved;
};

bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

bool isBlack(const QColor& c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class QuickInfoTipTest : public quickfixture::CQuickFixture
{
};

} // namespace quickinfotiptest

using namespace quickinfotiptest;

TEST_F(QuickInfoTipTest, TheTipShowsItsTextInTheToolTipColourInsideItsPaddings)
{
    CToolTipColours colours;
    std::unique_ptr<IInfoTip> tip(IInfoTip::createInstance(wsQuick));
    ASSERT_NE(tip, nullptr);
    CFont black;
    black.setFace("Roboto");
    black.setSize(14.0);
    black.setColor(0xFF000000u);
    CPosition position(40, 40, 220, 40, haLeft, vaTop);
    position.widthGiven = true;
    position.heightGiven = true;
    tip->showInfo(m_hostWindow.get(), position, "Seat open", black, 0, 5);

    auto* quick = dynamic_cast<CQuickInfoTip*>(tip.get());
    ASSERT_NE(quick, nullptr);
    ASSERT_TRUE(quick->isWindow());
    QQuickItem* item = quick->item();
    EXPECT_EQ(item->property("leftPadding").toInt(), 9);
    EXPECT_EQ(item->property("topPadding").toInt(), 5);
    EXPECT_EQ(item->property("rightPadding").toInt(), 5);
    EXPECT_EQ(item->property("bottomPadding").toInt(), 5);
    EXPECT_EQ(item->property("color").value<QColor>(), QColor(220, 0, 0));
    EXPECT_TRUE(quick->isVisible());

    const QImage drawn = grabHost();
    quickfixture::keepGrab(drawn, "quick-info-tip");
    // Inside the balloon's border the text is red, never black, and starts
    // after the left padding.
    EXPECT_GT(quickfixture::countPixels(drawn, QRect(49, 45, 120, 30), isRed), 20);
    EXPECT_EQ(quickfixture::countPixels(drawn, QRect(42, 42, 216, 36), isBlack), 0);
    EXPECT_EQ(quickfixture::countPixels(drawn, QRect(42, 42, 7, 36), isRed), 0);
    // The balloon is drawn in the tool-tip base colour around the text.
    EXPECT_TRUE(quickfixture::near(drawn.pixelColor(250, 70), QColor(255, 250, 200), 12));

    tip->hideInfo();
    EXPECT_FALSE(quick->isVisible());
}
