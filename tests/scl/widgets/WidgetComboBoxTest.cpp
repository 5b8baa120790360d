// The widget combo box on a real QComboBox: the generated style sheet of the
// list, the player's choices reported once and the program's changes never,
// the list's opening, the skinned button's rows and item icon, the text
// setter and the text field of an editable combo box.

#include "config/common/QtText.h"
#include "scl/edit/IEdit.h"
#include "scl/widgets/QtCustomComboBox.h"
#include "scl/widgets/WidgetComboBox.h"

#include "scl/combo/ComboBoxDoubles.h"
#include "scl/widgets/GrabOutput.h"
#include "scl/widgets/WidgetFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using namespace Vivor::scl;
using qal::base::CStringUtf8;
using comboboxdoubles::CComboListener;

namespace widgetcomboboxtest {

using widgetfixture::roboto;
using widgetfixture::shownAt;
using widgetfixture::stateStrip;

void pressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class WidgetComboBoxTest : public widgetfixture::CWidgetFixture
{
protected:
    static void SetUpTestSuite()
    {
        CWidgetFixture::SetUpTestSuite();
        comboboxdoubles::ensureWidgetEdit();
    }

    std::unique_ptr<CWidgetComboBox> makeCombo(double points = 9)
    {
        auto combo = std::make_unique<CWidgetComboBox>(&m_listener);
        combo->create(m_formWindow.get(), CPosition(10, 10, 120, 24), roboto(points), 0, 11);
        return combo;
    }

    std::unique_ptr<CWidgetComboBox> makeSkinned(std::uint32_t style, int width, int height)
    {
        auto combo = std::make_unique<CWidgetComboBox>(&m_listener);
        combo->m_images.loadImage(stateStrip(IComboBox::imageCellCount(style), width, height), 1,
                                  static_cast<unsigned>(IComboBox::imageCellCount(style)));
        combo->create(m_formWindow.get(), CPosition(10, 10, 0, 0), roboto(9), style, 11);
        return combo;
    }

    static void fill(IComboBox& combo, int items)
    {
        for (int i = 0; i < items; ++i)
            combo.addItem(CStringUtf8(std::string("item ") + char('A' + i)), i + 1);
    }

    CComboListener m_listener;
};

} // namespace widgetcomboboxtest

using namespace widgetcomboboxtest;

TEST_F(WidgetComboBoxTest, TheListStyleSheet)
{
    struct Row
    {
        const char* name;
        double points;
        std::uint32_t bg, border, text, selection, selectionText;
        const char* custom;
        QString want;
    };
    const Row rows[] = {
        {"12 points, no colours", 12, 0, 0, 0, 0, 0, "", QStringLiteral("QAbstractItemView::item { height: 28px; } ")},
        {"9 points: 12 px x 1.75 rounds up", 9, 0, 0, 0, 0, 0, "",
         QStringLiteral("QAbstractItemView::item { height: 21px; } ")},
        {"the background and the text", 12, 0xFF030201u, 0, 0x80FFFFFFu, 0, 0, "",
         QStringLiteral("%1 } QAbstractItemView { background-color: rgb( 1, 2, 3 ); color: rgb( 255, 255, 255 ); "
                        "outline: none; } QAbstractItemView::item { height: 28px; } ")},
        {"every colour", 12, 0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u, 0xFF000005u, "",
         QStringLiteral("%1 } QAbstractItemView { background-color: rgb( 1, 0, 0 ); border: 1px solid rgb( 2, 0, 0 ); "
                        "color: rgb( 3, 0, 0 ); selection-background-color: rgb( 4, 0, 0 ); "
                        "selection-color: rgb( 5, 0, 0 ); outline: none; } QAbstractItemView::item { height: 28px; } "
                        "QAbstractItemView::item:selected { background-color: rgb( 4, 0, 0 ); } ")},
        {"a custom sheet replaces it all", 12, 0xFF000001u, 0, 0, 0xFF000004u, 0, "QComboBox { color: blue; }",
         QStringLiteral("QComboBox { color: blue; }")},
    };
    for (const Row& row : rows) {
        auto combo = makeCombo(row.points);
        combo->setCustomStyleSheet(CStringUtf8(row.custom));
        combo->setPopupListBgColor(row.bg);
        combo->setPopupListBorderColor(row.border);
        combo->setPopupListTextColor(row.text);
        combo->setPopupListSelectionColor(row.selection);
        combo->setPopupListSelectionTextColor(row.selectionText);
        combo->applyTextStyle();
        const QString own = QStringLiteral("*#%1 { color: rgba( 0, 0, 0, 1 );").arg(combo->widget()->objectName());
        const QString want = row.want.contains(QLatin1String("%1")) ? row.want.arg(own) : row.want;
        EXPECT_EQ(combo->textColorStyleSheet(), want) << row.name;
        EXPECT_EQ(combo->widget()->styleSheet(), want.trimmed()) << row.name;
    }
}

TEST_F(WidgetComboBoxTest, TheListFrameTakesTheBackgroundColour)
{
    auto combo = makeCombo();
    combo->setPopupListBgColor(0xFF302010u);
    QWidget* frame = combo->comboBox()->view()->parentWidget();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->palette().color(QPalette::Active, QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(frame->palette().color(QPalette::Disabled, QPalette::Window), QColor(0x10, 0x20, 0x30));
}

TEST_F(WidgetComboBoxTest, TheProgramsChangesAreNotReported)
{
    auto combo = makeCombo();
    fill(*combo, 4);
    combo->setCurrentIndex(2);
    combo->setItemText(2, CStringUtf8("renamed"));
    combo->setItemData(2, 77);
    combo->setItemImage(2, CImage(10, 10, 0xFF00FF00u));
    combo->removeItem(0);
    combo->setText(CStringUtf8("item D"));
    combo->setMaxVisibleItems(3);
    combo->clear();
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(WidgetComboBoxTest, ItemValuesAndImages)
{
    auto combo = makeCombo();
    combo->addItem(CStringUtf8("none"), 0);
    combo->addItem(CStringUtf8("big"), 0x7FFFFFFFFFFFLL);
    EXPECT_FALSE(combo->comboBox()->itemData(0, Qt::UserRole).isValid());
    EXPECT_EQ(combo->itemData(0), 0);
    EXPECT_EQ(combo->itemData(1), 0x7FFFFFFFFFFFLL);
    combo->setItemData(0, -5);
    EXPECT_EQ(combo->itemData(0), -5);

    EXPECT_TRUE(combo->itemImage(1).isNull());
    combo->setItemImage(1, CImage(100, 50, 0xFF0000FFu));
    const CImage image = combo->itemImage(1);
    ASSERT_FALSE(image.isNull());
    // Within 64 x 64, its own proportions.
    EXPECT_EQ(QSize(image.width(), image.height()), QSize(64, 32));
    combo->setItemImage(1, CImage());
    EXPECT_TRUE(combo->itemImage(1).isNull());
    // Out of range: Qt's empty answers.
    EXPECT_EQ(combo->itemText(9), CStringUtf8());
    EXPECT_EQ(combo->itemData(9), 0);
}

TEST_F(WidgetComboBoxTest, APlayersChoiceIsReportedOnce)
{
    auto combo = makeCombo();
    fill(*combo, 3);
    combo->setCurrentIndex(0);
    QComboBox* qt = combo->comboBox();

    // A new item: reported by the change of index, not again by the
    // activation that follows.
    pressKey(qt, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(m_listener.selections, std::vector<int>{1});

    // The current item chosen again: reported by the activation.
    m_listener.selections.clear();
    emit qt->activated(1);
    EXPECT_EQ(m_listener.selections, std::vector<int>{1});
    // An activation of another index than the current one reports nothing.
    m_listener.selections.clear();
    emit qt->activated(2);
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(WidgetComboBoxTest, OpeningTheListAsksTheListenerFirst)
{
    auto combo = makeCombo();
    fill(*combo, 2);
    m_form.show();
    QComboBox* qt = combo->comboBox();
    bool listShownWhenAsked = true;
    m_listener.onPopupWillShow = [&](IComboBox* asked) {
        listShownWhenAsked = qt->view()->isVisible();
        asked->addItem(CStringUtf8("late"), 3);
    };
    qt->showPopup();
    EXPECT_EQ(m_listener.popupsWillShow, 1);
    EXPECT_FALSE(listShownWhenAsked);
    EXPECT_EQ(qt->view()->model()->rowCount(), 3);
    qt->hidePopup();
    EXPECT_FALSE(combo->isPopupShown());
    m_form.hide();
}

TEST_F(WidgetComboBoxTest, APressShowsTheButtonPressedUntilTheListCloses)
{
    auto combo = makeCombo();
    fill(*combo, 2);
    m_form.show();
    QComboBox* qt = combo->comboBox();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), qt->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(qt, &press);
    EXPECT_TRUE(combo->isPopupShown());
    EXPECT_EQ(combo->controlState() & stPressed, stPressed);
    qt->hidePopup();
    EXPECT_FALSE(combo->isPopupShown());
    m_form.hide();
}

TEST_F(WidgetComboBoxTest, TheButtonShowsTheRowOfItsState)
{
    struct Row
    {
        const char* name;
        std::uint32_t style;
        enum { Normal, Hot, Pressed, Disabled } setup;
        int row;
        int alpha;
    };
    const Row rows[] = {
        {"normal", 8, Row::Normal, 0, 255},
        {"hot", 8, Row::Hot, 2, 255},
        {"hot without a hot row", 0, Row::Hot, 0, 255},
        {"pressed", 8, Row::Pressed, 1, 255},
        {"pressed and hot", 8 | 32, Row::Pressed, 1, 255},
        {"disabled without a disabled row", 8, Row::Disabled, 0, 144},
        {"disabled row after the hot row", 8 | 32, Row::Disabled, 3, 255},
        {"disabled row without a hot row", 32, Row::Disabled, 2, 255},
    };
    for (const Row& row : rows) {
        auto combo = makeSkinned(row.style, 60, 30);
        QWidget* widget = combo->widget();
        ASSERT_EQ(widget->size(), QSize(60, 30)) << row.name;
        switch (row.setup) {
        case Row::Hot: QCursor::setPos(widget->mapToGlobal(QPoint(5, 5))); break;
        case Row::Pressed: combo->setPopupShown(true); break;
        case Row::Disabled: combo->enableWindow(false); break;
        case Row::Normal: break;
        }
        // Without the window background, so that a dimmed row shows its alpha.
        QImage grab(widget->size(), QImage::Format_ARGB32_Premultiplied);
        grab.fill(Qt::transparent);
        widget->render(&grab, QPoint(), QRegion(), QWidget::DrawChildren);
        const widgetfixture::CShown shown = shownAt(grab, 30, 15, 4);
        EXPECT_EQ(shown.row, row.row) << row.name;
        EXPECT_NEAR(shown.alpha, row.alpha, 2) << row.name;
        QCursor::setPos(-500, -500);
    }
}

TEST_F(WidgetComboBoxTest, TheItemIconIsFittedIntoTheButton)
{
    auto combo = makeSkinned(0, 60, 30);
    combo->addItem(CStringUtf8("x"), 1);
    QPixmap blue(100, 50);
    blue.fill(QColor(0, 0, 255));
    CImage icon;
    icon.setPixmap(blue);
    combo->setItemImage(0, icon);
    combo->setCurrentIndex(0);
    const QImage grab = combo->widget()->grab().toImage();
    widgetgrabs::keepGrab(grab, "combo-icon");
    // 100 x 50 limited to 60 - 10 wide: 50 x 25 at x 5, centred at y 2.
    const auto isBlue = [&grab](int x, int y) { return shownAt(grab, x, y, 3).row == 2; };
    EXPECT_TRUE(isBlue(5, 2));
    EXPECT_TRUE(isBlue(54, 26));
    EXPECT_FALSE(isBlue(4, 10));
    EXPECT_FALSE(isBlue(55, 10));
    EXPECT_FALSE(isBlue(20, 1));
    EXPECT_FALSE(isBlue(20, 27));
}

TEST_F(WidgetComboBoxTest, TheCurrentTextIsPaintedOverTheButton)
{
    auto combo = makeSkinned(0, 120, 30);
    const QImage empty = combo->widget()->grab().toImage();
    combo->addItem(CStringUtf8("Hello"), 1);
    const QImage withText = combo->widget()->grab().toImage();
    widgetgrabs::keepGrab(withText, "combo-text");
    int changed = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x)
            changed += empty.pixel(x, y) != withText.pixel(x, y) ? 1 : 0;
    }
    EXPECT_GT(changed, 20);
    // No text while editable: the field shows it.
    combo->setEditable(true);
    EXPECT_EQ(combo->comboBox()->lineEdit()->text(), QStringLiteral("Hello"));
}

TEST_F(WidgetComboBoxTest, TheTextSetter)
{
    auto combo = makeCombo();
    fill(*combo, 3);
    combo->setText(CStringUtf8("item C"));
    EXPECT_EQ(combo->currentIndex(), 2);
    CStringUtf8 text;
    combo->getText(text);
    EXPECT_EQ(text, CStringUtf8("item C"));

    // Exact matches only, and nothing for a combo box that is not editable.
    combo->setText(CStringUtf8("ITEM A"));
    EXPECT_EQ(combo->currentIndex(), 2);

    combo->setEditable(true);
    IEdit* edit = combo->attachedEdit();
    ASSERT_NE(edit, nullptr);
    QLineEdit* field = combo->comboBox()->lineEdit();
    ASSERT_EQ(WIN(edit)->qObject(), field);
    int edited = 0;
    QObject::connect(field, &QLineEdit::textChanged, [&edited] { ++edited; });
    combo->setText(CStringUtf8("free text"));
    EXPECT_EQ(field->text(), QStringLiteral("free text"));
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(edited, 0);
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(WidgetComboBoxTest, TheTextFieldComesAndGoesWithEditability)
{
    auto combo = makeCombo();
    combo->setHorizontalAlignment(haLeft);
    combo->setVerticalAlignment(vaBottom);
    combo->setTextPaddings(3, 0, 4, 0);
    combo->setEditable(true);
    IEdit* first = combo->attachedEdit();
    ASSERT_NE(first, nullptr);
    QPointer<QLineEdit> firstField = combo->comboBox()->lineEdit();
    ASSERT_EQ(WIN(first)->qObject(), firstField.data());
    EXPECT_EQ(firstField->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(WIN(first)->textPaddings(), (CTextEdges{3, 0, 4, 0}));
    EXPECT_EQ(WIN(first)->dlgCtrlID(), -1);

    // Editable again: a fresh field and control.
    combo->setEditable(true);
    ASSERT_NE(combo->attachedEdit(), nullptr);
    EXPECT_TRUE(firstField.isNull());
    EXPECT_EQ(WIN(combo->attachedEdit())->qObject(), combo->comboBox()->lineEdit());

    combo->setEditable(false);
    EXPECT_FALSE(combo->isEditable());
    EXPECT_EQ(combo->attachedEdit(), nullptr);
    EXPECT_EQ(combo->comboBox()->lineEdit(), nullptr);
    combo->setEditable(false);
    EXPECT_EQ(combo->attachedEdit(), nullptr);
}

TEST_F(WidgetComboBoxTest, AComboBoxWhoseControlIsGoneReportsNothing)
{
    QPointer<QtCustomComboBox> qtCombo;
    {
        CWidgetComboBox combo(&m_listener);
        combo.m_images.loadImage(stateStrip(2, 60, 30), 1, 2);
        combo.create(m_formWindow.get(), CPosition(0, 0, 60, 30), roboto(9), 0, 5);
        combo.addItem(CStringUtf8("a"), 1);
        combo.addItem(CStringUtf8("b"), 2);
        qtCombo = qobject_cast<QtCustomComboBox*>(combo.widget());
        ASSERT_FALSE(qtCombo.isNull());
        combo.detach();
    }
    ASSERT_FALSE(qtCombo.isNull());
    qtCombo->setCurrentIndex(1);
    emit qtCombo->activated(1);
    EXPECT_FALSE(qtCombo->grab().isNull());
    EXPECT_TRUE(m_listener.selections.empty());
    delete qtCombo.data();
}
