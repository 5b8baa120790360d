#include "scl/scaling/Scaler.h"
#include "scl/touchlist/TouchedListViewCellData.h"
#include "scl/touchlist/TouchedListViewCellDesc.h"

#include "scl/window/WindowDoubles.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

using namespace Vivor::scl;

namespace celldesctest {
namespace {

std::vector<std::string> itemNames(const CTouchedListViewItemDescs& items)
{
    std::vector<std::string> names;
    for (const auto& item : items)
        names.emplace_back(item.name.c_str());
    return names;
}

// A one-column strip with one solid colour per row.
CImageMatrix solidRows(std::vector<QColor> colors, int width = 4, int height = 4)
{
    QPixmap pixmap(width, height * static_cast<int>(colors.size()));
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        for (std::size_t row = 0; row < colors.size(); ++row)
            painter.fillRect(0, height * static_cast<int>(row), width, height, colors[row]);
    }
    CImage image;
    image.setPixmap(pixmap);
    CImageMatrix matrix;
    matrix.loadImage(image, 1, static_cast<unsigned>(colors.size()));
    return matrix;
}

QColor colorOf(const CImage& image)
{
    return image.pixmap().toImage().pixelColor(1, 1);
}

class TouchedListViewCellDescTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { windowdoubles::ensureApplication(); }
};

TEST_F(TouchedListViewCellDescTest, DefaultsNameTheSlotsOfCellsAndHeaders)
{
    const CTouchedListViewCellDesc cell;
    EXPECT_EQ(itemNames(cell.items), (std::vector<std::string>{"leftImage", "leftText", "leftSubText", "rightImage",
                                                              "rightText", "rightSubText"}));
    EXPECT_EQ(cell.controlCenter, CPoint(cellCenterMiddle, cellCenterMiddle));
    const CTouchedListViewHeaderCellDesc header;
    EXPECT_EQ(itemNames(header.items), (std::vector<std::string>{"text", "rightImage", "rightText", "rightSubText"}));

    const CTouchedListViewCellData data;
    ASSERT_EQ(data.items.size(), 6u);
    EXPECT_EQ(data.control, nullptr);
    EXPECT_TRUE(data.backgroundImage.isNull());
    EXPECT_NE(data.findItem("rightSubText"), nullptr);
    const CTouchedListViewHeaderCellData headerData;
    ASSERT_EQ(headerData.items.size(), 4u);
    EXPECT_NE(headerData.findItem("text"), nullptr);
    EXPECT_EQ(headerData.findItem("leftText"), nullptr);
}

TEST_F(TouchedListViewCellDescTest, LookupsByNameMissAndHitExactly)
{
    CTouchedListViewCellDesc cell;
    EXPECT_EQ(cell.findItemDesc("price"), nullptr);
    EXPECT_EQ(cell.findItemDesc("lefttext"), nullptr);
    ASSERT_NE(cell.findItemDesc("leftText"), nullptr);
    EXPECT_EQ(cell.findItemDesc("leftText"), &cell.items[1]);

    CTouchedListViewHeaderCellDesc header;
    EXPECT_EQ(header.findItemDesc("leftImage"), nullptr);
    CTouchedListViewCellData data;
    EXPECT_EQ(data.findItem("price"), nullptr);
}

TEST_F(TouchedListViewCellDescTest, SetItemDescReplacesInPlaceOrAppends)
{
    CTouchedListViewCellDesc cell;
    CTouchedListViewItemDesc leftText("leftText");
    leftText.position = CPosition(5, 6, 70, 20, haRight, vaMiddle);
    leftText.text = "fixed";
    leftText.capitalize = true;
    cell.setItemDesc(leftText);
    ASSERT_EQ(cell.items.size(), 6u);
    EXPECT_EQ(cell.items[1].position, leftText.position);
    EXPECT_EQ(cell.items[1].text, "fixed");
    EXPECT_TRUE(cell.items[1].capitalize);

    cell.setItemDesc(CTouchedListViewItemDesc("price"));
    ASSERT_EQ(cell.items.size(), 7u);
    EXPECT_EQ(cell.items.back().name, "price");

    cell.setItemDesc(CTouchedListViewItemDesc(""));
    EXPECT_EQ(cell.items.size(), 7u);

    CTouchedListViewHeaderCellDesc header;
    header.setItemDesc(CTouchedListViewItemDesc("sort"));
    EXPECT_EQ(itemNames(header.items).back(), "sort");
}

TEST_F(TouchedListViewCellDescTest, ScalingStartsFromTheDesignCopiesEveryTime)
{
    CTouchedListViewCellDesc cell;
    cell.size = CSize(300, 60);
    cell.controlCenter = CPoint(100, 30);
    cell.scaling = CScaling(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                            CScaling::Proportional);
    CTouchedListViewItemDesc& text = cell.items[1];
    text.position = CPosition(10, 20, 100, 20);
    text.scaling = cell.scaling;
    text.font = CFont("Arial", false, false, false, fqDefault, 12.0, 0xFF000000u, cell.scaling, CScaling());
    cell.saveDesignLayout();

    CScaler scaler(CSize(300, 600), CSize(600, 1200));
    cell.applyScaling(scaler, false);
    cell.applyScaling(scaler, false);
    EXPECT_EQ(cell.size, CSize(600, 120));
    EXPECT_EQ(cell.controlCenter, CPoint(200, 60));
    EXPECT_EQ(cell.items[1].position, CPosition(20, 40, 200, 40));
    EXPECT_DOUBLE_EQ(cell.items[1].font.size(), 24.0);
    EXPECT_EQ(cell.designSize, CSize(300, 60));

    // The alternate rules keep everything as designed.
    cell.applyScaling(scaler, true);
    EXPECT_EQ(cell.size, CSize(300, 60));
    EXPECT_EQ(cell.items[1].position, CPosition(10, 20, 100, 20));
    EXPECT_DOUBLE_EQ(cell.items[1].font.size(), 12.0);
}

TEST_F(TouchedListViewCellDescTest, AMiddleControlCentreStaysTheMiddleThroughScaling)
{
    CTouchedListViewCellDesc cell;
    cell.size = CSize(300, 60);
    cell.scaling = CScaling(CScaling::Proportional, CScaling::Proportional, CScaling::Proportional,
                            CScaling::Proportional);
    cell.saveDesignLayout();
    CScaler scaler(CSize(300, 600), CSize(150, 300));
    cell.applyScaling(scaler, false);
    cell.applyScaling(scaler, false);
    EXPECT_EQ(cell.controlCenter, CPoint(cellCenterMiddle, cellCenterMiddle));
    EXPECT_EQ(cell.size, CSize(150, 30));

    CTouchedListViewHeaderCellDesc header;
    header.size = CSize(300, 30);
    header.scaling = cell.scaling;
    header.saveDesignLayout();
    header.applyScaling(scaler, false);
    EXPECT_EQ(header.size, CSize(150, 15));
}

TEST_F(TouchedListViewCellDescTest, PreparedDataFollowTheSelectedState)
{
    CTouchedListViewCellDesc cell;
    cell.normalBackgroundColor = 0xFF111111u;
    cell.selectedBackgroundColor = 0xFF222222u;
    cell.items[0].images = solidRows({Qt::red, Qt::green});
    cell.items[3].images = solidRows({Qt::blue});
    cell.items[1].font.setColor(0xFF0000FFu);
    cell.items[1].text = "fixed";

    struct Row
    {
        const char* label;
        bool selected;
        std::uint32_t selectedTextColor;
        std::uint32_t textColor;
        QColor leftImage;
        std::uint32_t background;
    };
    const Row rows[] = {
        {"unselected", false, 0xFF00FF00u, 0xFF0000FFu, Qt::red, 0xFF111111u},
        {"selected with a colour", true, 0xFF00FF00u, 0xFF00FF00u, Qt::green, 0xFF222222u},
        {"selected, colour without alpha", true, 0x0000FF00u, 0xFF0000FFu, Qt::green, 0xFF222222u},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        cell.selectedTextColor = row.selectedTextColor;
        const CTouchedListViewCellData data = prepareCellData(cell, row.selected);
        ASSERT_EQ(data.items.size(), cell.items.size());
        EXPECT_EQ(data.items[1].color, row.textColor);
        EXPECT_EQ(data.items[1].text, "fixed");
        EXPECT_EQ(colorOf(data.items[0].image), row.leftImage);
        // One row: the same image either way.
        EXPECT_EQ(colorOf(data.items[3].image), QColor(Qt::blue));
        EXPECT_TRUE(data.items[2].image.isNull());
        EXPECT_EQ(data.backgroundColor, row.background);
        EXPECT_TRUE(data.backgroundImage.isNull());
        EXPECT_EQ(data.control, nullptr);
    }
}

TEST_F(TouchedListViewCellDescTest, PreparedHeaderDataCarryTheDescriptionsItems)
{
    CTouchedListViewHeaderCellDesc header;
    header.backgroundColor = 0xFF333333u;
    header.setItemDesc(CTouchedListViewItemDesc("sort"));
    header.items[0].text = "Name";
    header.items[0].font.setColor(0xFF123456u);
    const CTouchedListViewHeaderCellData data = prepareHeaderCellData(header);
    ASSERT_EQ(data.items.size(), 5u);
    EXPECT_EQ(data.items[0].text, "Name");
    EXPECT_EQ(data.items[0].color, 0xFF123456u);
    EXPECT_NE(data.findItem("sort"), nullptr);
    EXPECT_EQ(data.backgroundColor, 0xFF333333u);
}

} // namespace
} // namespace celldesctest
