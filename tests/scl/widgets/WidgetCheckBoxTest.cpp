#include "scl/widgets/QtCustomCheckBox.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetWindow.h"

#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"
#include "scl/window/WindowDoubles.h"
#include "support/ShippedFonts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;

namespace widgetcheckboxtest {

using namespace widgetfixture;

// The row of the four-row strip a pixel shows (-1 for none) and its alpha.
std::pair<int, int> rowAt(const QImage& image, int x, int y)
{
    const CShown shown = widgetfixture::shownAt(image, x, y, 4);
    return {shown.row, shown.alpha};
}

class CToggles : public ICheckBoxEvents
{
public:
    void checkBoxChecked(ICheckBox* /*checkBox*/) override { ++count; }
    int count = 0;
};

class WidgetCheckBoxTest : public CWidgetFixture
{
protected:

    std::unique_ptr<CWidgetCheckBox> makeBox(std::uint32_t style, const char* text = "", bool images = true,
                                             CWidgetWindow* parent = nullptr)
    {
        auto box = std::make_unique<CWidgetCheckBox>(&m_toggles);
        box->createWithImage(parent != nullptr ? parent : m_formWindow.get(), CPosition(10, 10, 0, 0),
                             CStringUtf8(text), roboto(10), style, 4, nullptr,
                             images ? stateStrip(ICheckBox::stateImageCount(style), 16, 16) : CImage());
        return box;
    }

    CToggles m_toggles;
};

} // namespace widgetcheckboxtest

using namespace widgetcheckboxtest;

TEST_F(WidgetCheckBoxTest, TheFactoryBuildsTheKindTheStyleAsksFor)
{
    std::unique_ptr<ICheckBox> box(ICheckBox::createInstance(wsWidgets, &m_toggles));
    ASSERT_NE(dynamic_cast<CWidgetCheckBox*>(box.get()), nullptr);
    box->create(m_formWindow.get(), CPosition(0, 0, 0, 0), CStringUtf8("Auto"), roboto(10), 0, 1, nullptr);
    EXPECT_NE(qobject_cast<QtCustomCheckBox*>(WIN(box.get())->qObject()), nullptr);

    std::unique_ptr<ICheckBox> radio(ICheckBox::createInstance(wsWidgets, &m_toggles));
    radio->create(m_formWindow.get(), CPosition(0, 0, 0, 0), CStringUtf8("One"), roboto(10), cbRadio, 2, nullptr);
    EXPECT_NE(qobject_cast<QtCustomRadioButton*>(WIN(radio.get())->qObject()), nullptr);
    // The kind is kept for life: a check-box style leaves it a radio button.
    radio->create(m_formWindow.get(), CPosition(0, 0, 0, 0), CStringUtf8("One"), roboto(10), 0, 2, nullptr);
    EXPECT_NE(qobject_cast<QtCustomRadioButton*>(WIN(radio.get())->qObject()), nullptr);
}

TEST_F(WidgetCheckBoxTest, EachStateShowsItsRow)
{
    const std::uint32_t both = csHasHotAlso | csHasHot | csHasDisabled;
    enum Setup { Normal, Checked, Hot, Disabled, DisabledChecked };
    struct Row
    {
        const char* name;
        std::uint32_t style;
        Setup setup;
        int row;
        int alpha;
    };
    const Row rows[] = {
        {"box", both, Normal, 0, 255},
        {"box, checked", both, Checked, 1, 255},
        {"box, hot", both, Hot, 0, 255},
        {"box, disabled", both, Disabled, 0, 144},
        {"box, disabled and checked", both, DisabledChecked, 1, 144},
        {"radio", cbRadio | both, Normal, 0, 255},
        {"radio, checked", cbRadio | both, Checked, 1, 255},
        {"radio, hot", cbRadio | both, Hot, 2, 255},
        {"radio, hot without a hot row", cbRadio | csHasDisabled, Hot, 0, 255},
        {"radio, disabled", cbRadio | both, Disabled, 3, 255},
        {"radio, disabled row without a hot row", cbRadio | csHasDisabled, DisabledChecked, 2, 255},
        {"radio, disabled without a disabled row", cbRadio | csHasHot, Disabled, 0, 144},
        {"radio, disabled and checked without a disabled row", cbRadio | csHasHot, DisabledChecked, 0, 144},
    };
    for (const Row& row : rows) {
        auto box = makeBox(row.style);
        QWidget* widget = box->widget();
        switch (row.setup) {
        case Checked:
            box->setChecked(true, false);
            break;
        case Hot:
            QCursor::setPos(widget->mapToGlobal(QPoint(3, 3)));
            break;
        case Disabled:
            box->enableWindow(false);
            break;
        case DisabledChecked:
            box->setChecked(true, false);
            box->enableWindow(false);
            break;
        case Normal:
            break;
        }
        const QImage grab = box->grabImage();
        const int top = (widget->height() - 16) / 2;
        for (const QPoint at : {QPoint(1, top + 1), QPoint(14, top + 14)}) {
            const auto [shownRow, alpha] = rowAt(grab, at.x(), at.y());
            EXPECT_EQ(shownRow, row.row) << row.name;
            EXPECT_NEAR(alpha, row.alpha, 2) << row.name;
        }
        QCursor::setPos(-500, -500);
    }
    EXPECT_EQ(m_toggles.count, 0);
}

TEST_F(WidgetCheckBoxTest, TextBesideTheImage)
{
    auto box = makeBox(0, "Auto-post blinds");
    const QImage grab = box->grabImage();
    widgetgrabs::keepGrab(grab, "checkbox");
    EXPECT_GT(box->widget()->width(), 60);
    EXPECT_EQ(rowAt(grab, 8, grab.height() / 2).first, 0);
    // Dark text pixels right of the image and its gap, none below it.
    int dark = 0;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 18; x < grab.width(); ++x)
            if (grab.pixelColor(x, y).alpha() > 128 && grab.pixelColor(x, y).lightness() < 100)
                ++dark;
    EXPECT_GT(dark, 20);
    EXPECT_EQ(box->widget()->styleSheet(),
              QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 );background-color: transparent; }")
                  .arg(box->widget()->objectName()));
}

TEST_F(WidgetCheckBoxTest, TogglesAreReportedOnlyWhenThePlayerMakesThem)
{
    struct Row
    {
        const char* name;
        bool radio;
        bool enabled;
        bool checkedBefore;
        bool setTo;
        bool byUser;
        bool checkedAfter;
        int reports;
    };
    const Row rows[] = {
        {"box, by code", false, true, false, true, false, true, 0},
        {"box, by the user", false, true, false, true, true, true, 1},
        {"box, unchanged", false, true, true, true, true, true, 0},
        {"box, by the user but disabled", false, false, false, true, true, true, 0},
        {"radio, by the user", true, true, false, true, true, true, 1},
        {"radio, by code", true, true, false, true, false, true, 0},
    };
    for (const Row& row : rows) {
        auto box = makeBox(row.radio ? std::uint32_t(cbRadioNewGroup) : 0u);
        box->setChecked(row.checkedBefore, false);
        box->enableWindow(row.enabled);
        m_toggles.count = 0;
        box->setChecked(row.setTo, row.byUser);
        EXPECT_EQ(box->isChecked(), row.checkedAfter) << row.name;
        EXPECT_EQ(m_toggles.count, row.reports) << row.name;
    }

    // A partly checked box counts as not checked.
    auto box = makeBox(0);
    auto* qtBox = qobject_cast<QCheckBox*>(box->button());
    qtBox->setTristate(true);
    qtBox->setCheckState(Qt::PartiallyChecked);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(WidgetCheckBoxTest, RadioGroupsFollowTheirParentAndTheNewGroupBit)
{
    auto first = makeBox(cbRadioNewGroup);
    auto second = makeBox(cbRadio);
    QWidget other;
    CWidgetWindow otherWindow(&other, false);
    auto elsewhere = makeBox(cbRadio, "", true, &otherWindow);

    ASSERT_NE(first->button()->group(), nullptr);
    EXPECT_EQ(first->button()->group(), second->button()->group());
    EXPECT_EQ(elsewhere->button()->group(), nullptr);

    first->click();
    EXPECT_TRUE(first->isChecked());
    m_toggles.count = 0;
    second->click();
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    // Only the radio that became checked reports.
    EXPECT_EQ(m_toggles.count, 1);

    auto newGroupThere = makeBox(cbRadioNewGroup, "", true, &otherWindow);
    EXPECT_NE(newGroupThere->button()->group(), nullptr);
    EXPECT_NE(newGroupThere->button()->group(), first->button()->group());
}

TEST_F(WidgetCheckBoxTest, ArrowKeysUpAndDownAreLeftToTheForm)
{
    for (const std::uint32_t style : {0u, std::uint32_t(cbRadio)}) {
        // A window of its own, so that Qt does not offer the key to a parent.
        CWidgetCheckBox box(&m_toggles);
        box.create(nullptr, CPosition(0, 0, 0, 0), CStringUtf8("Box"), roboto(10), style, 4, nullptr);
        ASSERT_TRUE(box.isTopLevel());
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        EXPECT_TRUE(QApplication::sendEvent(box.widget(), &space)) << style;
        QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        EXPECT_FALSE(QApplication::sendEvent(box.widget(), &up)) << style;
        EXPECT_FALSE(QApplication::sendEvent(box.widget(), &down)) << style;
    }
}

TEST_F(WidgetCheckBoxTest, WithoutImagesQtDrawsTheBox)
{
    auto box = makeBox(0, "Plain", false);
    EXPECT_TRUE(box->isDefaultDrawing());
    EXPECT_TRUE(box->button()->icon().isNull());
    auto imaged = makeBox(0, "Imaged", true);
    EXPECT_FALSE(imaged->button()->icon().isNull());
    EXPECT_EQ(imaged->button()->iconSize(), QSize(16, 16));
    widgetgrabs::keepGrab(box->grabImage(), "checkbox-plain");
}
