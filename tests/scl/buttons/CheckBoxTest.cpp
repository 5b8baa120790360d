// Check boxes and radio buttons over real Qt buttons: the factory, the
// state image strip and the row drawn in each state, the state machine of
// setChecked and click with its reports, the text offset and natural size,
// and re-creation.

#include "scl/buttons/CheckBoxDoubles.h"

#include <QCursor>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace buttondoubles;

namespace checkboxtest {
namespace {

CImage solidStrip(int width, int height, int rows)
{
    QImage image(width, height * rows, QImage::Format_ARGB32);
    image.fill(qRgb(10, 200, 10));
    CImage result;
    result.setPixmap(QPixmap::fromImage(image));
    return result;
}

} // namespace

class CheckBoxTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }
    void SetUp() override { QCursor::setPos(-500, -500); }

    std::unique_ptr<CTestCheckBox> makeBox(const CStringUtf8& text, std::uint32_t style = 0,
                                           const CImage* strip = nullptr, const CPosition& position = {})
    {
        auto box = std::make_unique<CTestCheckBox>(&listener);
        if (strip != nullptr)
            box->createWithImage(&parent, position, text, roboto(12.0), style, 4, nullptr, *strip);
        else
            box->create(&parent, position, text, roboto(12.0), style, 4, nullptr);
        return box;
    }

    QWidget parentWidget;
    CTestWindow parent{&parentWidget, false};
    CCheckCounter listener;
};

} // namespace checkboxtest

using namespace checkboxtest;

TEST_F(CheckBoxTest, TheFactoryBuildsTheRegisteredBackEndsOnly)
{
    ICheckBox::Factory::setMaker(wsWidgets, [](ICheckBoxEvents* events) { return new CTestCheckBox(events); });
    ICheckBox::Factory::setMaker(wsQuick, [](ICheckBoxEvents* events) {
        auto* box = new CTestCheckBox(events);
        box->subsystem = wsQuick;
        return box;
    });
    std::unique_ptr<ICheckBox> widget(ICheckBox::createInstance(0, &listener));
    std::unique_ptr<ICheckBox> quick(ICheckBox::createInstance(1, &listener));
    ASSERT_NE(widget.get(), nullptr);
    ASSERT_NE(quick.get(), nullptr);
    EXPECT_EQ(WIN(widget.get())->windowingSubsystem(), wsWidgets);
    EXPECT_EQ(WIN(quick.get())->windowingSubsystem(), wsQuick);
    EXPECT_EQ(ICheckBox::createInstance(2, &listener), nullptr);
    ICheckBox::Factory::setMaker(wsWidgets, nullptr);
    ICheckBox::Factory::setMaker(wsQuick, nullptr);
}

TEST_F(CheckBoxTest, AMissingListenerStopsTheProgram)
{
    EXPECT_DEATH(ICheckBox::createInstance(0, nullptr), "createInstance.*eventProcessor != nullptr");
    EXPECT_DEATH(CTestCheckBox(nullptr), "ICheckBox.*m_eventProcessor != nullptr");
}

TEST_F(CheckBoxTest, TheStyleDecidesTheRowsAndTheKind)
{
    struct Row
    {
        std::uint32_t style;
        int rows;
        bool radio;
    };
    const std::vector<Row> rows = {
        {0, 2, false},
        {csHasHot | csHasHotAlso, 3, false},
        {csHasDisabled, 3, false},
        {csHasHot | csHasDisabled, 4, false},
        {cbRadio, 2, true},
        {cbRadioNewGroup | csHasHot, 3, true},
        {0x4000 | 0x1000, 2, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ICheckBox::stateImageCount(row.style), row.rows) << std::hex << row.style;
        EXPECT_EQ(ICheckBox::isRadioStyle(row.style), row.radio) << std::hex << row.style;
        auto box = makeBox("Auto", row.style);
        EXPECT_EQ(box->isRadioButton(), row.radio);
        EXPECT_EQ(box->isRadio(), row.radio);
        EXPECT_EQ(qobject_cast<QRadioButton*>(box->button()) != nullptr, row.radio);
    }
    CTestCheckBox unborn(&listener);
    unborn.setStyle(cbRadio);
    EXPECT_FALSE(unborn.isRadioButton()) << "no Qt object yet";
}

TEST_F(CheckBoxTest, EachStateDrawsItsRow)
{
    struct Row
    {
        const char* name;
        bool radio;
        int state;
        std::uint32_t style;
        CStateImage shown;
    };
    const std::uint32_t both = csHasHot | csHasDisabled;
    const std::vector<Row> rows = {
        {"box, unchecked", false, stEnabled, both, {0, 255}},
        {"box, checked", false, stEnabled | stPressed, both, {1, 255}},
        {"box, hot", false, stEnabled | stHot, both, {0, 255}},
        {"box, disabled", false, stDisabled, both, {0, disabledOpacity}},
        {"box, disabled and checked", false, stDisabled | stPressed, both, {1, disabledOpacity}},
        {"radio, unchecked", true, stEnabled, both, {0, 255}},
        {"radio, checked", true, stEnabled | stPressed, both, {1, 255}},
        {"radio, checked and hot", true, stEnabled | stPressed | stHot, both, {1, 255}},
        {"radio, hot", true, stEnabled | stHot, both, {2, 255}},
        {"radio, hot without a hot image", true, stEnabled | stHot, csHasDisabled, {0, 255}},
        {"radio, disabled with both images", true, stDisabled, both, {3, 255}},
        {"radio, disabled with a disabled image", true, stDisabled | stPressed, csHasDisabled, {2, 255}},
        {"radio, disabled without a disabled image", true, stDisabled, csHasHot, {0, disabledOpacity}},
        // The normal image, dimmed, whether chosen or not.
        {"radio, disabled and checked without a disabled image", true, stDisabled | stPressed, csHasHot,
         {0, disabledOpacity}},
    };
    for (const Row& row : rows) {
        const CStateImage shown =
            row.radio ? stateRowImage(row.state, row.style) : checkBoxStateImage(row.state);
        EXPECT_EQ(shown.row, row.shown.row) << row.name;
        EXPECT_EQ(shown.opacity, row.shown.opacity) << row.name;
        EXPECT_LT(shown.row, ICheckBox::stateImageCount(row.style)) << row.name;
    }
}

// setChecked and click from each state: the state they leave and whether
// the listener hears of it.
TEST_F(CheckBoxTest, SetCheckedAndClickFollowTheStateMachine)
{
    enum Action { SetCheckedByCode, SetCheckedByUser, Click, UserClick };
    struct Row
    {
        const char* name;
        bool radio;
        bool checkedBefore;
        bool enabled;
        Action action;
        bool argument; // for setChecked
        bool checkedAfter;
        std::size_t reports;
    };
    const std::vector<Row> rows = {
        {"code checks", false, false, true, SetCheckedByCode, true, true, 0},
        {"code, already checked", false, true, true, SetCheckedByCode, true, true, 0},
        {"code unchecks a disabled box", false, true, false, SetCheckedByCode, false, false, 0},
        {"user checks", false, false, true, SetCheckedByUser, true, true, 1},
        {"user unchecks", false, true, true, SetCheckedByUser, false, false, 1},
        {"user, already checked", false, true, true, SetCheckedByUser, true, true, 0},
        {"user on a disabled box: silently", false, true, false, SetCheckedByUser, false, false, 0},
        {"click toggles", false, false, true, Click, false, true, 1},
        {"click on a checked box", false, true, true, Click, false, false, 1},
        {"click on a disabled box", false, false, false, Click, false, false, 0},
        {"the player clicks", false, false, true, UserClick, false, true, 1},
        {"radio: code checks", true, false, true, SetCheckedByCode, true, true, 0},
        {"radio: user checks", true, false, true, SetCheckedByUser, true, true, 1},
        {"radio: click on an unchecked one", true, false, true, Click, false, true, 1},
    };
    parentWidget.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto box = makeBox("Muck", row.radio ? static_cast<std::uint32_t>(cbRadio) : 0u, nullptr, CPosition(5, 5, 120, 24));
        box->setChecked(row.checkedBefore, false);
        box->enableWindow(row.enabled);
        listener.checked.clear();
        switch (row.action) {
        case SetCheckedByCode:
            box->setChecked(row.argument, false);
            break;
        case SetCheckedByUser:
            box->setChecked(row.argument, true);
            break;
        case Click:
            box->click();
            break;
        case UserClick:
            // On the box itself.
            sendMouse(box->button(), QEvent::MouseButtonPress, QPoint(8, 12));
            sendMouse(box->button(), QEvent::MouseButtonRelease, QPoint(8, 12));
            break;
        }
        EXPECT_EQ(box->isChecked(), row.checkedAfter);
        EXPECT_EQ(listener.checked.size(), row.reports);
        EXPECT_EQ(box->controlState() & stPressed, row.checkedAfter ? stPressed : 0);
    }
}

TEST_F(CheckBoxTest, APartlyCheckedBoxCountsAsUnchecked)
{
    auto box = makeBox("Straddle");
    auto* qbox = qobject_cast<QCheckBox*>(box->button());
    qbox->setTristate(true);
    qbox->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->controlState() & stPressed, 0);
}

TEST_F(CheckBoxTest, TheTextSitsBesideTheBoxOrTheImage)
{
    // Without images: the toolkit's box, the text 20 pixels in, at least 20
    // pixels high.
    auto native = makeBox("Sit out next hand");
    EXPECT_TRUE(native->isDefaultDrawing());
    EXPECT_EQ(native->textOffset(), CPoint(20, 0));
    const CSize text = native->textSize("Sit out next hand", 0);
    ASSERT_LE(text.height, 20);
    EXPECT_EQ(native->position().size(), CSize(20 + text.width, 20));

    // 16 x 16 images, no paddings, no scaling: the text at 18.
    const CImage strip = solidStrip(16, 16, 2);
    auto imaged = makeBox("Sit out next hand", 0, &strip);
    EXPECT_FALSE(imaged->isDefaultDrawing());
    EXPECT_EQ(imaged->textOffset(), CPoint(18, 0));
    EXPECT_EQ(imaged->position().size(), CSize(18 + text.width, 16 < text.height ? text.height : 16));

    // Paddings replace the image's offset.
    imaged->setTextPaddings(4, 2, 0, 0);
    EXPECT_EQ(imaged->textOffset(), CPoint(4, 2));
    imaged->setTextPaddings(0, 0, 9, 9);
    EXPECT_EQ(imaged->textOffset(), CPoint(18, 0));

    // A tall image keeps its height; a long text its width.
    const CImage tall = solidStrip(30, 60, 2);
    auto big = makeBox("Go", 0, &tall);
    EXPECT_EQ(big->position().size(), CSize(std::max(30, 32 + big->textSize("Go", 0).width), 60));

    // A form that grows the control widens the image's offset.
    QWidget formWidget;
    CTestForm form(&formWidget, false);
    form.design = CSize(100, 100);
    form.scalingSize = CSize(200, 200);
    CTestCheckBox scaled(&listener);
    scaled.setScaling(CScaling(CScaling::Keep, CScaling::Keep, CScaling::Proportional, CScaling::Proportional));
    scaled.createWithImage(&form, CPosition(), "Go", roboto(12.0), 0, 1, nullptr, strip);
    EXPECT_EQ(scaled.textOffset(), CPoint(34, 0));
}

TEST_F(CheckBoxTest, ANewTextResizesTheControl)
{
    auto box = makeBox("Go");
    const int shortWidth = box->position().width;
    box->setUpperCase(true);
    box->setText("Run it twice");
    EXPECT_EQ(box->button()->text(), QStringLiteral("RUN IT TWICE"));
    EXPECT_GT(box->position().width, shortWidth);
    EXPECT_EQ(box->button()->width(), box->position().width);

    // A given width limits the measure: the text wraps and grows in height.
    CPosition narrow(0, 0, 40, 0);
    narrow.widthGiven = true;
    auto wrapped = makeBox("Run it\ntwice", 0, nullptr, narrow);
    EXPECT_EQ(wrapped->position().width, 40);
    EXPECT_GT(wrapped->position().height, 20);
}

TEST_F(CheckBoxTest, ReCreatingKeepsTheStateWithoutAReport)
{
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        auto box = makeBox("Auto post blinds");
        box->setChecked(checked, false);
        listener.checked.clear();
        box->recreate(csNoTabStop);
        ASSERT_TRUE(box->isWindow());
        EXPECT_EQ(box->isChecked(), checked);
        EXPECT_EQ(box->button()->text(), QStringLiteral("Auto post blinds"));
        EXPECT_TRUE(listener.checked.empty());
    }

    // Re-created as a radio button, a checked box stays checked.
    auto box = makeBox("Fast fold");
    box->setChecked(true, false);
    box->recreate(cbRadio);
    EXPECT_NE(qobject_cast<QRadioButton*>(box->button()), nullptr);
    EXPECT_TRUE(box->isChecked());

    // Without a Qt object nothing is saved: the new one starts unchecked.
    CTestCheckBox unborn(&listener);
    SavedParams saved = unborn.destroyAndSaveParams(0);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(listener.checked.empty());
}
