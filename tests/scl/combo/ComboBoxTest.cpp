// The combo box's shared logic over the real widget combo box: the factory,
// the button image rows, the look setters, the pressed state while the list
// is open, the natural size, and what a re-created combo box keeps.

#include "scl/combo/IComboBox.h"
#include "scl/widgets/QtCustomComboBox.h"
#include "scl/widgets/WidgetComboBox.h"

#include "scl/combo/ComboBoxDoubles.h"
#include "scl/widgets/WidgetFixture.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using comboboxdoubles::CComboListener;

namespace comboboxtest {

using widgetfixture::roboto;

class ComboBoxTest : public widgetfixture::CWidgetFixture
{
protected:
    static void SetUpTestSuite()
    {
        CWidgetFixture::SetUpTestSuite();
        comboboxdoubles::ensureWidgetEdit();
    }

    // As the skin gives it: width and height stated.
    static CPosition skinPosition(int x, int y, int width, int height)
    {
        CPosition position(x, y, width, height);
        position.widthGiven = true;
        position.heightGiven = true;
        return position;
    }

    std::unique_ptr<CWidgetComboBox> makeCombo()
    {
        auto combo = std::make_unique<CWidgetComboBox>(&m_listener);
        combo->create(m_formWindow.get(), skinPosition(10, 10, 120, 24), roboto(9), 0, 11);
        return combo;
    }

    static QComboBox* qtCombo(IComboBox* combo) { return qobject_cast<QComboBox*>(WIN(combo)->qObject()); }

    CComboListener m_listener;
};

} // namespace comboboxtest

using namespace comboboxtest;

TEST_F(ComboBoxTest, TheFactoryBuildsWidgetComboBoxesOnly)
{
    std::unique_ptr<IComboBox> made(IComboBox::createInstance(wsWidgets, &m_listener));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CWidgetComboBox*>(made.get()), nullptr);
    EXPECT_FALSE(WIN(made.get())->isWindow());
    EXPECT_EQ(made->horizontalAlignment(), haCenter);
    EXPECT_EQ(made->verticalAlignment(), vaMiddle);
    EXPECT_EQ(IComboBox::createInstance(2, &m_listener), nullptr);
}

TEST_F(ComboBoxTest, ButtonImageRows)
{
    EXPECT_EQ(IComboBox::imageCellCount(0), 2);
    EXPECT_EQ(IComboBox::imageCellCount(8), 3);
    EXPECT_EQ(IComboBox::imageCellCount(32), 3);
    EXPECT_EQ(IComboBox::imageCellCount(8 | 32), 4);
    EXPECT_EQ(IComboBox::imageCellCount(0x4000 | 0x2), 2);
}

TEST_F(ComboBoxTest, ANewComboBoxIsPlacedAndNotEditable)
{
    auto combo = makeCombo();
    QComboBox* qt = qtCombo(combo.get());
    ASSERT_NE(qobject_cast<QtCustomComboBox*>(qt), nullptr);
    EXPECT_EQ(qt->parentWidget(), &m_form);
    EXPECT_EQ(qt->geometry(), QRect(10, 10, 120, 24));
    EXPECT_EQ(combo->designPosition(), CPosition(10, 10, 120, 24));
    EXPECT_EQ(qt->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(qt->testAttribute(Qt::WA_MacSmallSize));
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->attachedEdit(), nullptr);
    EXPECT_TRUE(combo->isDefaultDrawing());
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->currentIndex(), -1);
}

TEST_F(ComboBoxTest, LookSettersRestyleOnlyOnAChange)
{
    auto combo = makeCombo();
    QComboBox* qt = qtCombo(combo.get());
    const QString marker = QStringLiteral("QComboBox { color: red; }");
    struct Row
    {
        const char* name;
        std::function<void(IComboBox&, bool)> set;
    };
    const Row rows[] = {
        {"horizontal alignment", [](IComboBox& c, bool change) { c.setHorizontalAlignment(change ? 2 : 1); }},
        {"vertical alignment", [](IComboBox& c, bool change) { c.setVerticalAlignment(change ? 0 : 1); }},
        {"background", [](IComboBox& c, bool change) { c.setPopupListBgColor(change ? 0xFF102030u : 0); }},
        {"border", [](IComboBox& c, bool change) { c.setPopupListBorderColor(change ? 0xFF102030u : 0); }},
        {"text", [](IComboBox& c, bool change) { c.setPopupListTextColor(change ? 0xFF102030u : 0); }},
        {"selection", [](IComboBox& c, bool change) { c.setPopupListSelectionColor(change ? 0xFF102030u : 0); }},
        {"selection text",
         [](IComboBox& c, bool change) { c.setPopupListSelectionTextColor(change ? 0xFF102030u : 0); }},
        {"pressed", [](IComboBox& c, bool change) { c.setPopupListPressedColor(change ? 0xFF102030u : 0); }},
        {"popup shown", [](IComboBox& c, bool change) { c.setPopupShown(change); }},
    };
    for (const Row& row : rows) {
        combo->resetPopupListColors();
        combo->setHorizontalAlignment(1);
        combo->setVerticalAlignment(1);
        combo->setPopupShown(false);
        qt->setStyleSheet(marker);
        row.set(*combo, false);
        EXPECT_EQ(qt->styleSheet(), marker) << row.name << ": the same value restyled";
        row.set(*combo, true);
        EXPECT_NE(qt->styleSheet(), marker) << row.name << ": a new value did not restyle";
    }
    qt->setStyleSheet(marker);
    combo->resetPopupListColors();
    EXPECT_NE(qt->styleSheet(), marker);
    EXPECT_EQ(combo->popupListBgColor(), 0u);
    EXPECT_EQ(combo->popupListPressedColor(), 0u);
}

TEST_F(ComboBoxTest, PressedWhileTheListIsOpen)
{
    auto combo = makeCombo();
    EXPECT_EQ(combo->controlState() & stPressed, 0);
    combo->setPopupShown(true);
    EXPECT_EQ(combo->controlState() & stPressed, stPressed);
    combo->setPopupShown(false);
    EXPECT_EQ(combo->controlState() & stPressed, 0);
}

TEST_F(ComboBoxTest, TheNaturalSize)
{
    auto plain = makeCombo();
    CSize size;
    EXPECT_TRUE(plain->getControlSize(size));
    EXPECT_EQ(QSize(size.width, size.height), QSize(120, 24));

    // Without a stated height the toolkit's own height stays.
    CWidgetComboBox open(&m_listener);
    CPosition widthOnly(10, 40, 110, 0);
    widthOnly.widthGiven = true;
    open.create(m_formWindow.get(), widthOnly, roboto(9), 0, 12);
    const int toolkitHeight = QComboBox(&m_form).height();
    EXPECT_EQ(open.widget()->size(), QSize(110, toolkitHeight));
    EXPECT_TRUE(open.getControlSize(size));
    EXPECT_EQ(QSize(size.width, size.height), QSize(110, toolkitHeight));

    CWidgetComboBox skinned(&m_listener);
    skinned.m_images.loadImage(widgetfixture::stateStrip(2, 90, 22), 1, 2);
    skinned.create(m_formWindow.get(), CPosition(10, 40, 0, 0), roboto(9), 0, 12);
    EXPECT_FALSE(skinned.isDefaultDrawing());
    EXPECT_TRUE(skinned.getControlSize(size));
    EXPECT_EQ(QSize(size.width, size.height), QSize(90, 22));
    EXPECT_EQ(skinned.widget()->size(), QSize(90, 22));
}

TEST_F(ComboBoxTest, ARecreatedComboBoxKeepsItsItemsSelectionAndEditability)
{
    struct Row
    {
        const char* name;
        int items;
        int current;
        bool editable;
    };
    const Row rows[] = {
        {"three items, the second current", 3, 1, false},
        {"three items, editable", 3, 2, true},
        {"no items, editable", 0, -1, true},
        {"no items", 0, -1, false},
        {"items, none current", 2, -1, false},
    };
    for (const Row& row : rows) {
        auto combo = makeCombo();
        for (int i = 0; i < row.items; ++i) {
            combo->addItem(CStringUtf8(std::string("item ") + char('A' + i)), i == 1 ? 0 : 1000000000000LL + i);
            combo->setItemImage(i, CImage(8, 8, 0xFF0000FFu));
        }
        combo->setCurrentIndex(row.current);
        combo->setEditable(row.editable);
        m_listener.selections.clear();

        QPointer<QObject> old = WIN(combo.get())->qObject();
        combo->create(m_formWindow.get(), CPosition(10, 10, 140, 24), roboto(9), 8, 11);
        EXPECT_TRUE(old.isNull()) << row.name;
        ASSERT_TRUE(combo->isWindow()) << row.name;

        ASSERT_EQ(combo->count(), row.items) << row.name;
        for (int i = 0; i < row.items; ++i) {
            EXPECT_EQ(combo->itemText(i), CStringUtf8(std::string("item ") + char('A' + i))) << row.name;
            EXPECT_EQ(combo->itemData(i), i == 1 ? 0 : 1000000000000LL + i) << row.name;
            // Images are not kept.
            EXPECT_TRUE(combo->itemImage(i).isNull()) << row.name;
        }
        // A list filled afresh makes its first item current; a restored
        // "none" is applied as well.
        EXPECT_EQ(combo->currentIndex(), row.current) << row.name;
        EXPECT_EQ(combo->isEditable(), row.editable) << row.name;
        QComboBox* qt = qtCombo(combo.get());
        if (row.editable) {
            ASSERT_NE(combo->attachedEdit(), nullptr) << row.name;
            EXPECT_EQ(WIN(combo->attachedEdit())->qObject(), qt->lineEdit()) << row.name;
        } else {
            EXPECT_EQ(combo->attachedEdit(), nullptr) << row.name;
            EXPECT_EQ(qt->lineEdit(), nullptr) << row.name;
        }
        EXPECT_EQ(CTRL(combo.get())->style(), 8u) << row.name;
        EXPECT_TRUE(m_listener.selections.empty()) << row.name;
    }
}

TEST_F(ComboBoxTest, AComboBoxDestroyedBeforeItsNextCreationStartsEmpty)
{
    auto combo = makeCombo();
    combo->addItem(CStringUtf8("one"), 1);
    combo->setEditable(true);
    combo->destroyWindow();
    combo->create(m_formWindow.get(), CPosition(10, 10, 140, 24), roboto(9), 0, 11);
    EXPECT_EQ(combo->count(), 0);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->attachedEdit(), nullptr);
}
