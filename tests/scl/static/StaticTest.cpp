#include "scl/static/IStatic.h"
#include "scl/static/StaticImpl.h"

#include "scl/static/StaticDoubles.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using namespace staticdoubles;

namespace statictest {

// A column of equal cells, rows x (width x height), in one colour.
CImage stateImage(int width, int height)
{
    return CImage(width, height, 0xff3060c0u);
}

// An image font whose digits are 6 x 10 pixels wide ("1") or 8 x 12 ("2").
CImageFont digitFont()
{
    CImageFont font;
    font.setCharImage("1", CImage(6, 10, 0xff0000ffu));
    font.setCharImage("2", CImage(8, 12, 0xff00ff00u));
    return font;
}

CFont robotoFont(double size)
{
    return CFont("Roboto", false, false, false, 0, size, 0xff000000u, CScaling(), CScaling());
}

class StaticTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        windowdoubles::ensureApplication();
        registerTestStatics();
    }

    void SetUp() override
    {
        m_parentWidget.resize(300, 200);
        m_parent = std::make_unique<CTestParent>(&m_parentWidget, false);
    }

    QWidget m_parentWidget;
    std::unique_ptr<CTestParent> m_parent;
};

} // namespace statictest

using namespace statictest;

TEST_F(StaticTest, TheSubsystemPicksTheBackEnd)
{
    CImageFont font = digitFont();
    std::unique_ptr<IStatic> widgets(IStatic::createInstance(wsWidgets, &font));
    ASSERT_NE(widgets, nullptr);
    EXPECT_NE(dynamic_cast<CTestStatic*>(widgets.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CTestQuickStatic*>(widgets.get()), nullptr);
    EXPECT_EQ(widgets->imageFont(), &font);

    std::unique_ptr<IStatic> quick(IStatic::createInstance(wsQuick));
    ASSERT_NE(quick, nullptr);
    EXPECT_NE(dynamic_cast<CTestQuickStatic*>(quick.get()), nullptr);
    EXPECT_EQ(quick->imageFont(), nullptr);

    // A fresh static: no text, cell (0, 0), no listener, fit off.
    EXPECT_TRUE(quick->storedText().empty());
    EXPECT_EQ(quick->imageColumn(), 0);
    EXPECT_EQ(quick->imageRow(), 0);
    EXPECT_EQ(quick->listener(), nullptr);
    EXPECT_FALSE(quick->isScaleImageToFit());

    for (const int other : {2, -1, 7})
        EXPECT_EQ(IStatic::createInstance(other), nullptr) << other;
}

TEST_F(StaticTest, TheSameTextIsAppliedOnceUnlessAnImageFontDrawsIt)
{
    CTestStatic plain;
    plain.createLabel(&m_parentWidget);
    plain.setText("Pot");
    plain.setText("Pot");
    ASSERT_EQ(plain.applied.size(), 1u);
    EXPECT_EQ(plain.label()->text(), QStringLiteral("Pot"));
    EXPECT_EQ(plain.text(), CStringUtf8("Pot"));

    // Upper case is part of the stored text: the same text in another case
    // is the same text.
    plain.setUpperCase(true);
    plain.setText("pot");
    EXPECT_EQ(plain.applied.size(), 2u);
    plain.setText("POT");
    EXPECT_EQ(plain.applied.size(), 2u);
    EXPECT_EQ(plain.storedText(), CStringUtf8("POT"));

    CImageFont font = digitFont();
    CTestStatic drawn(&font);
    drawn.createLabel(&m_parentWidget);
    drawn.setText("12");
    drawn.setText("12");
    EXPECT_EQ(drawn.applied.size(), 2u);
    ASSERT_FALSE(drawn.m_images.isEmpty());
    EXPECT_EQ(drawn.m_images.cols(), 1);
    EXPECT_EQ(drawn.m_images.rows(), 1);
    EXPECT_EQ(drawn.m_images.cellWidth(), 14);
    EXPECT_EQ(drawn.m_images.cellHeight(), 12);
    // The static takes the rendered image's size.
    EXPECT_EQ(drawn.position().size(), CSize(14, 12));

    // A text with no character of the font leaves no image behind.
    drawn.setText("");
    EXPECT_TRUE(drawn.m_images.isEmpty());
    EXPECT_EQ(drawn.applied.size(), 3u);
}

TEST_F(StaticTest, ALineFeedSwitchesWordWrapOnAndOneLineSwitchesItOff)
{
    CTestStatic label;
    label.createLabel(&m_parentWidget);
    label.setText("Seat\nopen");
    EXPECT_TRUE(label.isWordWrap());
    label.setText("Seat open");
    EXPECT_FALSE(label.isWordWrap());
    label.setText("Seat open");
    EXPECT_EQ(label.wordWrapCalls, (std::vector<bool>{true, false}));
}

TEST_F(StaticTest, DisablingPicksTheDisabledRow)
{
    struct Row
    {
        const char* name;
        int rows;
        std::uint32_t style;
        int disabledRow;
    };
    const Row rows[] = {
        {"three rows, hot and disabled images", 3, csHasDisabled | csHasHot, 2},
        {"two rows, disabled image", 2, csHasDisabled, 1},
        {"three rows, disabled image only", 3, csHasDisabled, 1},
        {"one row keeps its cell", 1, csHasDisabled | csHasHot, 0},
        {"no disabled image keeps the cell", 3, csHasHot, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTestStatic label;
        label.setStyle(row.style);
        label.createLabel(&m_parentWidget);
        ASSERT_TRUE(label.m_images.loadImage(stateImage(10, 10 * row.rows), 1, static_cast<unsigned>(row.rows)));
        label.enableWindow(false);
        EXPECT_FALSE(label.label()->isEnabled());
        EXPECT_EQ(label.imageRow(), row.disabledRow);
        EXPECT_EQ(label.imageColumn(), 0);
        label.enableWindow(true);
        EXPECT_TRUE(label.label()->isEnabled());
        EXPECT_EQ(label.imageRow(), 0);
    }
}

TEST_F(StaticTest, TheImageRectangleFitsTheShownCell)
{
    struct Row
    {
        const char* name;
        QSize client;
        CSize cell;
        bool fit;
        CPosition expected;
    };
    const Row rows[] = {
        {"square cell, wide area", {100, 50}, {20, 20}, true, CPosition(25, 0, 50, 50)},
        {"wide cell, square area", {100, 100}, {40, 20}, true, CPosition(0, 25, 100, 50)},
        {"fit off", {100, 50}, {20, 20}, false, CPosition(0, 0, 100, 50)},
        {"cell of the area's size", {40, 20}, {40, 20}, true, CPosition(0, 0, 40, 20)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTestStatic picture;
        picture.createLabel(&m_parentWidget);
        ASSERT_TRUE(picture.m_images.loadImage(stateImage(row.cell.width, row.cell.height), 1, 1));
        picture.setScaleImageToFit(row.fit);
        picture.moveWindow(CPosition(60, 30, row.client.width(), row.client.height(), haLeft, vaTop));
        EXPECT_EQ(picture.imageRect(), row.expected);
        CPosition inParent = row.expected;
        inParent.x += 60;
        inParent.y += 30;
        EXPECT_EQ(picture.imageRectInParent(), inParent);
    }

    // Without cells the image has the whole client area; without a window,
    // nothing.
    CTestStatic empty;
    EXPECT_TRUE(empty.imageRect().isNull());
    empty.createLabel(&m_parentWidget);
    empty.setScaleImageToFit(true);
    empty.moveWindow(CPosition(0, 0, 80, 20));
    EXPECT_EQ(empty.imageRect(), CPosition(0, 0, 80, 20));
}

TEST_F(StaticTest, TurningFitOnRepaintsALiveStatic)
{
    CTestStatic picture;
    picture.setScaleImageToFit(true);
    EXPECT_TRUE(picture.isScaleImageToFit());
    picture.createLabel(&m_parentWidget);
    picture.setScaleImageToFit(false);
    EXPECT_EQ(picture.invalidated, 1);
}

TEST_F(StaticTest, AStaticThatReachesOutOfItsParentShrinks)
{
    struct Row
    {
        const char* name;
        CPosition position;
        int expectedWidth;
        QRect expectedGeometry;
    };
    // A 30 x 10 cell in a 300-pixel-wide parent.
    const Row rows[] = {
        {"start-aligned, 5 past the right edge", CPosition(275, 0, 0, 0, haLeft, vaTop), 25, QRect(275, 0, 25, 10)},
        {"centred, 5 past the right edge", CPosition(290, 5, 0, 0, haCenter, vaTop), 19, QRect(280, 5, 19, 10)},
        {"end-aligned is never cut at the right", CPosition(305, 0, 0, 0, haRight, vaTop), 30, QRect(275, 0, 30, 10)},
        {"centred, 5 past the left edge", CPosition(10, 0, 0, 0, haCenter, vaTop), 20, QRect(0, 0, 20, 10)},
        {"inside", CPosition(100, 100, 0, 0, haLeft, vaTop), 30, QRect(100, 100, 30, 10)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTestStatic picture;
        picture.createLabel(&m_parentWidget);
        ASSERT_TRUE(picture.m_images.loadImage(stateImage(30, 10), 1, 1));
        picture.setPosition(row.position);
        EXPECT_EQ(picture.position().width, row.expectedWidth);
        EXPECT_EQ(picture.position().height, 10);
        EXPECT_EQ(picture.label()->geometry(), row.expectedGeometry);
    }
}

TEST_F(StaticTest, AFormLaidOutForTheOtherOrientationExchangesItsSides)
{
    struct Row
    {
        const char* name;
        QSize formSize;
        int orientation;
        CSize design;
        bool panel;
        int expectedWidth; // of 30, placed at x = 40
    };
    const Row rows[] = {
        {"no orientation", {50, 100}, 0, {0, 0}, false, 10},
        {"landscape form in a tall window", {50, 100}, 2, {0, 0}, false, 30},
        {"landscape form designed wide", {50, 100}, 2, {200, 100}, false, 30},
        {"landscape form designed tall", {50, 100}, 2, {100, 200}, false, 10},
        {"landscape form in a wide window", {60, 50}, 2, {0, 0}, false, 20},
        {"portrait form in a wide window", {80, 50}, 1, {0, 0}, false, 10},
        {"portrait form designed tall", {80, 50}, 1, {100, 200}, false, 10},
        {"portrait form designed wide", {80, 50}, 1, {200, 100}, false, 30},
        {"portrait form in a tall window", {50, 100}, 1, {0, 0}, false, 10},
        {"live panel", {50, 100}, 2, {0, 0}, true, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget formWidget;
        formWidget.resize(row.formSize);
        CTestOrientedForm form(&formWidget, false);
        form.orientation = row.orientation;
        form.design = row.design;
        form.setPanelKind(row.panel);
        CTestStatic picture;
        picture.createLabel(&formWidget);
        ASSERT_TRUE(picture.m_images.loadImage(stateImage(30, 10), 1, 1));
        picture.setPosition(CPosition(40, 0, 0, 0));
        EXPECT_EQ(picture.position().width, row.expectedWidth);
    }
}

TEST_F(StaticTest, ASizedTextFollowsItsContentAndAShrinkingStaticRepaintsItsParent)
{
    CTestStatic label;
    label.createLabel(&m_parentWidget);
    label.setFont(robotoFont(14));
    label.setPosition(CPosition(10, 10, 0, 0));
    label.setText("A longer line of text");
    const CSize longSize = label.textSize("A longer line of text", 0);
    EXPECT_EQ(label.position().size(), longSize);
    EXPECT_EQ(label.label()->size(), QSize(longSize.width, longSize.height));

    const int updatesBefore = m_parent->updated;
    label.setText("Short");
    EXPECT_LT(label.position().width, longSize.width);
    EXPECT_EQ(m_parent->updated, updatesBefore + 1);

    // Growing covers more; the parent has nothing to repaint.
    label.setText("A longer line of text again");
    EXPECT_EQ(m_parent->updated, updatesBefore + 1);

    // A given width is the limit the text wraps at.
    CTestStatic wrapped;
    wrapped.createLabel(&m_parentWidget);
    wrapped.setFont(robotoFont(14));
    CPosition narrow(10, 40, 60, 0);
    narrow.widthGiven = true;
    wrapped.setPosition(narrow);
    wrapped.setText("one two three four five\nsix");
    EXPECT_EQ(wrapped.position().width, 60);
    EXPECT_EQ(wrapped.position().height, wrapped.textSize("one two three four five\nsix", 60).height);
    EXPECT_GT(wrapped.position().height, 2 * longSize.height);
}

TEST_F(StaticTest, CellsAreScaledAsTheFormScalesTheControl)
{
    QWidget formWidget;
    formWidget.resize(200, 100);
    CTestForm form(&formWidget, false);
    form.design = CSize(100, 100);
    form.scalingSize = CSize(200, 100);

    CTestStatic scaled;
    scaled.createLabel(&formWidget);
    scaled.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Keep));
    ASSERT_TRUE(scaled.m_images.loadImage(stateImage(30, 10), 1, 1));
    CSize size;
    EXPECT_TRUE(scaled.getControlSize(size));
    EXPECT_EQ(size, CSize(60, 10));

    CTestStatic fixed;
    fixed.createLabel(&formWidget);
    ASSERT_TRUE(fixed.m_images.loadImage(stateImage(30, 10), 1, 1));
    EXPECT_TRUE(fixed.getControlSize(size));
    EXPECT_EQ(size, CSize(30, 10));
}

TEST_F(StaticTest, RecreatingKeepsWordWrap)
{
    CTestStatic label;
    label.createLabel(&m_parentWidget, 7);
    label.setText("two\nlines");
    ASSERT_TRUE(label.isWordWrap());
    label.enableWindow(false);

    SavedParams saved = label.destroyAndSaveParams(csNoTabStop);
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_TRUE(std::any_cast<bool>(saved.front()));
    EXPECT_FALSE(label.isWindow());

    auto* fresh = new QLabel(&m_parentWidget);
    label.postCreateControlAndRestoreParams(fresh, 7, saved);
    EXPECT_TRUE(fresh->wordWrap());
    EXPECT_FALSE(fresh->isEnabled());
    EXPECT_EQ(label.storedText(), CStringUtf8("two\nlines"));

    // Without a live window nothing is saved, and the new label does not wrap.
    CTestStatic unbound;
    SavedParams none = unbound.destroyAndSaveParams(0);
    EXPECT_TRUE(none.empty());
    auto* wrapping = new QLabel(&m_parentWidget);
    wrapping->setWordWrap(true);
    unbound.postCreateControlAndRestoreParams(wrapping, 8, none);
    EXPECT_FALSE(wrapping->wordWrap());
}

TEST_F(StaticTest, ANewImageFontRendersALiveStaticAgain)
{
    CImageFont digits = digitFont();
    CImageFont small;
    small.setCharImage("1", CImage(3, 5, 0xff0000ffu));

    CTestStatic label(&digits);
    label.setImageFont(&small);
    EXPECT_EQ(label.imageFont(), &small);
    EXPECT_TRUE(label.applied.empty());
    label.setImageFont(&digits);

    label.createLabel(&m_parentWidget);
    label.setText("11");
    EXPECT_EQ(label.m_images.cellWidth(), 12);
    label.setImageFont(&small);
    EXPECT_EQ(label.m_images.cellWidth(), 6);
    EXPECT_EQ(label.applied.size(), 2u);
    label.setImageFont(&small);
    EXPECT_EQ(label.applied.size(), 2u);
}

TEST_F(StaticTest, ContentGoesInOnlyWhenTheWindowIsLive)
{
    CTestStatic label;
    label.setContent(m_parent.get(), CPosition(5, 5, 0, 0), "Lobby", robotoFont(12));
    EXPECT_TRUE(label.storedText().empty());
    EXPECT_TRUE(label.position().isNull());

    label.createLabel(&m_parentWidget);
    label.setContent(m_parent.get(), CPosition(5, 6, 0, 0), "Lobby", robotoFont(12));
    EXPECT_EQ(label.label()->text(), QStringLiteral("Lobby"));
    EXPECT_DOUBLE_EQ(label.font().size(), 12.0);
    EXPECT_EQ(label.position().x, 5);
    EXPECT_EQ(label.position().y, 6);
    EXPECT_EQ(label.position().size(), label.textSize("Lobby", 0));

    // An image becomes the only cell, and the static takes its size; an empty
    // text keeps the current one.
    CTestStatic picture;
    picture.createLabel(&m_parentWidget);
    picture.setText("Kept");
    picture.setContent(m_parent.get(), CPosition(0, 0, 0, 0), "", robotoFont(12), stateImage(24, 16));
    EXPECT_EQ(picture.m_images.cols(), 1);
    EXPECT_EQ(picture.m_images.rows(), 1);
    EXPECT_EQ(picture.position().size(), CSize(24, 16));
    EXPECT_EQ(picture.storedText(), CStringUtf8("Kept"));
    EXPECT_GE(picture.repainted, 1);

    // With an image font an empty text renders the stored one again.
    CImageFont digits = digitFont();
    CTestStatic drawn(&digits);
    drawn.createLabel(&m_parentWidget);
    drawn.setText("21");
    drawn.setContent(m_parent.get(), CPosition(0, 0, 0, 0), "", robotoFont(12));
    EXPECT_EQ(drawn.applied.size(), 2u);
    EXPECT_EQ(drawn.position().size(), CSize(14, 12));
}

TEST_F(StaticTest, ChoosingACellRepaintsOrShowsTheTextAgain)
{
    CTestStatic picture;
    picture.createLabel(&m_parentWidget);
    ASSERT_TRUE(picture.m_images.loadImage(stateImage(20, 40), 2, 2));
    picture.setImageIndex(1, 1);
    EXPECT_EQ(picture.imageColumn(), 1);
    EXPECT_EQ(picture.imageRow(), 1);
    EXPECT_EQ(picture.repainted, 1);
    picture.refreshImage();
    EXPECT_EQ(picture.repainted, 2);
    EXPECT_EQ(picture.position().size(), CSize(10, 20));

    CTestStatic text;
    text.createLabel(&m_parentWidget);
    text.setText("Chips");
    text.setImageIndex(0, 1);
    EXPECT_EQ(text.repainted, 0);
    EXPECT_EQ(text.imageRow(), 1);
    EXPECT_EQ(text.applied.size(), 1u);
}

TEST_F(StaticTest, VectorStateImagesAreRenderedAtTheGivenSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgFile = dir.filePath("states.svg");
    QFile svg(svgFile);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='40'>"
              "<rect x='0' y='0' width='20' height='20' fill='#2060c0'/>"
              "<rect x='0' y='20' width='20' height='20' fill='#c06020'/></svg>");
    svg.close();
    const QString pngFile = dir.filePath("states.png");
    QImage bitmap(20, 40, QImage::Format_ARGB32);
    bitmap.fill(Qt::darkGreen);
    ASSERT_TRUE(bitmap.save(pngFile));

    struct Row
    {
        const char* name;
        QString file;
        bool widthGiven;
        bool heightGiven;
        CSize expectedCell;
    };
    const Row rows[] = {
        {"vector image, width and height given", svgFile, true, true, {30, 25}},
        {"vector image, width given", svgFile, true, false, {30, 20}},
        {"vector image, nothing given", svgFile, false, false, {20, 20}},
        {"bitmap image", pngFile, true, true, {20, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CTestStatic picture;
        picture.createLabel(&m_parentWidget);
        ASSERT_TRUE(picture.m_images.loadImage(CStringUtf8(row.file.toUtf8().constData()), 1, 2));
        CPosition position(0, 0, 30, 25);
        position.widthGiven = row.widthGiven;
        position.heightGiven = row.heightGiven;
        picture.setPosition(position);
        EXPECT_EQ(CSize(picture.m_images.cellWidth(), picture.m_images.cellHeight()), row.expectedCell);
        EXPECT_EQ(picture.m_images.rows(), 2);
        EXPECT_EQ(picture.m_images.cols(), 1);
        if (row.file == svgFile && row.widthGiven) {
            const QImage cell = picture.m_images.imageAt(0, 1).pixmap().toImage();
            ASSERT_EQ(cell.size(), QSize(row.expectedCell.width, row.expectedCell.height));
            EXPECT_EQ(QColor(cell.pixel(cell.width() / 2, cell.height() / 2)), QColor("#c06020"));
        }
    }
}

TEST_F(StaticTest, ClicksReachTheListener)
{
    CTestStatic label;
    label.fireLabelClicked();

    CTestStaticEvents events;
    label.setListener(&events);
    label.fireLabelClicked();
    EXPECT_EQ(events.clicked, (std::vector<IStatic*>{&label}));

    // The defaults: links are not handled by the form and are followed when
    // they have an address.
    EXPECT_FALSE(events.labelLinkActivated(&label, "https://example.com"));
    EXPECT_TRUE(events.labelLinkClicked(&label, 0, "https://example.com"));
    EXPECT_FALSE(events.labelLinkClicked(&label, 0, ""));
}

TEST_F(StaticTest, RichTextIsToldFromTheStoredText)
{
    CTestStatic label;
    label.createLabel(&m_parentWidget);
    label.setText("Fold");
    EXPECT_FALSE(label.isRichText());
    label.setText("<b>Fold</b>");
    EXPECT_TRUE(label.isRichText());
}
