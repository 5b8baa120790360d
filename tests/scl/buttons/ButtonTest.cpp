// Push buttons over a real QPushButton: the factory, the state image strip
// and the row drawn in each state, the latched look, the text rectangle,
// images stretched to the text, the natural size, re-creation and the click
// reports of both click modes.

#include "scl/buttons/ButtonDoubles.h"

#include "scl/images/FitImagesToPosition.h"
#include "support/QtEventWait.h"

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace buttondoubles;

namespace buttontest {
namespace {

// A strip of one column: each row's pixels carry their column in red and
// their row in green, so where a pixel came from can be read back.
CImage stripImage(int width, int height, int rows)
{
    QImage image(width, height * rows, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 4 % 256, (y / height) * 40, 200));
    }
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

QRgb pixelOf(const CImage& image, int x, int y)
{
    return image.pixmap().toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

QRgb stripPixel(int x, int row)
{
    return qRgb(x * 4 % 256, row * 40, 200);
}

// For a look at the result: both rows of the strip, four times as large.
void saveGrab(const CTestButton& button, const char* name)
{
    const CImageMatrix& images = button.m_images;
    QImage sheet(images.cellWidth(), images.cellHeight() * images.rows(), QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (int row = 0; row < images.rows(); ++row)
        painter.drawPixmap(0, row * images.cellHeight(), images.imageAt(0, row).pixmap());
    painter.end();
    sheet.scaled(sheet.size() * 4).save(qEnvironmentVariable("SCL_TEST_GRABS") + "/" + name + ".png");
}

// Moves the cursor well away from every test widget.
void cursorAway()
{
    QCursor::setPos(-500, -500);
}

} // namespace

class ButtonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { cursorAway(); }

    // A live button under the parent widget, at (10, 10) with the skin's
    // size when given.
    std::unique_ptr<CTestButton> makeButton(const CPosition& position, const CStringUtf8& text,
                                            std::uint32_t style = 0, bool clickOnPress = false,
                                            bool adjustWidth = false, const CImage* strip = nullptr)
    {
        auto button = std::make_unique<CTestButton>(&listener, clickOnPress, adjustWidth);
        if (strip != nullptr)
            button->createWithImage(&parent, position, text, roboto(12.0), style, 7, nullptr, nullptr, *strip);
        else
            button->create(&parent, position, text, roboto(12.0), style, 7, nullptr, nullptr);
        return button;
    }

    QWidget parentWidget;
    CTestWindow parent{&parentWidget, false};
    CClickCounter listener;
};

CPosition sized(int width, int height)
{
    CPosition position(10, 10, width, height);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

} // namespace buttontest

using namespace buttontest;

TEST_F(ButtonTest, TheFactoryBuildsTheRegisteredBackEndsOnly)
{
    IButton::Factory::setMaker(wsWidgets, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) {
        return new CTestButton(events, clickOnPress, adjustWidth, wsWidgets);
    });
    IButton::Factory::setMaker(wsQuick, [](IButtonEvents* events, bool clickOnPress, bool adjustWidth) {
        return new CTestButton(events, clickOnPress, adjustWidth, wsQuick);
    });

    std::unique_ptr<IButton> widget(IButton::createInstance(0, &listener, true, false));
    std::unique_ptr<IButton> quick(IButton::createInstance(1, &listener, false, true));
    ASSERT_NE(widget.get(), nullptr);
    ASSERT_NE(quick.get(), nullptr);
    EXPECT_EQ(WIN(widget.get())->windowingSubsystem(), wsWidgets);
    EXPECT_EQ(WIN(quick.get())->windowingSubsystem(), wsQuick);
    EXPECT_TRUE(widget->isClickOnPress());
    EXPECT_FALSE(widget->isAdjustWidth());
    EXPECT_FALSE(quick->isClickOnPress());
    EXPECT_TRUE(quick->isAdjustWidth());
    EXPECT_EQ(IButton::createInstance(2, &listener, false, false), nullptr);
    EXPECT_EQ(IButton::createInstance(-1, &listener, false, false), nullptr);

    IButton::Factory::setMaker(wsWidgets, nullptr);
    IButton::Factory::setMaker(wsQuick, nullptr);
    EXPECT_EQ(IButton::createInstance(0, &listener, false, false), nullptr);
}

TEST_F(ButtonTest, ABareButtonHasTheDefaults)
{
    CTestButton button(&listener, false, false);
    EXPECT_EQ(button.horizontalAlignment(), haCenter);
    EXPECT_EQ(button.verticalAlignment(), vaMiddle);
    EXPECT_FALSE(button.isPushed());
    EXPECT_TRUE(button.m_images.isEmpty());
    EXPECT_TRUE(button.iconImages().isEmpty());
    EXPECT_EQ(button.iconSize(), CSize());
}

TEST_F(ButtonTest, AButtonWithoutAListenerStopsTheProgram)
{
    EXPECT_DEATH(CTestButton(nullptr, false, false), "IButton.*m_eventProcessor != nullptr");
}

TEST_F(ButtonTest, TheStyleDecidesTheRowsOfTheStrip)
{
    struct Row
    {
        std::uint32_t style;
        int rows;
    };
    const std::vector<Row> rows = {
        {0, 2},
        {csHasHot | csHasHotAlso, 3},
        {csHasDisabled, 3},
        {bsHasPressedHot, 3},
        {csHasHot | csHasDisabled, 4},
        {csHasHot | csHasDisabled | bsHasPressedHot, 5},
        {bsSingleImage, 1},
        {bsSingleImage | csHasHot | csHasDisabled | bsHasPressedHot, 1},
        {csHidden | csNoTabStop, 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IButton::stateImageCount(row.style), row.rows) << std::hex << row.style;

    // The loader cuts a five-row strip into one column.
    const CImage strip = stripImage(20, 30, 5);
    auto button = makeButton(CPosition(10, 10, 0, 0), "Bet", csHasHot | csHasDisabled | bsHasPressedHot, false,
                             false, &strip);
    EXPECT_EQ(button->m_images.rows(), 5);
    EXPECT_EQ(button->m_images.cols(), 1);
    EXPECT_EQ(button->m_images.cellHeight(), 30);
    EXPECT_FALSE(button->isDefaultDrawing());
}

TEST_F(ButtonTest, EachStateDrawsItsRow)
{
    const std::uint32_t all = csHasHot | csHasDisabled | bsHasPressedHot;
    struct Row
    {
        const char* name;
        int state;
        std::uint32_t style;
        bool pressTimer;
        CStateImage shown;
    };
    const std::vector<Row> rows = {
        {"normal", stEnabled, all, false, {0, 255}},
        {"hot", stEnabled | stHot, all, false, {2, 255}},
        {"hot without a hot image", stEnabled | stHot, csHasDisabled, false, {0, 255}},
        {"pressed", stEnabled | stPressed, all, false, {1, 255}},
        {"pressed while hot", stEnabled | stHot | stPressed, all, false, {4, 255}},
        {"pressed while hot, no pressed-hot image", stEnabled | stHot | stPressed, csHasHot, false, {1, 255}},
        {"disabled with hot and disabled images", stDisabled, all, false, {3, 255}},
        {"disabled with a disabled image only", stDisabled, csHasDisabled, false, {2, 255}},
        {"disabled without a disabled image", stDisabled, csHasHot, false, {0, disabledOpacity}},
        {"disabled and pressed", stDisabled | stPressed, csHasDisabled, false, {2, 255}},
        {"one image, pressed", stEnabled | stPressed, bsSingleImage | all, false, {0, 255}},
        {"one image, disabled", stDisabled, bsSingleImage | all, false, {0, 255}},
        {"press timer running, pressed", stEnabled | stPressed, all, true, {0, 255}},
        {"press timer running, pressed while hot", stEnabled | stHot | stPressed, all, true, {2, 255}},
        // The pressed-hot image is the last of the strip the style announces.
        {"pressed-hot image after the hot one", stEnabled | stHot | stPressed, csHasHot | bsHasPressedHot, false,
         {3, 255}},
        {"pressed-hot image alone", stEnabled | stHot | stPressed, bsHasPressedHot, false, {2, 255}},
    };
    for (const Row& row : rows) {
        const CStateImage shown = buttonStateImage(row.state, row.style, row.pressTimer);
        EXPECT_EQ(shown.row, row.shown.row) << row.name;
        EXPECT_EQ(shown.opacity, row.shown.opacity) << row.name;
        if (!(row.style & bsSingleImage)) {
            EXPECT_LT(shown.row, IButton::stateImageCount(row.style)) << row.name;
        }
    }
}

TEST_F(ButtonTest, TheWidgetShowsTheRowOfItsState)
{
    const std::uint32_t style = csHasHot | csHasDisabled | bsHasPressedHot;
    const CImage strip = stripImage(20, 30, 5);
    auto button = makeButton(CPosition(10, 10, 0, 0), "Raise", style, false, false, &strip);
    QWidget* widget = button->button();
    parentWidget.show();
    ASSERT_EQ(widget->size(), QSize(20, 30));

    struct Row
    {
        const char* name;
        std::function<void()> enter;
        int row;
    };
    const std::vector<Row> rows = {
        {"normal", [] {}, 0},
        {"pushed", [&] { button->setPushed(true); }, 1},
        {"pushed and hot", [&] { QCursor::setPos(widget->mapToGlobal(QPoint(3, 3))); }, 4},
        {"hot", [&] { button->setPushed(false); }, 2},
        {"checked and hot", [&] {
             button->setCheckable(true);
             button->setChecked(true);
         }, 4},
        {"disabled", [&] { button->enableWindow(false); }, 3},
    };
    for (const Row& row : rows) {
        row.enter();
        const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.pixel(5, 15), stripPixel(5, row.row)) << row.name;
    }
}

TEST_F(ButtonTest, PushingRestylesOnceAndOnlyALiveButton)
{
    CTestButton unborn(&listener, false, false);
    unborn.setPushed(true);
    unborn.setHorizontalAlignment(haLeft);
    EXPECT_TRUE(unborn.isPushed());
    EXPECT_EQ(unborn.horizontalAlignment(), haLeft);
    EXPECT_EQ(unborn.textStyleApplied, 0);

    auto button = makeButton(sized(80, 24), "Fold");
    const int styled = button->textStyleApplied;
    const int painted = button->invalidated;
    button->setPushed(true);
    button->setPushed(true);
    EXPECT_EQ(button->textStyleApplied, styled + 1);
    EXPECT_EQ(button->invalidated, painted + 1);
    button->setVerticalAlignment(vaMiddle); // unchanged
    button->setVerticalAlignment(vaBottom);
    button->setHorizontalAlignment(haRight);
    EXPECT_EQ(button->textStyleApplied, styled + 3);
    EXPECT_EQ(button->verticalAlignment(), vaBottom);
    EXPECT_TRUE(listener.clicked.empty());
}

TEST_F(ButtonTest, LatchedHeldAndCheckedButtonsReportThePressedBit)
{
    auto button = makeButton(sized(80, 24), "Check");
    struct Row
    {
        const char* name;
        bool pushed;
        bool down;
        bool checked;
        bool pressed;
    };
    const std::vector<Row> rows = {
        {"none", false, false, false, false},
        {"pushed, not held", true, false, false, true},
        {"held", false, true, false, true},
        {"checked", false, false, true, true},
        {"all", true, true, true, true},
    };
    button->setCheckable(true);
    for (const Row& row : rows) {
        button->setPushed(row.pushed);
        button->setDown(row.down);
        button->setChecked(row.checked);
        EXPECT_EQ(button->controlState(), stEnabled | (row.pressed ? stPressed : 0)) << row.name;
    }
    EXPECT_TRUE(listener.clicked.empty());
}

TEST_F(ButtonTest, TheTextRectangleKeepsFivePixelsEachSideWithoutPaddings)
{
    auto button = makeButton(sized(80, 24), "Call");
    struct Row
    {
        const char* name;
        CTextEdges paddings;
        CPosition area;
        CPosition text;
    };
    const std::vector<Row> rows = {
        {"ten wide stays", {}, CPosition(3, 4, 10, 20), CPosition(3, 4, 10, 20)},
        {"eleven wide", {}, CPosition(3, 4, 11, 20), CPosition(8, 4, 1, 20)},
        {"no area: the client rectangle", {}, CPosition(), CPosition(5, 0, 70, 24)},
        {"paddings", {2, 3, 4, 5}, CPosition(10, 20, 100, 50), CPosition(12, 23, 96, 45)},
        {"paddings of a centred area", {1, 1, 1, 1}, CPosition(50, 50, 20, 10, haCenter, vaMiddle),
         CPosition(41, 46, 19, 9)},
    };
    for (const Row& row : rows) {
        button->setTextPaddings(row.paddings);
        EXPECT_EQ(button->textRect(row.area), row.text) << row.name;
    }
}

TEST_F(ButtonTest, AnAdjustingButtonStretchesItsImagesToTheText)
{
    const CImage strip = stripImage(20, 30, 2);
    auto button = makeButton(CPosition(10, 10, 0, 0), "All in", 0, false, true, &strip);
    const int textWidth = button->textSize("All in", 0).width;
    ASSERT_GT(textWidth, 0);
    const int width = textWidth + 37; // 30 x 5 / 4, truncated
    EXPECT_EQ(button->m_images.cellWidth(), width);
    EXPECT_EQ(button->m_images.cellHeight(), 30);
    EXPECT_EQ(button->position().size(), CSize(width, 30));
    EXPECT_EQ(button->button()->size(), QSize(width, 30));

    // A 20-pixel cell is too narrow for 30-pixel caps: they are 8 wide, and
    // the centre column fills the middle.
    for (int row = 0; row < 2; ++row) {
        const CImage& cell = button->m_images.imageAt(0, row);
        ASSERT_EQ(cell.width(), width) << row;
        EXPECT_EQ(pixelOf(cell, 0, 5), stripPixel(0, row));
        EXPECT_EQ(pixelOf(cell, 7, 5), stripPixel(7, row));
        EXPECT_EQ(pixelOf(cell, 8, 5), stripPixel(10, row));
        EXPECT_EQ(pixelOf(cell, width - 9, 29), stripPixel(10, row));
        EXPECT_EQ(pixelOf(cell, width - 8, 5), stripPixel(12, row));
        EXPECT_EQ(pixelOf(cell, width - 1, 5), stripPixel(19, row));
    }
    if (qEnvironmentVariableIsSet("SCL_TEST_GRABS"))
        saveGrab(*button, "stretched-stripes");

    // A text of two lines leaves them as they are; a new one-line text
    // stretches them again.
    button->setText("All\nin");
    EXPECT_EQ(button->m_images.cellWidth(), width);
    button->setText("Fold");
    EXPECT_EQ(button->m_images.cellWidth(), button->textSize("Fold", 0).width + 37);
    EXPECT_EQ(button->button()->text(), QStringLiteral("Fold"));
}

TEST_F(ButtonTest, APillKeepsItsRoundEnds)
{
    // A 40 x 30 pill with a top-down shade: after stretching, the ends are
    // the original's ends and the middle is the original's centre column.
    QImage pill(40, 60, QImage::Format_ARGB32);
    pill.fill(Qt::transparent);
    {
        QPainter painter(&pill);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int row = 0; row < 2; ++row) {
            QLinearGradient shade(0, row * 30, 0, row * 30 + 30);
            shade.setColorAt(0, row == 0 ? QColor(70, 160, 90) : QColor(40, 110, 60));
            shade.setColorAt(1, row == 0 ? QColor(30, 100, 50) : QColor(20, 70, 40));
            painter.setBrush(shade);
            painter.setPen(QPen(QColor(10, 50, 20), 1));
            painter.drawRoundedRect(QRectF(0.5, row * 30 + 0.5, 39, 29), 14.5, 14.5);
        }
    }
    CImage strip;
    strip.setPixmap(QPixmap::fromImage(pill));
    auto button = makeButton(CPosition(10, 10, 0, 0), "Call 1,250", 0, false, true, &strip);
    const int width = button->m_images.cellWidth();
    ASSERT_EQ(width, button->textSize("Call 1,250", 0).width + 37);
    const QImage stretched = button->m_images.imageAt(0, 0).pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(stretched.pixel(x, y), pill.pixel(x, y)) << x << "," << y;
            EXPECT_EQ(stretched.pixel(width - 16 + x, y), pill.pixel(24 + x, y)) << x << "," << y;
        }
        EXPECT_EQ(stretched.pixel(width / 2, y), pill.pixel(20, y)) << y;
    }
    if (qEnvironmentVariableIsSet("SCL_TEST_GRABS"))
        saveGrab(*button, "stretched-pill");
}

TEST_F(ButtonTest, StretchingNeedsRoomForItsCaps)
{
    struct Row
    {
        const char* name;
        int cellWidth;
        int cellHeight;
        CStringUtf8 text;
        bool adjustWidth;
        bool widthGiven;
        bool stretched;
        int cap; // when stretched
    };
    const std::vector<Row> rows = {
        {"five wide never stretches", 5, 30, "Bet", true, false, false, 0},
        {"eight wide, thirty high: two-pixel caps", 8, 30, "Bet", true, false, true, 2},
        {"low and wide: caps as wide as high", 40, 10, "Bet", true, false, true, 10},
        {"a wide image narrows to the text", 300, 20, "Bet", true, false, true, 20},
        {"two lines", 20, 30, "B\net", true, false, false, 0},
        {"empty text", 20, 30, "", true, false, false, 0},
        {"the skin gives a width", 20, 30, "Bet", true, true, false, 0},
        {"not adjusting", 20, 30, "Bet", false, false, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CImage strip = stripImage(row.cellWidth, row.cellHeight, 2);
        CPosition position(10, 10, 0, 0);
        if (row.widthGiven) {
            position.width = row.cellWidth;
            position.widthGiven = true;
        }
        auto button = makeButton(position, row.text, 0, false, row.adjustWidth, &strip);
        const int expected = row.stretched
                                 ? button->textSize(row.text, 0).width + row.cellHeight * 5 / 4
                                 : row.cellWidth;
        EXPECT_EQ(button->m_images.cellWidth(), expected);
        const CImage& cell = button->m_images.imageAt(0, 1);
        ASSERT_EQ(cell.width(), expected);
        if (row.stretched) {
            EXPECT_EQ(pixelOf(cell, row.cap - 1, 0), stripPixel(row.cap - 1, 1));
            EXPECT_EQ(pixelOf(cell, row.cap, 0), stripPixel(row.cellWidth / 2, 1));
            EXPECT_EQ(pixelOf(cell, expected - row.cap, 0), stripPixel(row.cellWidth - row.cap, 1));
        }
    }
}

TEST_F(ButtonTest, TheNaturalSizeIsTheCellScaledWithTheForm)
{
    // The toolkit's own look keeps the skin's size.
    auto plain = makeButton(CPosition(10, 10, 64, 22), "Sit out");
    EXPECT_TRUE(plain->isDefaultDrawing());
    EXPECT_EQ(plain->button()->size(), QSize(64, 22));

    const CImage strip = stripImage(40, 20, 2);
    auto imaged = makeButton(CPosition(10, 10, 0, 0), "Deal", 0, false, false, &strip);
    EXPECT_EQ(imaged->position().size(), CSize(40, 20));

    QWidget formWidget;
    CTestForm form(&formWidget, false);
    form.design = CSize(100, 100);
    form.scalingSize = CSize(200, 150);
    CTestButton scaled(&listener, false, false);
    scaled.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Proportional));
    scaled.createWithImage(&form, CPosition(0, 0, 0, 0), "Deal", roboto(12.0), 0, 3, nullptr, nullptr, strip);
    EXPECT_EQ(scaled.position().size(), CSize(80, 30));
}

TEST_F(ButtonTest, CreateSetsTheThreeFonts)
{
    const CFont hot = roboto(20.0);
    const CFont down = roboto(30.0);
    CTestButton both(&listener, false, false);
    both.create(&parent, sized(80, 24), "Call", roboto(12.0), 0, 1, &hot, &down);
    EXPECT_EQ(both.hotFont().size(), 20.0);
    EXPECT_EQ(both.downFont().size(), 30.0);

    CTestButton none(&listener, false, false);
    none.create(&parent, sized(80, 24), "Call", roboto(12.0), 0, 1, nullptr, nullptr);
    EXPECT_EQ(none.font().size(), 12.0);
    EXPECT_EQ(none.hotFont().size(), 12.0);
    EXPECT_EQ(none.downFont().size(), 12.0);
    EXPECT_EQ(none.dlgCtrlID(), 1);
    EXPECT_EQ(none.position(), sized(80, 24));
}

TEST_F(ButtonTest, ReCreatingKeepsTheLatchedLookImagesAndText)
{
    const CImage strip = stripImage(30, 20, 3);
    auto button = makeButton(CPosition(10, 10, 0, 0), "Rebuy", csHasHot, false, false, &strip);
    button->setPushed(true);
    button->setHorizontalAlignment(haLeft);
    button->enableWindow(false);
    const int styled = button->textStyleApplied;

    button->recreate(csHasHot | csHidden);
    ASSERT_TRUE(button->isWindow());
    EXPECT_TRUE(button->isPushed());
    EXPECT_EQ(button->horizontalAlignment(), haLeft);
    EXPECT_EQ(button->m_images.rows(), 3);
    EXPECT_EQ(button->button()->text(), QStringLiteral("Rebuy"));
    EXPECT_FALSE(button->isWindowEnabled());
    EXPECT_EQ(button->dlgCtrlID(), 7);
    EXPECT_GT(button->textStyleApplied, styled) << "the pushed look is shown again";

    // A button that is not latched is not restyled by re-creation.
    button->setPushed(false);
    const int unlatched = button->textStyleApplied;
    button->recreate(csHasHot);
    EXPECT_EQ(button->textStyleApplied, unlatched);
    EXPECT_TRUE(listener.clicked.empty());
}

TEST_F(ButtonTest, SvgImagesFollowTheGivenSizeBitmapsDoNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgPath = dir.filePath(QStringLiteral("button.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='40'>"
              "<rect width='20' height='20' fill='#ff0000'/><rect y='20' width='20' height='20' fill='#0000ff'/>"
              "</svg>");
    svg.close();

    CImage vector;
    ASSERT_TRUE(vector.load(Vivor::fromQString(svgPath)));
    ASSERT_TRUE(vector.isSvg());
    auto button = makeButton(sized(50, 30), "Go", 0, false, false, &vector);
    EXPECT_EQ(button->m_images.cellWidth(), 50);
    EXPECT_EQ(button->m_images.cellHeight(), 30);
    EXPECT_EQ(button->m_images.rows(), 2);
    EXPECT_EQ(qRed(pixelOf(button->m_images.imageAt(0, 0), 25, 15)), 255);
    EXPECT_EQ(qBlue(pixelOf(button->m_images.imageAt(0, 1), 25, 15)), 255);

    // Only the given side changes.
    CImageMatrix matrix;
    ASSERT_TRUE(matrix.loadImage(vector, 1, 2));
    CPosition heightOnly(0, 0, 99, 12);
    heightOnly.heightGiven = true;
    fitImagesToPosition(matrix, heightOnly);
    EXPECT_EQ(matrix.cellWidth(), 20);
    EXPECT_EQ(matrix.cellHeight(), 12);

    const CImage bitmap = stripImage(20, 20, 2);
    auto fixed = makeButton(sized(50, 30), "Go", 0, false, false, &bitmap);
    EXPECT_EQ(fixed->m_images.cellWidth(), 20);
    EXPECT_EQ(fixed->m_images.cellHeight(), 20);
}

TEST_F(ButtonTest, TheIconFollowsItsPosition)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString svgPath = dir.filePath(QStringLiteral("icon.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'><circle cx='5' cy='5' r='5'/>"
              "<circle cx='5' cy='15' r='5'/></svg>");
    svg.close();
    CImage icon;
    ASSERT_TRUE(icon.load(Vivor::fromQString(svgPath)));

    CTestButton button(&listener, false, false);
    ASSERT_TRUE(button.iconImages().loadImage(icon, 1, 2));
    CPosition iconPosition(4, 4, 16, 16);
    iconPosition.widthGiven = iconPosition.heightGiven = true;
    button.setIconPosition(iconPosition);
    button.create(&parent, sized(80, 24), "Chat", roboto(12.0), 0, 2, nullptr, nullptr);
    EXPECT_EQ(button.iconImages().cellWidth(), 16);
    EXPECT_EQ(button.iconImages().cellHeight(), 16);
}

// Which actions report a click, in either click mode; the press timer's
// fire is waited for on the real event loop.
TEST_F(ButtonTest, ClicksAreReportedOncePerClickInBothModes)
{
    enum Step { Press, Release, WaitPastTimer, Click, SetChecked, SetDown, SetPushed, Disable };
    struct Row
    {
        const char* name;
        bool clickOnPress;
        std::vector<Step> steps;
        std::size_t clicks;
    };
    const std::vector<Row> rows = {
        {"press and release", false, {Press, Release}, 1},
        {"press, hold, release", false, {Press, WaitPastTimer, Release}, 1},
        {"press only", false, {Press, WaitPastTimer}, 0},
        {"click", false, {Click}, 1},
        {"setters", false, {SetChecked, SetDown, SetPushed}, 0},
        {"click while disabled", false, {Disable, Click}, 0},
        {"on press: quick release", true, {Press, Release}, 1},
        {"on press: held past the timer", true, {Press, WaitPastTimer}, 1},
        {"on press: held past the timer, then released", true, {Press, WaitPastTimer, Release}, 1},
        {"on press: two presses", true, {Press, Release, Press, WaitPastTimer, Release}, 2},
        {"on press: click", true, {Click}, 1},
        {"on press: setters", true, {SetChecked, SetDown, SetPushed, WaitPastTimer}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        listener.clicked.clear();
        auto button = makeButton(sized(80, 24), "Call", 0, row.clickOnPress);
        button->setCheckable(true);
        parentWidget.show();
        QWidget* widget = button->button();
        for (const Step step : row.steps) {
            switch (step) {
            case Press:
                sendMouse(widget, QEvent::MouseButtonPress);
                EXPECT_EQ(button->isPressTimerRunning(), row.clickOnPress);
                if (row.clickOnPress) {
                    EXPECT_EQ(button->shownStateImage().row, 0) << "drawn as not pressed while waiting";
                }
                break;
            case Release:
                sendMouse(widget, QEvent::MouseButtonRelease);
                break;
            case WaitPastTimer:
                EXPECT_TRUE(testsupport::runEventsUntil([&] { return !button->isPressTimerRunning(); }, 2000));
                testsupport::runEventsUntil([] { return false; }, 50);
                break;
            case Click:
                button->click();
                break;
            case SetChecked:
                button->setChecked(true);
                break;
            case SetDown:
                button->setDown(true);
                button->setDown(false);
                break;
            case SetPushed:
                button->setPushed(true);
                break;
            case Disable:
                button->enableWindow(false);
                break;
            }
        }
        EXPECT_EQ(listener.clicked.size(), row.clicks);
        for (IButton* clicked : listener.clicked)
            EXPECT_EQ(clicked, button.get());
    }
}

TEST_F(ButtonTest, AListenerMayDeleteTheButtonAtThePressTimer)
{
    auto* button = makeButton(sized(80, 24), "Leave", 0, true).release();
    parentWidget.show();
    listener.onClick = [](IButton* clicked) { delete clicked; };
    sendMouse(button->button(), QEvent::MouseButtonPress);
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return !listener.clicked.empty(); }, 2000));
    listener.onClick = nullptr;
    testsupport::runEventsUntil([] { return false; }, 20);
    EXPECT_EQ(listener.clicked.size(), 1u);
}
