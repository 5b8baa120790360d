// The quick combo box in a real QQuickWindow: its rows in the model and what
// the model announces, the text setter, new texts of an editable box, the
// list's colours, the state image rows, the list opened and chosen from by
// mouse, and a re-created box.

#include "QuickFixture.h"

#include "scl/images/Image.h"
#include "scl/quick/QtQuickComboBox.h"
#include "scl/quick/QuickComboBox.h"
#include "scl/widgets/SkinnedText.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWheelEvent>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace quickcomboboxtest {
namespace {

using qal::base::CStringUtf8;
using Vivor::scl::CFont;
using Vivor::scl::CImage;
using Vivor::scl::CPosition;
using Vivor::scl::CQuickComboBox;
using Vivor::scl::IComboBox;
using Vivor::scl::QtQuickComboBox;
using Vivor::scl::QtQuickComboBoxModel;

class CListener : public Vivor::scl::IComboBoxEvents
{
public:
    void comboSelectionChanged(IComboBox* /*comboBox*/, int index) override { selections.push_back(index); }
    void comboPopupWillShow(IComboBox* comboBox) override
    {
        ++popupsWillShow;
        if (onPopupWillShow)
            onPopupWillShow(comboBox);
    }

    std::vector<int> selections;
    int popupsWillShow = 0;
    std::function<void(IComboBox*)> onPopupWillShow;
};

// What the model announced.
struct SAnnounced
{
    int resets = 0;
    std::vector<std::pair<int, int>> inserted;
    std::vector<std::pair<int, int>> removed;
};

// A strip of one column whose rows have the given colours.
CImage strip(int width, int height, const std::vector<QColor>& rows)
{
    QPixmap pixmap(width, height * static_cast<int>(rows.size()));
    QPainter painter(&pixmap);
    for (std::size_t row = 0; row < rows.size(); ++row)
        painter.fillRect(0, height * static_cast<int>(row), width, height, rows[row]);
    painter.end();
    CImage image;
    image.setPixmap(pixmap);
    return image;
}

CFont roboto(double size)
{
    CFont font;
    font.setFace("Roboto");
    font.setSize(size);
    return font;
}

const QColor kRowColors[] = {QColor(255, 0, 0), QColor(0, 160, 0), QColor(0, 0, 255), QColor(255, 200, 0)};

// The colour drawn at the given opacity over the white host.
QColor overWhite(const QColor& color, double opacity)
{
    const auto blend = [opacity](int channel) {
        return static_cast<int>(channel * opacity + 255 * (1.0 - opacity) + 0.5);
    };
    return QColor(blend(color.red()), blend(color.green()), blend(color.blue()));
}

class QuickComboBoxTest : public quickfixture::CQuickFixture
{
protected:
    void SetUp() override
    {
        CQuickFixture::SetUp();
        // Away from every box, so that none is hot unless a test says so.
        QCursor::setPos(QPoint(2000, 2000));
    }

    void TearDown() override
    {
        QCursor::setPos(QPoint(2000, 2000));
        CQuickFixture::TearDown();
    }

    // A box at (20, 20) of 200 x 40 with the given rows; state images of
    // the style's rows when asked.
    std::unique_ptr<CQuickComboBox> makeBox(const std::vector<const char*>& rows, std::uint32_t style = 0,
                                            bool withImages = false)
    {
        std::unique_ptr<IComboBox> made(IComboBox::createInstance(Vivor::scl::wsQuick, &m_listener));
        auto* box = dynamic_cast<CQuickComboBox*>(made.get());
        EXPECT_NE(box, nullptr);
        if (box == nullptr)
            return nullptr;
        made.release();
        std::unique_ptr<CQuickComboBox> owned(box);
        if (withImages) {
            const int cells = IComboBox::imageCellCount(style);
            std::vector<QColor> colors(kRowColors, kRowColors + cells);
            owned->m_images.loadImage(strip(200, 40, colors), 1, cells);
        }
        owned->create(m_hostWindow.get(), CPosition(20, 20, 200, 40, 0, 0), roboto(14), style, 4);
        if (!owned->isWindow())
            return owned;
        std::int64_t data = 10;
        for (const char* text : rows)
            owned->addItem(text, data++);
        quickfixture::processEvents();
        return owned;
    }

    static QtQuickComboBoxModel& modelOf(CQuickComboBox& box) { return box.quickControl<QtQuickComboBox>()->model(); }

    static SAnnounced* watch(QtQuickComboBoxModel& model, SAnnounced& announced)
    {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&announced] { ++announced.resets; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [&announced](const QModelIndex&, int first, int last) {
                             announced.inserted.emplace_back(first, last);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [&announced](const QModelIndex&, int first, int last) {
                             announced.removed.emplace_back(first, last);
                         });
        return &announced;
    }

    static QObject* popupOf(CQuickComboBox& box) { return box.item()->property("popup").value<QObject*>(); }

    bool popupVisible(CQuickComboBox& box) { return popupOf(box)->property("visible").toBool(); }

    // The list's row item of the open popup.
    static QQuickItem* popupRow(CQuickComboBox& box, int row)
    {
        auto* list = popupOf(box)->property("contentItem").value<QObject*>();
        QQuickItem* rowItem = nullptr;
        if (list == nullptr
            || !QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, rowItem), Q_ARG(int, row)))
            return nullptr;
        return rowItem;
    }

    void click(const QPoint& at)
    {
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonPress, at);
        quickfixture::sendMouse(m_host.get(), QEvent::MouseButtonRelease, at);
        quickfixture::processEvents();
    }

    // Clicks the box and waits until its list has opened.
    bool openByClick(CQuickComboBox& box)
    {
        click(QPoint(120, 40));
        return quickfixture::waitUntil([&] { return box.isPopupShown(); }, 3000);
    }

    CListener m_listener;
};

TEST_F(QuickComboBoxTest, TheFactoryBuildsAQuickBoxWhoseItemShowsTheModelsDisplayRole)
{
    std::unique_ptr<IComboBox> made(IComboBox::createInstance(Vivor::scl::wsQuick, &m_listener));
    auto* box = dynamic_cast<CQuickComboBox*>(made.get());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isWindow());
    box->create(m_hostWindow.get(), CPosition(20, 20, 200, 40, 0, 0), roboto(14), 0, 4);
    ASSERT_TRUE(box->isWindow());
    QQuickItem* item = box->item();
    EXPECT_TRUE(item->inherits("QQuickComboBox"));
    EXPECT_EQ(item->parentItem(), contentItem());
    EXPECT_EQ(box->dlgCtrlID(), 4);
    EXPECT_EQ(QRectF(item->x(), item->y(), item->width(), item->height()), QRectF(20, 20, 200, 40));
    EXPECT_EQ(item->property("textRole").toString(), QStringLiteral("display"));
    EXPECT_TRUE(item->property("wheelEnabled").toBool());
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->count(), 0);

    // The item's model is the wrapper's, which the engine must never take.
    QtQuickComboBoxModel& model = modelOf(*box);
    EXPECT_EQ(item->property("model").value<QObject*>(), &model);
    EXPECT_EQ(QQmlEngine::objectOwnership(&model), QQmlEngine::CppOwnership);

    box->addItem("Ante", 3);
    box->addItem("Blind", 0);
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(model.index(1, 0)), 2);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("Blind"));
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::UserRole).isValid());
    EXPECT_FALSE(model.data(model.index(1, 0), Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(model.index(2, 0), Qt::DisplayRole).isValid());
}

TEST_F(QuickComboBoxTest, RowsOutsideTheModelReadEmptyAndAreNotWritten)
{
    std::unique_ptr<CQuickComboBox> box = makeBox({});
    ASSERT_TRUE(box && box->isWindow());
    const std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::min(), 0,
                                     std::numeric_limits<std::int64_t>::max()};
    box->addItem("Ante", extremes[0]);
    box->addItem("Blind", extremes[1]);
    box->addItem("Cap", extremes[2]);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(box->itemData(row), extremes[row]) << row;

    for (const int row : {-1, 3, 100}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(box->itemText(row), CStringUtf8());
        EXPECT_EQ(box->itemData(row), 0);
        box->setItemText(row, "Raise");
        box->setItemData(row, 77);
        box->removeItem(row);
        EXPECT_EQ(box->count(), 3);
        EXPECT_EQ(box->itemText(0), CStringUtf8("Ante"));
        EXPECT_EQ(box->itemText(2), CStringUtf8("Cap"));
        EXPECT_EQ(box->itemData(2), extremes[2]);
    }
    // Rows have no images here, and the list's height is the toolkit's.
    box->setItemImage(1, CImage(10, 10));
    EXPECT_TRUE(box->itemImage(1).isNull());
    box->setMaxVisibleItems(1);
    box->setCustomStyleSheet("QListView { color: red; }");
    EXPECT_TRUE(box->styleSheet().isEmpty());
    EXPECT_EQ(box->count(), 3);
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(QuickComboBoxTest, EditsResetTheModelWhileAppendingAndRemovingAnnounceOneRow)
{
    struct SRow
    {
        const char* name;
        int startRows;
        std::function<void(CQuickComboBox&)> change;
        int resets;
        std::vector<std::pair<int, int>> inserted;
        std::vector<std::pair<int, int>> removed;
        std::vector<std::string> after;
    };
    const SRow rows[] = {
        {"append", 2, [](CQuickComboBox& box) { box.addItem("Cap", 5); }, 0, {{2, 2}}, {}, {"Ante", "Blind", "Cap"}},
        {"append to empty", 0, [](CQuickComboBox& box) { box.addItem("Cap", 5); }, 0, {{0, 0}}, {}, {"Cap"}},
        {"remove first", 2, [](CQuickComboBox& box) { box.removeItem(0); }, 0, {}, {{0, 0}}, {"Blind"}},
        {"remove missing", 2, [](CQuickComboBox& box) { box.removeItem(2); }, 0, {}, {}, {"Ante", "Blind"}},
        {"text", 2, [](CQuickComboBox& box) { box.setItemText(1, "Bring-in"); }, 1, {}, {}, {"Ante", "Bring-in"}},
        {"text of missing row", 2, [](CQuickComboBox& box) { box.setItemText(2, "Cap"); }, 0, {}, {}, {"Ante", "Blind"}},
        {"value", 2, [](CQuickComboBox& box) { box.setItemData(0, 99); }, 1, {}, {}, {"Ante", "Blind"}},
        {"clear", 2, [](CQuickComboBox& box) { box.clear(); }, 1, {}, {}, {}},
        {"clear of empty", 0, [](CQuickComboBox& box) { box.clear(); }, 0, {}, {}, {}},
    };
    const char* const texts[] = {"Ante", "Blind"};
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<CQuickComboBox> box = makeBox(std::vector<const char*>(texts, texts + row.startRows));
        ASSERT_TRUE(box && box->isWindow());
        SAnnounced announced;
        watch(modelOf(*box), announced);
        row.change(*box);
        quickfixture::processEvents();
        EXPECT_EQ(announced.resets, row.resets);
        EXPECT_EQ(announced.inserted, row.inserted);
        EXPECT_EQ(announced.removed, row.removed);
        std::vector<std::string> after;
        for (int i = 0; i < box->count(); ++i)
            after.emplace_back(box->itemText(i).c_str());
        EXPECT_EQ(after, row.after);
    }
}

TEST_F(QuickComboBoxTest, SetTextSelectsTheRowWithTheTextOrShowsItInAnEditableField)
{
    struct SRow
    {
        bool editable;
        const char* text;
        int current;
        const char* shown;
        const char* editText;
    };
    const SRow rows[] = {
        {false, "Cap", 2, "Cap", nullptr},
        {true, "Blind", 1, "Blind", nullptr},
        // The match is exact, case included.
        {false, "cap", 0, "Ante", nullptr},
        {true, "cap", 0, "Ante", "cap"},
        {false, "Raise", 0, "Ante", nullptr},
        {false, "", 0, "Ante", nullptr},
        {true, "Raise", 0, "Ante", "Raise"},
        {true, "Cap ", 0, "Ante", "Cap "},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.text);
        std::unique_ptr<CQuickComboBox> box = makeBox({"Ante", "Blind", "Cap"});
        ASSERT_TRUE(box && box->isWindow());
        box->setEditable(row.editable);
        box->setCurrentIndex(0);
        box->setText(row.text);
        quickfixture::processEvents();
        EXPECT_EQ(box->currentIndex(), row.current);
        CStringUtf8 shown;
        box->getText(shown);
        EXPECT_EQ(shown, CStringUtf8(row.shown));
        if (row.editText != nullptr) {
            EXPECT_EQ(box->item()->property("editText").toString(), QString::fromUtf8(row.editText));
        }
        EXPECT_EQ(box->count(), 3);
    }
    // The program's own changes are never the player's.
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(QuickComboBoxTest, AnAcceptedNewTextBecomesARowOnceAndSendsNoEvent)
{
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante", "Blind"});
    ASSERT_TRUE(box && box->isWindow());
    box->setEditable(true);
    auto* field = box->item()->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(field, nullptr);

    const auto typeAndAccept = [&](const QString& text) {
        field->forceActiveFocus();
        field->setProperty("text", text);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(m_host.get(), &key);
        }
        quickfixture::processEvents();
    };
    typeAndAccept(QStringLiteral("Straddle"));
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), CStringUtf8("Straddle"));
    EXPECT_EQ(box->itemData(2), 0);
    typeAndAccept(QStringLiteral("Straddle"));
    EXPECT_EQ(box->count(), 3);
    // A text some row has already adds nothing either.
    typeAndAccept(QStringLiteral("Blind"));
    EXPECT_EQ(box->count(), 3);
    EXPECT_TRUE(m_listener.selections.empty());
    EXPECT_EQ(m_listener.popupsWillShow, 0);
}

TEST_F(QuickComboBoxTest, ListColoursTurnIntoQtColoursAndZeroIsNone)
{
    struct SRow
    {
        std::uint32_t value;
        bool valid;
        QColor color;
    };
    const SRow rows[] = {
        {0x00000000u, false, QColor()},
        {0xff0000ffu, true, QColor(255, 0, 0, 255)},
        {0x80332211u, true, QColor(0x11, 0x22, 0x33, 0x80)},
        // Set, but fully transparent.
        {0x00ffffffu, true, QColor(255, 255, 255, 0)},
        {0x00000001u, true, QColor(1, 0, 0, 0)},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.value);
        const QVariant color = QtQuickComboBox::listColor(row.value);
        ASSERT_EQ(color.isValid(), row.valid);
        if (row.valid) {
            EXPECT_EQ(color.value<QColor>().rgba(), row.color.rgba());
        }
    }

    // The item asks its wrapper for each of the six.
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante"});
    ASSERT_TRUE(box && box->isWindow());
    using Setter = void (IComboBox::*)(std::uint32_t);
    const std::pair<Setter, const char*> colors[] = {
        {&IComboBox::setPopupListBgColor, "popupListBgColor"},
        {&IComboBox::setPopupListBorderColor, "popupListBorderColor"},
        {&IComboBox::setPopupListTextColor, "popupListTextColor"},
        {&IComboBox::setPopupListSelectionColor, "popupListSelectionColor"},
        {&IComboBox::setPopupListSelectionTextColor, "popupListSelectionTextColor"},
        {&IComboBox::setPopupListPressedColor, "popupListPressedColor"},
    };
    auto* wrapper = box->quickControl<QtQuickComboBox>();
    std::uint32_t value = 0xff102030u;
    for (const auto& [setter, method] : colors) {
        SCOPED_TRACE(method);
        QVariant answer;
        ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, method, Q_RETURN_ARG(QVariant, answer)));
        EXPECT_FALSE(answer.isValid());
        (box.get()->*setter)(value);
        ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, method, Q_RETURN_ARG(QVariant, answer)));
        EXPECT_EQ(answer.value<QColor>().rgba(), QtQuickComboBox::listColor(value).value<QColor>().rgba());
        value += 0x010101u;
    }
}

TEST_F(QuickComboBoxTest, TheOpenListShowsTheSkinsColoursAndTheStylesWhereNoneIsSet)
{
    const QColor background(20, 60, 40);
    const QColor selection(200, 120, 0);
    const QColor text(250, 250, 250);
    for (const bool colored : {true, false}) {
        SCOPED_TRACE(colored);
        std::unique_ptr<CQuickComboBox> box = makeBox({"Ante", "Blind", "Cap"});
        ASSERT_TRUE(box && box->isWindow());
        if (colored) {
            box->setPopupListBgColor(Vivor::scl::colorValue(background));
            box->setPopupListBorderColor(0xff0000ffu);
            box->setPopupListTextColor(Vivor::scl::colorValue(text));
            box->setPopupListSelectionColor(Vivor::scl::colorValue(selection));
            box->setPopupListSelectionTextColor(0xff000000u);
        }
        box->setCurrentIndex(1);
        ASSERT_TRUE(openByClick(*box));
        // Past the opening fade.
        quickfixture::waitUntil([&] { return popupOf(*box)->property("opacity").toReal() >= 1.0; }, 2000);
        QQuickItem* current = popupRow(*box, 1);
        QQuickItem* other = popupRow(*box, 2);
        ASSERT_NE(current, nullptr);
        ASSERT_NE(other, nullptr);
        const QImage grab = grabHost();
        quickfixture::keepGrab(grab, colored ? "quick-combo-list-colours" : "quick-combo-list-default");
        // The current row is the highlighted one until the pointer moves.
        const QPointF inCurrent = current->mapToScene(QPointF(4, current->height() / 2));
        const QPointF inOther = other->mapToScene(QPointF(4, other->height() / 2));
        const QRect otherRect = other->mapRectToScene(QRectF(0, 0, other->width(), other->height())).toRect();
        if (colored) {
            EXPECT_TRUE(quickfixture::near(grab.pixelColor(inCurrent.toPoint()), selection))
                << grab.pixelColor(inCurrent.toPoint()).name().toStdString();
            EXPECT_TRUE(quickfixture::near(grab.pixelColor(inOther.toPoint()), background))
                << grab.pixelColor(inOther.toPoint()).name().toStdString();
            // The list's frame in the border colour.
            auto* frame = popupOf(*box)->property("background").value<QQuickItem*>();
            ASSERT_NE(frame, nullptr);
            const QPointF edge = frame->mapToScene(QPointF(0, frame->height() / 2));
            EXPECT_TRUE(quickfixture::near(grab.pixelColor(edge.toPoint()), QColor(255, 0, 0)))
                << grab.pixelColor(edge.toPoint()).name().toStdString();
            // The other row's text in the text colour.
            EXPECT_GT(quickfixture::countPixels(grab, otherRect, [&](const QColor& c) { return quickfixture::near(c, text, 30); }), 10);
        } else {
            // The style's own list: light, never the black of an unset colour.
            const QColor plain = grab.pixelColor(inOther.toPoint());
            EXPECT_GT(plain.lightness(), 200) << plain.name().toStdString();
            EXPECT_GT(quickfixture::countNotNear(grab, otherRect, plain), 10);
        }
        EXPECT_EQ(m_listener.popupsWillShow, colored ? 1 : 2);
        EXPECT_TRUE(m_listener.selections.empty());
    }
}

TEST_F(QuickComboBoxTest, TheStateImagesShowTheRowOfTheState)
{
    enum class EState { normal, popupShown, hot, disabled };
    struct SRow
    {
        std::uint32_t style;
        EState state;
        int row;
        double opacity;
    };
    const double dimmed = 144.0 / 255.0;
    const SRow rows[] = {
        {0x28, EState::normal, 0, 1.0},   {0x28, EState::popupShown, 1, 1.0}, {0x28, EState::hot, 2, 1.0},
        {0x28, EState::disabled, 3, 1.0}, {0x20, EState::disabled, 2, 1.0},   {0x20, EState::hot, 0, 1.0},
        {0x8, EState::disabled, 0, dimmed}, {0x8, EState::hot, 2, 1.0},       {0x0, EState::disabled, 0, dimmed},
        {0x0, EState::popupShown, 1, 1.0},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "style " << row.style << " state " << static_cast<int>(row.state));
        std::unique_ptr<CQuickComboBox> box = makeBox({}, row.style, true);
        ASSERT_TRUE(box && box->isWindow());
        ASSERT_FALSE(box->isDefaultDrawing());
        switch (row.state) {
        case EState::normal:
            break;
        case EState::popupShown:
            box->setPopupShown(true);
            break;
        case EState::hot: {
            const QPoint global = m_host->mapToGlobal(QPoint(120, 40));
            QCursor::setPos(global);
            ASSERT_TRUE(quickfixture::waitUntil([&global] { return QCursor::pos() == global; }, 1000));
            box->repaint();
            break;
        }
        case EState::disabled:
            box->enableWindow(false);
            box->repaint();
            break;
        }
        const QImage grab = grabHost();
        const std::string name = "quick-combo-state-" + std::to_string(row.style) + "-" + std::to_string(static_cast<int>(row.state));
        quickfixture::keepGrab(grab, name.c_str());
        EXPECT_DOUBLE_EQ(box->item()->opacity(), row.opacity);
        const QColor expected = overWhite(kRowColors[row.row], row.opacity);
        const QColor drawn = grab.pixelColor(40, 25);
        EXPECT_TRUE(quickfixture::near(drawn, expected)) << drawn.name().toStdString() << " instead of "
                                                          << expected.name().toStdString();
        QCursor::setPos(QPoint(2000, 2000));
        quickfixture::waitUntil([] { return QCursor::pos() == QPoint(2000, 2000); }, 1000);
    }

    // Without images the item keeps its own look, disabled too.
    std::unique_ptr<CQuickComboBox> plain = makeBox({"Ante"});
    ASSERT_TRUE(plain && plain->isWindow());
    EXPECT_TRUE(plain->isDefaultDrawing());
    plain->enableWindow(false);
    plain->repaint();
    EXPECT_DOUBLE_EQ(plain->item()->opacity(), 1.0);
}

TEST_F(QuickComboBoxTest, OpeningTellsTheOwnerFirstThenShowsThePressedRowAndAChoiceIsReported)
{
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante"}, 0x8, true);
    ASSERT_TRUE(box && box->isWindow());
    box->setFont(roboto(14));
    bool shownWhenTold = true;
    // The owner fills the list as it opens.
    m_listener.onPopupWillShow = [&shownWhenTold](IComboBox* comboBox) {
        shownWhenTold = comboBox->isPopupShown();
        comboBox->clear();
        comboBox->addItem("Fold", 1);
        comboBox->addItem("Call", 2);
        comboBox->addItem("Raise", 3);
    };
    ASSERT_TRUE(openByClick(*box));
    EXPECT_EQ(m_listener.popupsWillShow, 1);
    EXPECT_FALSE(shownWhenTold);
    quickfixture::waitUntil([&] { return popupOf(*box)->property("opacity").toReal() >= 1.0; }, 2000);
    QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-combo-open");
    // The pressed row on the box while its list is open.
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(40, 25), kRowColors[1])) << grab.pixelColor(40, 25).name().toStdString();
    QQuickItem* raise = popupRow(*box, 2);
    ASSERT_NE(raise, nullptr);
    EXPECT_EQ(raise->property("text").toString(), QStringLiteral("Raise"));
    EXPECT_TRUE(m_listener.selections.empty());

    const QPointF at = raise->mapToScene(QPointF(raise->width() / 2, raise->height() / 2));
    click(at.toPoint());
    ASSERT_TRUE(quickfixture::waitUntil([&] { return !box->isPopupShown(); }, 3000));
    EXPECT_EQ(m_listener.selections, std::vector<int>{2});
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(box->itemData(2), 3);
    grab = grabHost();
    quickfixture::keepGrab(grab, "quick-combo-chosen");
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(40, 25), kRowColors[0])) << grab.pixelColor(40, 25).name().toStdString();

    // The wheel chooses too.
    QWheelEvent wheel(QPointF(120, 40), QPointF(m_host->mapToGlobal(QPoint(120, 40))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_host.get(), &wheel);
    quickfixture::processEvents();
    EXPECT_EQ(m_listener.selections, (std::vector<int>{2, 1}));
    EXPECT_EQ(m_listener.popupsWillShow, 1);
}

TEST_F(QuickComboBoxTest, ClosingTheListUnderThePointerShowsTheHotRowAndReportsNothing)
{
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante", "Blind"}, 0x8, true);
    ASSERT_TRUE(box && box->isWindow());
    const QPoint global = m_host->mapToGlobal(QPoint(120, 40));
    QCursor::setPos(global);
    ASSERT_TRUE(quickfixture::waitUntil([&global] { return QCursor::pos() == global; }, 1000));
    ASSERT_TRUE(openByClick(*box));
    EXPECT_TRUE(quickfixture::near(grabHost().pixelColor(40, 25), kRowColors[1]));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_host.get(), &key);
    }
    ASSERT_TRUE(quickfixture::waitUntil([&] { return !box->isPopupShown(); }, 3000));
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-combo-closed-hot");
    EXPECT_TRUE(quickfixture::near(grab.pixelColor(40, 25), kRowColors[2])) << grab.pixelColor(40, 25).name().toStdString();
    EXPECT_EQ(m_listener.popupsWillShow, 1);
    EXPECT_TRUE(m_listener.selections.empty());
}

TEST_F(QuickComboBoxTest, TheShownTextTakesTheAlignmentsPaddingsAndColour)
{
    struct SRow
    {
        int horizontal;
        int vertical;
        Qt::Alignment qtHorizontal;
        Qt::Alignment qtVertical;
    };
    const SRow rows[] = {
        {0, 0, Qt::AlignLeft, Qt::AlignTop},
        {2, 2, Qt::AlignRight, Qt::AlignBottom},
        {1, 1, Qt::AlignHCenter, Qt::AlignVCenter},
        {7, -1, Qt::AlignHCenter, Qt::AlignVCenter},
    };
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante"});
    ASSERT_TRUE(box && box->isWindow());
    auto* shown = box->item()->property("contentItem").value<QObject*>();
    ASSERT_NE(shown, nullptr);
    for (const SRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.horizontal << " " << row.vertical);
        box->setHorizontalAlignment(row.horizontal);
        box->setVerticalAlignment(row.vertical);
        EXPECT_EQ(shown->property("horizontalAlignment").toInt(), static_cast<int>(row.qtHorizontal));
        EXPECT_EQ(shown->property("verticalAlignment").toInt(), static_cast<int>(row.qtVertical));
    }
    Vivor::scl::CTextEdges paddings;
    paddings.left = 6;
    paddings.top = 2;
    paddings.right = 9;
    paddings.bottom = 3;
    box->setTextPaddings(paddings);
    EXPECT_EQ(shown->property("leftPadding").toReal(), 6.0);
    EXPECT_EQ(shown->property("topPadding").toReal(), 2.0);
    EXPECT_EQ(shown->property("rightPadding").toReal(), 9.0);
    EXPECT_EQ(shown->property("bottomPadding").toReal(), 3.0);

    CFont font = roboto(14);
    font.setColor(0xff2000c0u);
    box->setFont(font);
    box->applyTextStyle();
    EXPECT_EQ(shown->property("color").value<QColor>(), QColor(0xc0, 0x00, 0x20));
    box->setHorizontalAlignment(0);
    box->setCurrentIndex(0);
    const QImage grab = grabHost();
    quickfixture::keepGrab(grab, "quick-combo-text");
    // "Ante" in that colour near the left edge of the box.
    EXPECT_GT(quickfixture::countPixels(grab, QRect(20, 20, 100, 40),
                                        [](const QColor& c) { return quickfixture::near(c, QColor(0xc0, 0, 0x20), 60); }),
              5);
}

TEST_F(QuickComboBoxTest, ARecreatedBoxKeepsItsRowsCurrentRowAndEditability)
{
    std::unique_ptr<CQuickComboBox> box = makeBox({"Ante", "Blind", "Cap"});
    ASSERT_TRUE(box && box->isWindow());
    box->setCurrentIndex(2);
    box->setEditable(true);
    QPointer<QQuickItem> oldItem(box->item());
    box->create(m_hostWindow.get(), CPosition(20, 20, 200, 40, 0, 0), roboto(14), 0x8, 4);
    quickfixture::processEvents();
    ASSERT_TRUE(box->isWindow());
    EXPECT_TRUE(oldItem.isNull());
    EXPECT_EQ(box->count(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(box->itemData(row), 10 + row);
    }
    EXPECT_EQ(box->itemText(1), CStringUtf8("Blind"));
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(box->style(), 0x8u);
    EXPECT_EQ(box->item()->property("model").value<QObject*>(), &modelOf(*box));
    EXPECT_TRUE(m_listener.selections.empty());
}

} // namespace
} // namespace quickcomboboxtest
