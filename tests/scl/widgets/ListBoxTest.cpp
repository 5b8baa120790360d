#include "scl/widgets/ListBox.h"
#include "scl/widgets/QtCustomListBox.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace listboxtest {

using widgetfixture::CWidgetFixture;

class CRecorder : public IListBoxEvents
{
public:
    void listBoxCurrentRowChanged(CListBox* /*listBox*/, int row) override { currentRows.push_back(row); }
    void listBoxRowClicked(CListBox* /*listBox*/, int row) override { clickedRows.push_back(row); }

    std::vector<int> currentRows;
    std::vector<int> clickedRows;
};

CPosition skinPosition()
{
    CPosition position(10, 10, 200, 150);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// The colour at the middle of an item's background texture; invalid without one.
QColor backgroundColour(const QListWidgetItem* item)
{
    const QBrush brush = item->background();
    if (brush.style() != Qt::TexturePattern)
        return QColor();
    const QImage texture = brush.texture().toImage();
    return texture.pixelColor(texture.width() / 2, texture.height() / 2);
}

class ListBoxTest : public CWidgetFixture
{
protected:
    // Skins, each with its index as data; backgrounds with the given rows
    // (red, then green), 24 pixels high.
    std::unique_ptr<CListBox> makeList(int backgroundRows, const std::vector<const char*>& texts)
    {
        auto list = std::make_unique<CListBox>(&m_recorder);
        if (backgroundRows > 0)
            list->itemBackgrounds().loadImage(widgetfixture::stateStrip(backgroundRows, 200, 24), 1,
                                              static_cast<unsigned>(backgroundRows));
        list->setItemFont(widgetfixture::roboto(11, 0xFF204060u));
        list->create(m_formWindow.get(), skinPosition(), widgetfixture::roboto(10), 0, 5);
        std::int64_t data = 0;
        for (const char* text : texts)
            list->addItem(CStringUtf8(text), 1000 + data++);
        return list;
    }

    CRecorder m_recorder;
};

} // namespace listboxtest

using namespace listboxtest;

TEST_F(ListBoxTest, ItemsCarryTextDataFontAndBackground)
{
    auto list = makeList(2, {"Classic", "Dark", "Lagoon"});
    QListWidget* widget = list->listWidget();
    ASSERT_NE(qobject_cast<QtCustomListBox*>(widget), nullptr);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(std::string(list->itemText(1).c_str()), "Dark");
    EXPECT_EQ(list->itemData(2), 1002);
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(list->hasSelection());

    const QListWidgetItem* item = widget->item(0);
    EXPECT_EQ(item->font().pixelSize(), 14);
    EXPECT_EQ(item->foreground().color(), QColor(0x60, 0x40, 0x20));
    EXPECT_EQ(backgroundColour(item), widgetfixture::rowColors[0]);
    // Each item is as high as its background image.
    EXPECT_EQ(widget->visualItemRect(item).height(), 24);
    EXPECT_EQ(widget->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_NE(qobject_cast<QtCustomListBoxItemDelegate*>(widget->itemDelegate()), nullptr);

    list->setItemText(1, CStringUtf8("Midnight"));
    list->setItemData(1, -7);
    EXPECT_EQ(std::string(list->itemText(1).c_str()), "Midnight");
    EXPECT_EQ(list->itemData(1), -7);
    // Rows outside the list touch nothing.
    list->setItemText(9, CStringUtf8("x"));
    EXPECT_EQ(std::string(list->itemText(9).c_str()), "");
    EXPECT_EQ(list->itemData(-1), 0);
    EXPECT_TRUE(m_recorder.currentRows.empty());

    auto plain = makeList(0, {"Classic"});
    EXPECT_EQ(plain->listWidget()->item(0)->background().style(), Qt::NoBrush);
    EXPECT_EQ(plain->listWidget()->visualItemRect(plain->listWidget()->item(0)).height(), 30);
}

TEST_F(ListBoxTest, TheCurrentItemShowsByItsBackgroundOnly)
{
    auto list = makeList(2, {"Classic", "Dark", "Lagoon"});
    QListWidget* widget = list->listWidget();
    list->setCurrentRow(1);
    list->setCurrentRow(2);
    EXPECT_EQ(m_recorder.currentRows, (std::vector<int>{1, 2}));
    EXPECT_EQ(backgroundColour(widget->item(2)), widgetfixture::rowColors[1]);
    EXPECT_EQ(backgroundColour(widget->item(1)), widgetfixture::rowColors[0]);
    EXPECT_TRUE(list->hasSelection());

    // No selection highlight and no focus frame over the current item's image.
    widget->setFocus();
    const QImage grab = list->grabImage();
    widgetgrabs::keepGrab(grab, "listbox");
    const QRect current = widget->visualItemRect(widget->item(2));
    const QPoint inViewport = widget->viewport()->mapTo(widget, current.topLeft());
    EXPECT_EQ(grab.pixelColor(inViewport + QPoint(150, 2)), widgetfixture::rowColors[1]);
    EXPECT_EQ(grab.pixelColor(inViewport + QPoint(150, current.height() - 2)), widgetfixture::rowColors[1]);

    list->clearSelection();
    EXPECT_FALSE(list->hasSelection());
    EXPECT_EQ(backgroundColour(widget->item(2)), widgetfixture::rowColors[0]);

    // With a one-row strip the current item looks like every other.
    auto oneRow = makeList(1, {"Classic", "Dark"});
    oneRow->setCurrentRow(0);
    EXPECT_EQ(backgroundColour(oneRow->listWidget()->item(0)), widgetfixture::rowColors[0]);
}

TEST_F(ListBoxTest, OnlyThePlayerAndSetCurrentRowNotify)
{
    auto list = makeList(2, {"Classic", "Dark", "Lagoon"});
    list->removeItemWidget(0);
    list->sortItems(false);
    EXPECT_EQ(std::string(list->itemText(0).c_str()), "Lagoon");
    EXPECT_EQ(std::string(list->itemText(2).c_str()), "Classic");
    list->sortItems(true);
    EXPECT_EQ(std::string(list->itemText(0).c_str()), "Classic");
    EXPECT_TRUE(m_recorder.currentRows.empty());

    // A click on the third row.
    QListWidget* widget = list->listWidget();
    m_form.show();
    const QPoint at = widget->visualItemRect(widget->item(2)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget->viewport(), &press);
    QApplication::sendEvent(widget->viewport(), &release);
    EXPECT_EQ(m_recorder.currentRows, (std::vector<int>{2}));
    EXPECT_EQ(m_recorder.clickedRows, (std::vector<int>{2}));

    list->clear();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(m_recorder.currentRows, (std::vector<int>{2}));
    m_form.hide();
}

TEST_F(ListBoxTest, IconsComeFromTheItemImages)
{
    auto list = makeList(0, {"Classic", "Dark"});
    list->itemImages().loadImage(widgetfixture::stateStrip(1, 32, 16), 2, 1);
    list->setItemIcon(0, 1);
    list->setItemIcon(1, 2);
    EXPECT_FALSE(list->listWidget()->item(0)->icon().isNull());
    EXPECT_TRUE(list->listWidget()->item(1)->icon().isNull());
}

TEST_F(ListBoxTest, FlagsShapeTheStyleSheetAndDirection)
{
    auto list = std::make_unique<CListBox>(&m_recorder);
    list->setRightToLeft(true);
    list->create(m_formWindow.get(), skinPosition(), widgetfixture::roboto(10), 0, 5);
    list->addItem(CStringUtf8("Classic"), 1);
    QListWidget* widget = list->listWidget();
    EXPECT_EQ(widget->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(widget->item(0)->data(Qt::TextAlignmentRole).toInt(), 145);
    list->setRightToLeft(false);
    EXPECT_EQ(widget->layoutDirection(), QApplication::layoutDirection());

    list->setTransparentBackground(true);
    list->setBorderless(true);
    EXPECT_TRUE(list->textColorStyleSheet().endsWith(QStringLiteral("background-color: transparent; border: none; }")));
    EXPECT_TRUE(widget->styleSheet().contains(QStringLiteral("border: none;")));
}

TEST_F(ListBoxTest, ReCreationKeepsItemsAndTheCurrentRow)
{
    auto list = makeList(2, {"Classic", "Dark", "Lagoon"});
    list->setCurrentRow(1);
    m_recorder.currentRows.clear();
    list->create(m_formWindow.get(), skinPosition(), widgetfixture::roboto(10), 0, 5);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(std::string(list->itemText(2).c_str()), "Lagoon");
    EXPECT_EQ(list->itemData(2), 1002);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(m_recorder.currentRows, (std::vector<int>{1}));
    EXPECT_EQ(backgroundColour(list->listWidget()->item(1)), widgetfixture::rowColors[1]);

    // An open height is the window's.
    CSize size;
    EXPECT_TRUE(list->getControlSize(size));
    EXPECT_EQ(size.width, 200);
    EXPECT_EQ(size.height, 150);
}
