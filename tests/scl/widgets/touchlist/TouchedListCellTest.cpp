#include "TouchListDoubles.h"

#include "scl/widgets/GrabOutput.h"

#include <QGraphicsProxyWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>

using namespace Vivor::scl;
using touchlistdoubles::CTouchListFixture;

namespace touchedlistcelltest {
namespace {

// Two columns (even and odd rows) by two rows (normal and selected overlay).
CImage backgroundGrid(int width, int height)
{
    const QColor colors[2][2] = {{QColor(255, 0, 0), QColor(0, 0, 255)}, {QColor(0, 255, 0), QColor(255, 255, 0)}};
    QPixmap pixmap(width * 2, height * 2);
    QPainter painter(&pixmap);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            painter.fillRect(column * width, row * height, width, height, colors[row][column]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

class TouchedListCellTest : public CTouchListFixture
{
};

TEST_F(TouchedListCellTest, AnEmbeddedControlSitsInTheMiddleAtItsFirstSize)
{
    m_rows.count = 3;
    auto list = makeList(300, 400, 60);
    QtTouchedListView* view = list->listView();
    QPushButton button("Join");
    button.resize(100, 40);
    CWidgetWindow control(&button, false);
    m_rows.embedRow = 1;
    m_rows.embedded = &control;
    list->reloadAll();
    QtTouchedListViewCell* cell = cellAt(view, 1);
    QPointer<QGraphicsProxyWidget> proxy = cell->embeddedProxy();
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->pos(), QPointF(100, 10));
    EXPECT_TRUE(button.testAttribute(Qt::WA_NoSystemBackground));

    // Bound again with the same control: the same holder.
    list->reloadAll();
    EXPECT_EQ(cell->embeddedProxy(), proxy);

    // Taken out, resized and embedded again: the first size stays.
    m_rows.embedded = nullptr;
    list->reloadAll();
    EXPECT_EQ(cell->embeddedProxy(), nullptr);
    EXPECT_EQ(button.parentWidget(), nullptr);
    button.setFixedSize(150, 50);
    m_rows.embedded = &control;
    list->reloadAll();
    ASSERT_NE(cell->embeddedProxy(), nullptr);
    EXPECT_EQ(button.size(), QSize(100, 40));
    m_rows.embedded = nullptr;
    list->reloadAll();
}

TEST_F(TouchedListCellTest, BackgroundsFollowRowParityAndTheSelectedOverlay)
{
    m_rows.count = 4;
    auto list = std::make_unique<CWidgetTouchedListView>(&m_rows, false);
    CTouchedListViewCellDesc& desc = list->cellDesc("");
    desc.size = CSize(200, 40);
    desc.backgroundImages.loadImage(backgroundGrid(200, 40), 2, 2);
    desc.findItemDesc("leftText")->position = CPosition(10, 20, 180, 40, haLeft, vaMiddle);
    list->create(m_formWindow.get(), CPosition(0, 0, 200, 160), widgetfixture::roboto(11), 0, 1);
    showForm();
    list->setSelectedIndex(2);
    QtTouchedListView* view = list->listView();
    const QImage grab = view->grab().toImage();
    widgetgrabs::keepGrab(grab, "touchlist-backgrounds");
    EXPECT_EQ(grab.pixelColor(195, 5), QColor(255, 0, 0));
    EXPECT_EQ(grab.pixelColor(195, 45), QColor(0, 0, 255));
    // Row 2 is selected: the overlay of its (even) column.
    EXPECT_EQ(grab.pixelColor(195, 85), QColor(0, 255, 0));
    EXPECT_EQ(grab.pixelColor(195, 125), QColor(0, 0, 255));

    // The fading overlay lets the normal background through.
    cellAt(view, 2)->setSelectionOpacity(0.0);
    EXPECT_EQ(view->grab().toImage().pixelColor(195, 85), QColor(255, 0, 0));
}

} // namespace
} // namespace touchedlistcelltest
