// How the quick touch list fills its cells: backgrounds by line parity and
// selection, item colours, texts and images, the provider keys, and what a
// refresh does to an item that became empty. Drawn in a real QQuickWindow
// and checked on the grabbed image where the pixels tell.

#include "QuickListDoubles.h"

#include "scl/quick/QuickImageProvider.h"

#include <QPainter>
#include <QPixmap>
#include <QUrl>

using namespace Vivor::scl;
using quicklistdoubles::CQuickListFixture;

namespace quicklistcelltest {
namespace {

// Colour values are 0xAABBGGRR.
constexpr std::uint32_t red = 0xFF0000FFu;
constexpr std::uint32_t green = 0xFF00FF00u;
constexpr std::uint32_t blue = 0xFFFF0000u;
constexpr std::uint32_t yellow = 0xFF00FFFFu;
constexpr std::uint32_t magenta = 0xFFFF00FFu;

QColor qColor(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF), static_cast<int>(value >> 24));
}

// A matrix of cells of one colour each, colours given row by row.
CImageMatrix colourMatrix(int cols, int rows, const std::vector<std::uint32_t>& colours, int cellWidth = 40,
                          int cellHeight = 10)
{
    QPixmap pixmap(cols * cellWidth, rows * cellHeight);
    QPainter painter(&pixmap);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            painter.fillRect(col * cellWidth, row * cellHeight, cellWidth, cellHeight,
                             qColor(colours[static_cast<std::size_t>(row * cols + col)]));
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    CImageMatrix matrix;
    matrix.loadImage(image, static_cast<unsigned>(cols), static_cast<unsigned>(rows));
    return matrix;
}

QString sourceKey(QObject* element)
{
    const QString source = element->property("source").toUrl().toString();
    return source.mid(source.lastIndexOf(QLatin1Char('/')) + 1);
}

class QuickListCellTest : public CQuickListFixture
{
protected:
    QQuickItem* cell(int line, int subCell = 0)
    {
        const auto cells = quicklistdoubles::cellsOf(listView());
        const auto found = cells.find({line, subCell});
        return found != cells.end() ? found->second : nullptr;
    }

    // The middle of a cell of the 400-wide, 50-high rows, in the window.
    static QPoint middleOf(int line) { return QPoint(300, line * 50 + 25); }
};

TEST_F(QuickListCellTest, BackgroundColumnFollowsTheLineParity)
{
    struct Row
    {
        const char* name;
        int columns;
        std::uint32_t line2;
        std::uint32_t line3;
    };
    const Row rows[] = {
        {"two columns: odd lines use the second", 2, red, green},
        {"one column: every line uses it", 1, red, red},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeList();
        m_list->cellDesc("").backgroundImages = row.columns == 2 ? colourMatrix(2, 1, {red, green})
                                                                 : colourMatrix(1, 1, {red});
        m_list->reloadAll();
        const QImage shown = grab();
        EXPECT_EQ(shown.pixelColor(middleOf(2)), qColor(row.line2));
        EXPECT_EQ(shown.pixelColor(middleOf(3)), qColor(row.line3));
        EXPECT_FALSE(quicklistdoubles::named(cell(3), "bg-fill")->property("visible").toBool());
    }
}

TEST_F(QuickListCellTest, SelectedCellBackgrounds)
{
    struct Row
    {
        const char* name;
        bool ownBackground;
        bool matrix;
        bool selected;
        std::uint32_t shown;
        bool fillVisible;
        bool selectedImageVisible;
    };
    const Row rows[] = {
        {"own background wins over the selection", true, true, true, magenta, false, false},
        {"selection overlays row 1 on row 0", false, true, true, blue, false, true},
        {"unselected shows row 0 alone", false, true, false, red, false, false},
        {"no images: the selected colour fills", false, false, true, 0xFF80C0FFu, true, false},
        {"no images: the normal colour fills", false, false, false, 0xFFF0F0F0u, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.fill = [&row](int line, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
            if (row.ownBackground && line == 1)
                data.backgroundImage = CImage(400, 50, magenta);
        };
        makeList();
        if (row.matrix)
            m_list->cellDesc("").backgroundImages = colourMatrix(1, 2, {red, blue});
        m_list->reloadAll();
        if (row.selected)
            m_list->setSelectedIndex(1);
        const QImage shown = grab();
        EXPECT_EQ(shown.pixelColor(middleOf(1)), qColor(row.shown));
        QQuickItem* selectedCell = cell(1);
        ASSERT_NE(selectedCell, nullptr);
        EXPECT_EQ(quicklistdoubles::named(selectedCell, "bg-fill")->property("visible").toBool(), row.fillVisible);
        EXPECT_EQ(quicklistdoubles::named(selectedCell, "bg-sel")->property("visible").toBool(),
                  row.selectedImageVisible);
        EXPECT_EQ(quicklistdoubles::named(selectedCell, "bg")->property("visible").toBool(),
                  row.matrix || row.ownBackground);
    }
}

TEST_F(QuickListCellTest, SelectedItemsTakeTheSelectedTextColourOnlyWhenItIsSet)
{
    struct Row
    {
        const char* name;
        std::uint32_t selectedTextColor;
        bool selected;
        std::uint32_t expected;
    };
    const Row rows[] = {
        {"set and selected", 0xFF0000FFu, true, 0xFF0000FFu},
        {"alpha 0 counts as not set", 0x000000FFu, true, 0xFF102030u},
        {"not selected", 0xFF0000FFu, false, 0xFF102030u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        makeList();
        CTouchedListViewCellDesc& desc = m_list->cellDesc("");
        desc.selectedTextColor = row.selectedTextColor;
        desc.findItemDesc("leftText")->font.setColor(0xFF102030u);
        m_list->reloadAll();
        if (row.selected)
            m_list->setSelectedIndex(0);
        QQuickItem* leftText = quicklistdoubles::cellItem(cell(0), 1);
        ASSERT_NE(leftText, nullptr);
        EXPECT_EQ(quicklistdoubles::named(leftText, "text")->property("color").value<QColor>(),
                  qColor(row.expected));
    }
}

TEST_F(QuickListCellTest, TextsAreShownAsTheirFormAsks)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* shown;
        const char* wrapMode;
        const char* textFormat;
    };
    const Row rows[] = {
        {"a doubled ampersand shows one", "Fish && Chips", "Fish & Chips", "NoWrap", "PlainText"},
        {"two plain lines keep the line feed", "one\ntwo", "one\ntwo", "Wrap", "PlainText"},
        {"markup lines break with <br>", "<b>one</b>\ntwo", "<b>one</b><br>two", "Wrap", "RichText"},
        {"a trailing line feed goes, the wrap stays", "one\n", "one", "Wrap", "PlainText"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.fill = [&row](int /*line*/, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
            data.findItem("leftText")->text = row.text;
        };
        makeList();
        m_list->reloadAll();
        QObject* text = quicklistdoubles::named(quicklistdoubles::cellItem(cell(0), 1), "text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->property("text").toString(), QString::fromUtf8(row.shown));
        const QMetaObject* meta = text->metaObject();
        EXPECT_EQ(text->property("wrapMode").toInt(),
                  meta->enumerator(meta->indexOfEnumerator("WrapMode")).keyToValue(row.wrapMode));
        EXPECT_EQ(text->property("textFormat").toInt(),
                  meta->enumerator(meta->indexOfEnumerator("TextFormat")).keyToValue(row.textFormat));
    }
}

TEST_F(QuickListCellTest, OpenSizesComeFromTheTextAndTheImage)
{
    m_rows.fill = [](int /*line*/, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
        data.findItem("rightText")->text = "Measured";
        data.findItem("rightImage")->image = CImage(30, 20, green);
    };
    makeList();
    CTouchedListViewCellDesc& desc = m_list->cellDesc("");
    desc.findItemDesc("rightText")->position = CPosition(200, 10, 0, 0);
    desc.findItemDesc("rightImage")->position = CPosition(360, 5, 0, 0);
    m_list->reloadAll();

    QQuickItem* image = quicklistdoubles::cellItem(cell(0), 3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->position(), QPointF(360, 5));
    EXPECT_EQ(image->size(), QSizeF(30, 20));
    QQuickItem* text = quicklistdoubles::cellItem(cell(0), 4);
    ASSERT_NE(text, nullptr);
    const CSize measured = m_list->textSize("Measured", 0, &desc.findItemDesc("rightText")->font);
    EXPECT_GT(measured.width, 0);
    EXPECT_EQ(text->size(), QSizeF(measured.width, measured.height));
    EXPECT_EQ(grab().pixelColor(375, 15), qColor(green));
}

TEST_F(QuickListCellTest, ImagesGoThroughKeysOfTheirPlace)
{
    m_rows.count = 12;
    m_rows.columns = 2;
    m_rows.fill = [](int line, int subCell, bool /*selected*/, CTouchedListViewCellData& data) {
        if (line == 5 && subCell == 1)
            data.findItem("leftSubText")->image = CImage(10, 10, blue);
    };
    makeList();
    m_list->cellDesc("").backgroundImages = colourMatrix(1, 1, {yellow});
    m_list->reloadAll();
    QQuickItem* target = cell(5, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(sourceKey(quicklistdoubles::named(quicklistdoubles::cellItem(target, 2), "image")),
              QStringLiteral("cell-item-2-5-1"));
    EXPECT_EQ(sourceKey(quicklistdoubles::named(target, "bg")), QStringLiteral("cell-bg-5-0"));
    EXPECT_EQ(QtQuickListView::cellPixmapKey("cell-item-0", -1, 3), QByteArray("cell-item-0--1-3"));
    // Every stored image was handed out: nothing is left behind.
    grab();
    EXPECT_FALSE(wrapper()->imageProvider()->hasImage("cell-item-2-5-1"));
}

// An image or a text that a row no longer has disappears at the next
// refresh instead of staying from the row's earlier data.
TEST_F(QuickListCellTest, AnItemThatBecomesEmptyIsClearedOnRefresh)
{
    bool full = true;
    m_rows.fill = [&full](int /*line*/, int /*subCell*/, bool /*selected*/, CTouchedListViewCellData& data) {
        if (!full)
            return;
        data.findItem("leftImage")->image = CImage(20, 20, red);
        data.findItem("leftText")->text = "Table";
    };
    makeList();
    CTouchedListViewCellDesc& desc = m_list->cellDesc("");
    desc.findItemDesc("leftImage")->position = CPosition(150, 15, 0, 0);
    m_list->reloadAll();
    QObject* image = quicklistdoubles::named(quicklistdoubles::cellItem(cell(0), 0), "image");
    QObject* text = quicklistdoubles::named(quicklistdoubles::cellItem(cell(0), 1), "text");
    ASSERT_TRUE(image != nullptr && text != nullptr);
    EXPECT_TRUE(image->property("visible").toBool());
    EXPECT_EQ(grab().pixelColor(160, 25), qColor(red));

    full = false;
    m_list->invalidate();
    EXPECT_FALSE(image->property("visible").toBool());
    EXPECT_TRUE(image->property("source").toUrl().isEmpty());
    EXPECT_EQ(text->property("text").toString(), QString());
    EXPECT_EQ(grab().pixelColor(160, 25), qColor(0xFFF0F0F0u));
}

TEST_F(QuickListCellTest, ItemCountsStayInsideTheList)
{
    m_rows.count = 6;
    m_rows.columns = 3;
    makeList();
    m_list->reloadAll();
    const int described = static_cast<int>(m_list->cellDesc("").items.size());
    EXPECT_EQ(wrapper()->cellDataItemsCount(2, 0), 0);
    EXPECT_EQ(wrapper()->cellDataItemsCount(1, 2), described);
    EXPECT_EQ(wrapper()->cellDataItemsCount(-1, 0), 0);
    EXPECT_EQ(wrapper()->cellDataItemsCount(0, -1), 0);
}

TEST_F(QuickListCellTest, HeaderCellsShowTheirColumnAndThePressedImage)
{
    struct Row
    {
        const char* name;
        bool horizontal;
        int columns;
        int rows;
    };
    const Row rows[] = {
        {"vertical: a row of header cells", false, 2, 1},
        {"horizontal: a column of header cells", true, 1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_rows.header = true;
        m_rows.columns = 2;
        m_list.reset();
        m_list = std::make_unique<CQuickTouchedListView>(&m_rows, false);
        m_list->setHorizontal(row.horizontal);
        m_list->cellDesc("").size = CSize(200, 50);
        CTouchedListViewHeaderCellDesc& header = m_list->headerCellDesc("");
        header.size = CSize(200, 40);
        header.backgroundImages = colourMatrix(1, 2, {red, blue});
        m_list->create(m_hostWindow.get(), CPosition(0, 0, 400, 400), CFont(), 0, 7);
        m_list->reloadAll();
        const std::vector<QQuickItem*> headerCells = quicklistdoubles::itemsNamed(listView(), "headerCell");
        ASSERT_EQ(headerCells.size(), 2u);
        EXPECT_EQ(quicklistdoubles::itemsNamed(listView(), "headerColumn").size(),
                  static_cast<std::size_t>(row.columns));
        QObject* secondText = quicklistdoubles::named(quicklistdoubles::cellItem(headerCells[1], 0), "text");
        ASSERT_NE(secondText, nullptr);
        EXPECT_EQ(secondText->property("text").toString(), QStringLiteral("Column 1"));

        QObject* pressedImage = quicklistdoubles::named(headerCells[0], "bg-sel");
        EXPECT_FALSE(pressedImage->property("visible").toBool());
        wrapper()->prepareHeaderCell(headerCells[0], 0, true);
        EXPECT_TRUE(pressedImage->property("visible").toBool());
        EXPECT_EQ(sourceKey(pressedImage), QStringLiteral("header-cell-bg-sel-0-0"));
        wrapper()->prepareHeaderCell(headerCells[0], 0, false);
        EXPECT_FALSE(pressedImage->property("visible").toBool());
    }
}

} // namespace
} // namespace quicklistcelltest
