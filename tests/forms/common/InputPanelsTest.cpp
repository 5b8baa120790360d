#include "forms/support/FormsFixture.h"

#include "forms/common/InputDialog.h"
#include "forms/common/InputFieldMask.h"
#include "forms/common/InputPanelBase.h"
#include "forms/common/InputPanelParams.h"
#include "forms/common/InputPanelWithTwoEdit.h"
#include "scl/edit/IEdit.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <climits>

// The input panels and the input dialog: the edit box set up from the
// field, the required-value check, the stand-alone panel's buttons, the
// two-edit panel's order of warnings and the dialog's embedded panel.

namespace inputpanelstest {

using namespace panelfixture;
using Vivor::forms::CInputDialog;
using Vivor::forms::CInputFieldParams;
using Vivor::forms::CInputPanelBase;
using Vivor::forms::CInputPanelParams;
using Vivor::forms::CInputPanelWithTwoEdit;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

const char* const kLayout = R"(<res>
  <icon/>
  <test_dialog>
    <img src="img/bg.png"/>
  </test_dialog>
  <input_alone>
    <pos x="0" y="0" w="320" h="200"/>
    <img src="img/input.png"/>
    <lbl-input><pos x="20" y="12" w="280" h="22"/><font face="Roboto" size="12" color="#202020"/></lbl-input>
    <e-input bgcolor="#FFFFFF"><pos x="20" y="36" w="280" h="30"/><font face="Roboto" size="12" color="#202020"/></e-input>
    <lbl-input2><pos x="20" y="74" w="280" h="22"/><font face="Roboto" size="12" color="#202020"/></lbl-input2>
    <e-input2 bgcolor="#FFFFFF"><pos x="20" y="98" w="280" h="30"/><font face="Roboto" size="12" color="#202020"/></e-input2>
    <btn-ok><pos x="170" y="150" w="130" h="36"/><img src="img/button.png"/><font face="Roboto" size="12" color="#FFFFFF"/></btn-ok>
    <btn-cancel><pos x="20" y="150" w="130" h="36"/><img src="img/button.png"/><font face="Roboto" size="12" color="#FFFFFF"/></btn-cancel>
  </input_alone>
  <club_dialog>
    <pos x="0" y="0" w="360" h="220"/>
    <img src="img/dialog.png"/>
    <input_panel>
      <pos x="20" y="20" w="320" h="110"/>
      <img src="img/input.png"/>
      <lbl-input><pos abs="true" x="10" y="10" w="300" h="22"/><font face="Roboto" size="12" color="#202020"/></lbl-input>
      <e-input bgcolor="#FFFFFF"><pos abs="true" x="10" y="40" w="300" h="30"/><font face="Roboto" size="12" color="#202020"/></e-input>
    </input_panel>
    <btn-ok><pos x="200" y="160" w="140" h="40"/><img src="img/button.png"/><font face="Roboto" size="12" color="#FFFFFF"/></btn-ok>
    <btn-cancel><pos x="20" y="160" w="140" h="40"/><img src="img/button.png"/><font face="Roboto" size="12" color="#FFFFFF"/></btn-cancel>
  </club_dialog>
</res>)";

const char* const kStrings = "club.name.label:=Club name\n"
                             "club.name:=the club's name\n"
                             "club.id.label:=Club id\n"
                             "club.id:=the club's id\n"
                             "club.required:=Please enter %1.\n"
                             "club.caption:=New club\n"
                             "common-string.button.ok:=OK\n"
                             "common-string.button.cancel:=Cancel\n";

// The shown message box with the text, if any.
QMessageBox* findBox(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(top);
        if (box != nullptr && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

CInputFieldParams field(const char* labelKey, const char* nameKey, bool optional = false)
{
    CInputFieldParams result;
    result.labelKey = labelKey;
    result.nameKey = nameKey;
    result.optional = optional;
    return result;
}

CInputPanelParams params(std::vector<CInputFieldParams> fields, const char* skinPath = "/input_alone")
{
    CInputPanelParams result(fields.front());
    result.fields = std::move(fields);
    result.skinPath = skinPath;
    result.captionKey = "club.caption";
    result.requiredTemplateKey = "club.required";
    return result;
}

QLineEdit* lineEditOf(Vivor::scl::IEdit* edit)
{
    return qobject_cast<QLineEdit*>(Vivor::scl::WIN(edit)->qObject());
}

class InputPanelsTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { dialogfixture::ensureDialogApplication(); }

    void SetUp() override
    {
        m_skin.folder().writePng("img/input.png", 320, 200, qRgb(245, 246, 250));
        m_skin.folder().writePng("img/dialog.png", 360, 220, qRgb(225, 230, 240));
        m_skin.folder().writePng("img/button.png", 130, 36, qRgb(59, 91, 219));
        m_skin.folder().write("strings.txt", kStrings);
        m_skin.load(kLayout);
        m_owner = dialogfixture::makeDialog(Vivor::scl::wsWidgets, m_model, nullptr, "/test_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top))
                box->close();
        dialogfixture::drainEvents();
        // A stand-alone panel that closed has released itself.
        for (auto& [panel, dialog] : m_panels)
            if (IVivorDialog::isVivorDialog(dialog))
                m_owner->deletePanel(panel);
        delete m_owner;
        dialogfixture::drainEvents();
    }

    // A stand-alone panel (or a two-edit one) in the owner's window.
    template <class Panel = CInputPanelBase>
    Panel* openPanel(const CInputPanelParams& inputParams)
    {
        IVivorPanel* panel = m_owner->createPanel(
            m_owner->dialogWindow(),
            [&] { return new Panel(m_model.model(), m_model.pump(), inputParams, true, &m_holder); }, false, true);
        if (panel == nullptr)
            return nullptr;
        m_panels.emplace_back(panel, dialogOf(panel));
        dialogfixture::drainEvents();
        return dynamic_cast<Panel*>(panel);
    }

    dialogfixture::CDialogSkin m_skin;
    dialogfixture::CDialogModel m_model;
    dialogfixture::CRecordingHolder m_holder;
    IVivorDialog* m_owner = nullptr;
    std::vector<std::pair<IVivorPanel*, IVivorDialog*>> m_panels;
};

TEST_F(InputPanelsTest, EachMaskKindSetsItsValidatorAndTheOthersNone)
{
    using namespace Vivor::scl;
    struct CRow
    {
        const char* name;
        int kind;
        int maxLength;
        int decimals;
        int minimum;
        int maximum;
        int expectedKind;
        int expectedDecimals;
        int expectedMaxLength;
    };
    const int unlimited = QLineEdit().maxLength();
    const CRow rows[] = {
        {"decimal, default decimals", 1, -1, -1, INT_MIN, INT_MAX, emkFloatNumber, 2, unlimited},
        {"decimal, whole numbers", 1, 0, 0, INT_MIN, INT_MAX, emkFloatNumber, 0, unlimited},
        {"integer, bounded", 2, 20, -1, 10, 500, emkIntegerNumber, -1, 20},
        {"integer, unbounded", 2, -1, -1, INT_MIN, INT_MAX, emkIntegerNumber, -1, unlimited},
        {"e-mail", 4, -1, -1, INT_MIN, INT_MAX, emkEmail, -1, unlimited},
        {"dashed digits", 5, -1, -1, INT_MIN, INT_MAX, emkDashedDigits, -1, unlimited},
        {"latin text", 6, -1, -1, INT_MIN, INT_MAX, emkLatinText, -1, unlimited},
        {"none (0)", 0, -1, -1, INT_MIN, INT_MAX, emkNone, -1, unlimited},
        {"none (3)", 3, -1, -1, INT_MIN, INT_MAX, emkNone, -1, unlimited},
        {"none (7)", 7, -1, -1, INT_MIN, INT_MAX, emkNone, -1, unlimited},
        {"none (-1)", -1, -1, -1, INT_MIN, INT_MAX, emkNone, -1, unlimited},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        CInputFieldParams first = field("club.name.label", "club.name");
        first.maskKind = row.kind;
        first.maxLength = row.maxLength;
        first.decimals = row.decimals;
        first.minimum = row.minimum;
        first.maximum = row.maximum;
        CInputPanelBase* panel = openPanel(params({first}));
        ASSERT_NE(panel, nullptr);
        IEdit* edit = panel->edit();
        EXPECT_EQ(edit->maskKind(), row.expectedKind);
        EXPECT_EQ(edit->validator() != nullptr, row.expectedKind != emkNone);
        EXPECT_EQ(lineEditOf(edit)->validator() != nullptr, row.expectedKind != emkNone);
        EXPECT_EQ(edit->maxLength(), row.expectedMaxLength);
        if (row.expectedKind == emkFloatNumber) {
            EXPECT_EQ(edit->decimals(), row.expectedDecimals);
        }
        if (row.expectedKind == emkLatinText) {
            EXPECT_EQ(edit->maskLocale(), CStringUtf8("en"));
        }
        if (row.expectedKind == emkIntegerNumber) {
            // What the mask lets through at its bounds.
            QString text = QString::number(row.minimum == INT_MIN ? -2000000000 : row.minimum - 1);
            int position = 0;
            const QValidator::State belowOrFar = lineEditOf(edit)->validator()->validate(text, position);
            EXPECT_EQ(belowOrFar == QValidator::Acceptable, row.minimum == INT_MIN);
        }
    }
    // A mask switched off takes a validator that was in force away.
    CInputFieldParams latin = field("club.name.label", "club.name");
    latin.maskKind = 6;
    CInputPanelBase* panel = openPanel(params({latin}));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->edit()->validator(), nullptr);
    latin.maskKind = 3;
    panel->applyFieldParams(*panel->edit(), latin);
    EXPECT_EQ(panel->edit()->validator(), nullptr);
    EXPECT_EQ(lineEditOf(panel->edit())->validator(), nullptr);
}

TEST_F(InputPanelsTest, TheRequiredValueCheck)
{
    struct CRow
    {
        const char* name;
        bool optional;
        const char* value;
        bool passes;
    };
    const CRow rows[] = {
        {"optional, empty", true, "", true},
        {"optional, filled", true, "Aces", true},
        {"required, filled", false, "Aces", true},
        {"required, empty", false, "", false},
    };
    const QString warning = QStringLiteral("Please enter the club's name.");
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        CInputPanelBase* panel = openPanel(params({field("club.name.label", "club.name", row.optional)}));
        ASSERT_NE(panel, nullptr);
        panel->edit()->setText(row.value);
        EXPECT_EQ(panel->canClose(CInputPanelBase::kOkId), row.passes);
        EXPECT_EQ(panel->params().fields[0].value, CStringUtf8(row.value));
        dialogfixture::drainEvents();
        QMessageBox* box = findBox(warning);
        EXPECT_EQ(box != nullptr, !row.passes);
        if (box != nullptr) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("New club"));
            box->close();
            dialogfixture::drainEvents();
        }
        // Cancel never asks.
        EXPECT_TRUE(panel->canClose(CInputPanelBase::kCancelId));
        EXPECT_EQ(findBox(warning), nullptr);
    }
}

TEST_F(InputPanelsTest, AStandAlonePanelShowsItsFieldAndClosesByItsButtons)
{
    CInputFieldParams first = field("club.name.label", "club.name");
    first.value = "Old Aces";
    CInputPanelBase* panel = openPanel(params({first}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(lineEditOf(panel->edit())->text(), QStringLiteral("Old Aces"));
    EXPECT_TRUE(lineEditOf(panel->edit())->hasSelectedText());
    EXPECT_EQ(lineEditOf(panel->edit())->selectedText(), QStringLiteral("Old Aces"));
    EXPECT_TRUE(Vivor::scl::WIN(panel->okButton())->isWindow());
    EXPECT_EQ(panel->windowCaption(), CStringUtf8("New club"));

    ASSERT_TRUE(formsfixture::showPanel(panel));
    const QImage image = formsfixture::grabWindow(m_owner->dialogWindow(), QStringLiteral("input-panel"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(5, 140).rgb(), qRgb(245, 246, 250));
    EXPECT_EQ(image.pixelColor(172, 152).rgb(), qRgb(59, 91, 219));

    // OK with an empty required value keeps the panel, with the warning.
    panel->edit()->setText("");
    panel->buttonClicked(panel->okButton());
    dialogfixture::drainEvents();
    EXPECT_TRUE(IVivorDialog::isVivorDialog(panel));
    EXPECT_FALSE(panel->isDeactivated());
    QMessageBox* box = findBox(QStringLiteral("Please enter the club's name."));
    ASSERT_NE(box, nullptr);
    box->close();

    // Cancel closes without saving: the value stays as it was.
    panel->edit()->setText("New Aces");
    panel->buttonClicked(panel->cancelButton());
    EXPECT_TRUE(panel->isDeactivated());
    EXPECT_EQ(panel->params().fields[0].value, CStringUtf8(""));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !m_holder.results.empty(); }));
    EXPECT_EQ(firstResult(m_holder), 0);
}

TEST_F(InputPanelsTest, OkClosesAStandAlonePanelOnceTheValueIsSaved)
{
    CInputPanelBase* panel = openPanel(params({field("club.name.label", "club.name")}));
    ASSERT_NE(panel, nullptr);
    panel->edit()->setText("Aces");
    panel->buttonClicked(panel->okButton());
    EXPECT_EQ(panel->params().fields[0].value, CStringUtf8("Aces"));
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return !m_holder.results.empty(); }));
    EXPECT_EQ(firstResult(m_holder), 1);
    // A stand-alone panel releases itself once closed.
    EXPECT_TRUE(testsupport::runEventsUntil([&] { return !IVivorDialog::isVivorDialog(panel); }));
}

TEST_F(InputPanelsTest, AnyOtherButtonSaysItIsNotHandled)
{
    CInputPanelBase* panel = openPanel(params({field("club.name.label", "club.name")}));
    ASSERT_NE(panel, nullptr);
    Vivor::scl::CWidgetButton extra(panel, false, false);
    panel->resLoader().loadButton(panel, 5, "/input_alone/btn-ok", 0, "Extra", &extra, CStringUtf8(), true);
    QString caption;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QMessageBox* box = findBox(QStringLiteral("Not handled!"))) {
            caption = box->windowTitle();
            box->close();
        }
    });
    poll.start(10);
    panel->buttonClicked(&extra);
    poll.stop();
    EXPECT_EQ(caption, QStringLiteral("Extra"));
    EXPECT_FALSE(panel->isDeactivated());
    EXPECT_TRUE(m_holder.results.empty());
}

TEST_F(InputPanelsTest, TheTwoEditPanelReportsTheFirstFieldFirstAndFocusesTheSecondAfterItsWarning)
{
    CInputPanelWithTwoEdit* panel = openPanel<CInputPanelWithTwoEdit>(
        params({field("club.name.label", "club.name"), field("club.id.label", "club.id")}));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->canClose(CInputPanelBase::kOkId));
    dialogfixture::drainEvents();
    QMessageBox* first = findBox(QStringLiteral("Please enter the club's name."));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(findBox(QStringLiteral("Please enter the club's id.")), nullptr);
    first->close();
    dialogfixture::drainEvents();

    panel->edit()->setText("Aces");
    panel->secondEdit()->setText("");
    QLineEdit* second = lineEditOf(panel->secondEdit());
    EXPECT_FALSE(panel->canClose(CInputPanelBase::kOkId));
    dialogfixture::drainEvents();
    QMessageBox* box = findBox(QStringLiteral("Please enter the club's id."));
    ASSERT_NE(box, nullptr);
    EXPECT_NE(second->window()->focusWidget(), second);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->close();
    ASSERT_TRUE(testsupport::runEventsUntil([&] { return second->window()->focusWidget() == second; }));

    panel->secondEdit()->setText("4711");
    EXPECT_TRUE(panel->canClose(CInputPanelBase::kOkId));
    EXPECT_EQ(panel->params().fields[0].value, CStringUtf8("Aces"));
    EXPECT_EQ(panel->params().fields[1].value, CStringUtf8("4711"));

    ASSERT_TRUE(formsfixture::showPanel(panel));
    const QImage image = formsfixture::grabWindow(m_owner->dialogWindow(), QStringLiteral("input-panel-two-edit"));
    EXPECT_FALSE(image.isNull());
}

TEST_F(InputPanelsTest, TheDialogLoadsItsPanelFromItsOwnPathAndReadsTheValueBack)
{
    CInputPanelParams inputParams = params({field("club.name.label", "club.name")}, "");
    auto* dialog = new CInputDialog(m_model.model(), m_model.pump(), "/club_dialog", inputParams);
    ASSERT_TRUE(dialogfixture::openTopLevel(dialog));
    dialogfixture::drainEvents();
    ASSERT_NE(dialog->inputPanel(), nullptr);
    EXPECT_TRUE(dialog->inputPanel()->isWindow());
    EXPECT_EQ(dialog->inputPanel()->skinPath(), CStringUtf8("/club_dialog/input_panel"));
    EXPECT_FALSE(dialog->inputPanel()->isStandAlone());
    EXPECT_FALSE(Vivor::scl::WIN(dialog->inputPanel()->okButton())->isWindow());
    EXPECT_TRUE(Vivor::scl::WIN(dialog->okButton())->isWindow());
    EXPECT_EQ(dialog->dialogWindow()->text(), CStringUtf8("New club"));

    const QImage image = formsfixture::grabWindow(dialog->dialogWindow(), QStringLiteral("input-dialog"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(5, 5).rgb(), qRgb(225, 230, 240));
    EXPECT_EQ(image.pixelColor(25, 25).rgb(), qRgb(245, 246, 250));

    // The panel decides whether OK may close the dialog.
    EXPECT_FALSE(dialog->canClose(CInputPanelBase::kOkId));
    dialogfixture::drainEvents();
    if (QMessageBox* box = findBox(QStringLiteral("Please enter the club's name.")))
        box->close();
    dialog->inputPanel()->edit()->setText("Aces");
    EXPECT_TRUE(dialog->canClose(CInputPanelBase::kOkId));
    EXPECT_EQ(dialog->inputParams().fields[0].value, CStringUtf8("Aces"));
    EXPECT_TRUE(dialog->canClose(CInputPanelBase::kCancelId));
    delete dialog;
}

TEST(InputPanelParamsDefaults, OneFieldGetsTheProductCaptionAndTheCommonButtons)
{
    const CInputPanelParams inputParams(field("club.name.label", "club.name"));
    EXPECT_EQ(inputParams.captionKey, CStringUtf8("Kestrav Vivor Clubs Edition"));
    EXPECT_EQ(inputParams.okKey, CStringUtf8("common-string.button.ok"));
    EXPECT_EQ(inputParams.cancelKey, CStringUtf8("common-string.button.cancel"));
    EXPECT_TRUE(inputParams.skinPath.empty());
    EXPECT_TRUE(inputParams.requiredTemplateKey.empty());
    ASSERT_EQ(inputParams.fields.size(), 1u);
    const CInputFieldParams& only = inputParams.fields[0];
    EXPECT_EQ(only.maxLength, -1);
    EXPECT_EQ(only.maskKind, 0);
    EXPECT_EQ(only.minimum, INT_MIN);
    EXPECT_EQ(only.maximum, INT_MAX);
    EXPECT_EQ(only.decimals, -1);
    EXPECT_FALSE(only.optional);
}

} // namespace inputpanelstest
