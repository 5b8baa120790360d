// The QML module "SCL" as the program carries it: every file of
// resources/private/Quick/Qml has a row below and every row a file; each
// file builds its item through its real control without a single QML
// warning, and every object the C++ side looks up by name exists in it; the
// module's image is compiled in too.
//
// A new QML file of the module adds its row here: the file, the names its
// control looks up, and how to build the control under a parent window.

#include "QuickFixture.h"

#include "scl/buttons/IButton.h"
#include "scl/buttons/ICheckBox.h"
#include "scl/combo/IComboBox.h"
#include "scl/datetime/IDateTimePicker.h"
#include "scl/edit/EditEvents.h"
#include "scl/fonts/Font.h"
#include "scl/progress/IProgressBar.h"
#include "scl/quick/QuickEngine.h"
#include "scl/quick/edit/QuickEdit.h"
#include "scl/quick/richedit/QuickRichEdit.h"
#include "scl/quick/touchlist/QuickTouchedListView.h"
#include "scl/static/IStatic.h"
#include "scl/swipeview/ISwipeView.h"
#include "scl/trackbar/ITrackBar.h"
#include "scl/window/IWindow.h"

#include <QDir>
#include <QImage>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace qmlmoduletest {
namespace {

using Vivor::scl::CFont;
using Vivor::scl::CPosition;
using Vivor::scl::IWindow;

class CSilentSlider : public Vivor::scl::ITrackBarEvents
{
public:
    void trackBarValueChanged(Vivor::scl::ITrackBar*, int) override {}
};

// The events source of the list's row: one cell and a header.
class COneLineList : public Vivor::scl::ITouchedListViewEvents
{
public:
    int listViewRowsCount(Vivor::scl::ITouchedListView* /*list*/) override { return 1; }
    void listViewCellData(Vivor::scl::ITouchedListView* /*list*/, int /*row*/, int /*subCell*/, bool /*selected*/,
                          Vivor::scl::CTouchedListViewCellData& data) override
    {
        data.findItem("leftText")->text = "Row";
    }
    bool listViewHasHeader(Vivor::scl::ITouchedListView* /*list*/) override { return true; }
};

class CSilentButton : public Vivor::scl::IButtonEvents
{
public:
    void buttonClicked(Vivor::scl::IButton*) override {}
};

class CSilentCheckBox : public Vivor::scl::ICheckBoxEvents
{
public:
    void checkBoxChecked(Vivor::scl::ICheckBox*) override {}
};

std::unique_ptr<IWindow> makeCheckBox(IWindow* parent, std::uint32_t style)
{
    static CSilentCheckBox s_listener;
    std::unique_ptr<Vivor::scl::ICheckBox> box(Vivor::scl::ICheckBox::createInstance(Vivor::scl::wsQuick, &s_listener));
    box->create(parent, Vivor::scl::CPosition(0, 0, 100, 20), "Check", Vivor::scl::CFont(), style, 1, nullptr);
    return std::unique_ptr<IWindow>(Vivor::scl::WIN(box.release()));
}

// Listeners that hear nothing, for the controls built here.
Vivor::scl::IEditEvents& silentEditEvents()
{
    static class : public Vivor::scl::IEditEvents {} events;
    return events;
}

Vivor::scl::IRichEditEvents& silentRichEditEvents()
{
    static class : public Vivor::scl::IRichEditEvents {} events;
    return events;
}

struct SModuleRow
{
    // The file under resources/private/Quick/Qml.
    const char* file;
    // Object names the control side looks up in the item.
    std::vector<const char*> objectNames;
    // Builds the control of the file under the parent; the control owns its
    // item, which is its window's Qt object.
    std::function<std::unique_ptr<IWindow>(IWindow* parent)> make;
};

const std::vector<SModuleRow>& moduleRows()
{
    static const std::vector<SModuleRow> rows = {
        {"QtQuickButton.qml", {"mouseArea"},
         [](IWindow* parent) {
             static CSilentButton s_listener;
             std::unique_ptr<Vivor::scl::IButton> button(
                 Vivor::scl::IButton::createInstance(Vivor::scl::wsQuick, &s_listener, false, false));
             button->create(parent, Vivor::scl::CPosition(0, 0, 100, 20), "OK", Vivor::scl::CFont(), 0, 1, nullptr,
                            nullptr);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(button.release()));
         }},
        {"QtQuickCheckBox.qml", {}, [](IWindow* parent) { return makeCheckBox(parent, 0); }},
        {"QtQuickLabel.qml", {"mouseArea", "staticImage", "animatedImage"},
         [](IWindow* parent) {
             std::unique_ptr<Vivor::scl::IStatic> label(Vivor::scl::IStatic::createInstance(Vivor::scl::wsQuick));
             label->createStatic(parent, Vivor::scl::CPosition(0, 0, 100, 20), "Label", Vivor::scl::CFont(), 0, 1);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(label.release()));
         }},
        {"QtQuickProgressBar.qml", {},
         [](IWindow* parent) {
             std::unique_ptr<Vivor::scl::IProgressBar> bar(
                 Vivor::scl::IProgressBar::createInstance(Vivor::scl::wsQuick, 1));
             bar->create(parent, Vivor::scl::CPosition(0, 0, 100, 20), Vivor::scl::CFont(), 0, 1);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(bar.release()));
         }},
        {"QtQuickComboBox.qml", {"mouseArea"},
         [](IWindow* parent) {
             static class : public Vivor::scl::IComboBoxEvents {} s_listener;
             std::unique_ptr<Vivor::scl::IComboBox> box(
                 Vivor::scl::IComboBox::createInstance(Vivor::scl::wsQuick, &s_listener));
             box->create(parent, CPosition(0, 0, 120, 30, 0, 0), CFont(), 0, 1);
             box->addItem("Ante", 1);
             box->setPopupListBgColor(0xff204060u);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(box.release()));
         }},
        // A group start: the radio button's button group is made too.
        {"QtQuickRadioButton.qml", {}, [](IWindow* parent) { return makeCheckBox(parent, 0x2000); }},
        {"QtQuickSlider.qml", {"increaseTimer", "slider-mouse-area"},
         [](IWindow* parent) {
             static CSilentSlider s_listener;
             std::unique_ptr<Vivor::scl::ITrackBar> slider(
                 Vivor::scl::ITrackBar::createInstance(Vivor::scl::wsQuick, &s_listener));
             slider->create(parent, Vivor::scl::CPosition(0, 0, 100, 20), 0, 1, true);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(slider.release()));
         }},
        {"QtQuickListView.qml",
         {"listView", "listview-mouse-area", "row", "colRepeater", "column", "rowRepeater", "cell", "bg-fill", "bg",
          "bg-sel", "cellItemsRepeater", "mouse-area", "opacityAnimator", "image", "text", "headerRow",
          "headerColRepeater", "headerColumn", "headerRowRepeater", "headerCell", "headerCellDataItemRepeater",
          "header-mouse-area"},
         [](IWindow* parent) -> std::unique_ptr<IWindow> {
             // A list of one line with a header, so that a line delegate,
             // its cell with its items and the header exist.
             static qmlmoduletest::COneLineList rows;
             auto list = std::make_unique<Vivor::scl::CQuickTouchedListView>(&rows, false);
             list->cellDesc("").size = Vivor::scl::CSize(200, 40);
             list->headerCellDesc("").size = Vivor::scl::CSize(200, 30);
             list->create(parent, Vivor::scl::CPosition(0, 0, 200, 200), Vivor::scl::CFont(), 0, 1);
             list->reloadAll();
             return list;
         }},
        // The view keeps its pointer to "view", whose name its window replaces.
        {"QtQuickSwipeView.qml", {"pageIndicator"},
         [](IWindow* parent) {
             std::unique_ptr<Vivor::scl::ISwipeView> view(Vivor::scl::ISwipeView::createInstance(Vivor::scl::wsQuick));
             view->create(parent, Vivor::scl::CPosition(0, 0, 100, 60));
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(view.release()));
         }},
        // A date and time on a 12-hour clock: every wheel but the date
        // picker's three is shown.
        {"QtQuickDateTimePicker.qml",
         {"mouseArea", "popup", "row", "selectionBand", "dayTumbler", "monthTumbler", "yearTumbler", "dateTumbler",
          "hourTumbler", "minsTumbler", "amPmTumbler"},
         [](IWindow* parent) {
             static class : public Vivor::scl::IDateTimePickerEvents {} s_listener;
             std::unique_ptr<Vivor::scl::IDateTimePicker> picker(Vivor::scl::IDateTimePicker::createInstance(
                 Vivor::scl::wsQuick, &s_listener, Vivor::scl::dtmDateTime));
             picker->create(parent, CPosition(0, 0, 160, 30), CFont(), 0, 1);
             return std::unique_ptr<IWindow>(Vivor::scl::WIN(picker.release()));
         }},
        {"QtQuickEdit.qml", {},
         [](IWindow* parent) -> std::unique_ptr<IWindow> {
             auto edit = std::make_unique<Vivor::scl::CQuickEdit>(&silentEditEvents(), false, false);
             edit->create(parent, CPosition(10, 10, 200, 30, 0, 0), "text", CFont(), 0, 1);
             return edit;
         }},
        {"QtQuickRichEdit.qml", {"textArea", "overlappingRectangle", "busyIndicator"},
         [](IWindow* parent) -> std::unique_ptr<IWindow> {
             auto richEdit = std::make_unique<Vivor::scl::CQuickRichEdit>(&silentRichEditEvents());
             richEdit->create(parent, CPosition(10, 50, 300, 200, 0, 0), "", CFont(), 0, 2);
             richEdit->setBusy(true);
             return richEdit;
         }},
    };
    return rows;
}

QStringList moduleFiles()
{
    const QDir folder(QStringLiteral(CLIENT_TESTS_DIR "/../resources/private/Quick/Qml"));
    return folder.entryList(QStringList{QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
}

// An object of that name among the item's Qt children or, for the items
// views and repeaters make (whose Qt parent is not the item), among its
// visual children, at any depth.
bool hasNamedObject(QQuickItem* item, const QString& name)
{
    if (item->findChild<QObject*>(name) != nullptr)
        return true;
    for (QQuickItem* child : item->childItems())
        if (child->objectName() == name || hasNamedObject(child, name))
            return true;
    return false;
}

class QmlModuleTest : public quickfixture::CQuickFixture
{
};

TEST_F(QmlModuleTest, EveryFileOfTheModuleHasARowAndEveryRowAFile)
{
    QSet<QString> rowFiles;
    for (const SModuleRow& row : moduleRows())
        rowFiles.insert(QString::fromLatin1(row.file));
    const QStringList files = moduleFiles();
    for (const QString& file : files)
        EXPECT_TRUE(rowFiles.contains(file)) << file.toStdString() << " has no row in the module table";
    for (const QString& file : rowFiles)
        EXPECT_TRUE(files.contains(file)) << file.toStdString() << " is not in the module's folder";
}

TEST_F(QmlModuleTest, EveryFileBuildsItsItemWithoutWarningsAndHasTheNamedObjects)
{
    QList<QQmlError> warnings;
    const QMetaObject::Connection collect = QObject::connect(
        Vivor::scl::quickEngine(), &QQmlEngine::warnings,
        [&warnings](const QList<QQmlError>& more) { warnings.append(more); });
    for (const SModuleRow& row : moduleRows()) {
        SCOPED_TRACE(row.file);
        warnings.clear();
        std::unique_ptr<IWindow> control = row.make(m_hostWindow.get());
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->isWindow());
        auto* item = qobject_cast<QQuickItem*>(control->qObject());
        ASSERT_NE(item, nullptr);
        // Drawn at least once, so that bindings of the scene run too.
        const QImage grab = grabHost();
        EXPECT_FALSE(grab.isNull());
        for (const char* name : row.objectNames)
            EXPECT_TRUE(hasNamedObject(item, QString::fromLatin1(name))) << name;
        control.reset();
        quickfixture::processEvents();
        for (const QQmlError& warning : warnings)
            ADD_FAILURE() << warning.toString().toStdString();
    }
    QObject::disconnect(collect);
}

TEST_F(QmlModuleTest, TheModulesImageIsCompiledIn)
{
    Vivor::scl::initQuickResources();
    const QImage arrow(QStringLiteral(":/private/images/circle-arrow.svg"));
    ASSERT_FALSE(arrow.isNull());
    EXPECT_GT(arrow.width(), 0);
    // Some of it is drawn, some of it is clear.
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x)
            (arrow.pixelColor(x, y).alpha() > 200 ? opaque : clear) += 1;
    EXPECT_GT(opaque, 50);
    EXPECT_GT(clear, 50);
}

} // namespace
} // namespace qmlmoduletest
