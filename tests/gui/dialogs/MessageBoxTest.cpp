// The skinned message box in real widget windows: the buttons a box shows,
// their texts and results, the check box's state left for the caller, the
// icon row of the kind, and the ruled lines the text does not need folding
// away with the space under them.

#include "DialogFixture.h"

#include "core/app/UiIdiom.h"
#include "gui/dialogs/MessageBoxDialog.h"
#include "scl/widgets/WidgetButton.h"
#include "scl/widgets/WidgetCheckBox.h"
#include "scl/widgets/WidgetStatic.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

using qal::base::CStringUtf8;
using Vivor::gui::CMessageBoxDialog;

namespace messageboxtest {
namespace {

constexpr int kLineHeight = 30;

// A box of 400 x (40 + lines * 30 + 120): the text over the ruled lines, the
// check box under them, the bottom line and the buttons under that. The
// icons are five rows of one colour each.
std::string layout(int lines, int lineHeight = kLineHeight)
{
    const int linesTop = 40;
    const int checkTop = linesTop + lines * lineHeight + 10;
    const int bottomTop = checkTop + 40;
    const int height = bottomTop + 70;
    // The dialog base reads the window icon's element.
    std::string text = "<res>\n  <icon/>\n  <message_box>\n";
    text += "    <pos x=\"0\" y=\"0\" w=\"400\" h=\"" + std::to_string(height) + "\"/>\n";
    text += "    <img src=\"img/bg.png\"/>\n";
    text += "    <icons cols=\"1\" rows=\"5\"><img src=\"img/icons.png\"/></icons>\n";
    text += "    <st_icon><pos x=\"10\" y=\"40\" w=\"20\" h=\"20\"/></st_icon>\n";
    text += "    <st_top><pos x=\"40\" y=\"30\" w=\"340\" h=\"10\"/></st_top>\n";
    for (int n = 1; n <= lines; ++n) {
        text += "    <st_line" + std::to_string(n) + "><pos x=\"40\" y=\"" +
                std::to_string(linesTop + (n - 1) * lineHeight) + "\" w=\"340\" h=\"" + std::to_string(lineHeight) +
                "\"/></st_line" + std::to_string(n) + ">\n";
    }
    text += "    <st_text><pos x=\"40\" y=\"40\" w=\"340\" h=\"" + std::to_string(lines * lineHeight) +
            "\"/><font face=\"Roboto\" size=\"12\" color=\"#202020\"/></st_text>\n";
    text += "    <chk_checkbox><pos x=\"40\" y=\"" + std::to_string(checkTop) +
            "\" w=\"340\" h=\"24\"/></chk_checkbox>\n";
    text += "    <st_bottom><pos x=\"0\" y=\"" + std::to_string(bottomTop) + "\" w=\"400\" h=\"2\"/></st_bottom>\n";
    const std::string buttonTop = std::to_string(bottomTop + 12);
    text += "    <btn_ok><pos x=\"240\" y=\"" + buttonTop + "\" w=\"140\" h=\"40\"/><img src=\"img/btn.png\"/></btn_ok>\n";
    text += "    <btn_yes><pos x=\"240\" y=\"" + buttonTop + "\" w=\"140\" h=\"40\"/><img src=\"img/btn.png\"/></btn_yes>\n";
    text += "    <btn_no><pos x=\"20\" y=\"" + buttonTop + "\" w=\"140\" h=\"40\"/><img src=\"img/btn.png\"/></btn_no>\n";
    text += "  </message_box>\n</res>\n";
    return text;
}

const QRgb kIconColours[] = {qRgb(0, 0, 0), qRgb(20, 20, 220), qRgb(230, 180, 0), qRgb(220, 30, 30),
                             qRgb(20, 180, 90)};

// A message box as a caller makes one.
struct CBoxArgs
{
    int kind = 1;
    CStringUtf8 text = "Saved.";
    bool question = false;
    CStringUtf8 checkBoxText;
    bool checkState = false;
    CStringUtf8 positiveText;
    CStringUtf8 negativeText;
};

QWidget* widgetOf(Vivor::scl::IWindow* window)
{
    return qobject_cast<QWidget*>(window->qObject());
}

bool isShown(Vivor::scl::IWindow* window)
{
    return window->isWindow() && !widgetOf(window)->isHidden();
}

QPushButton* pushButtonOf(Vivor::scl::IButton* button)
{
    return dynamic_cast<Vivor::scl::CWidgetButton*>(button)->button();
}

class MessageBoxTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { dialogfixture::ensureDialogApplication(); }

    void SetUp() override
    {
        // The skin has the box of the desktop layout.
        m_savedIdiom = Vivor::cc::getUiIdiom();
        Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
        m_skin.folder().writePng("img/bg.png", 400, 400, qRgb(245, 245, 245));
        m_skin.folder().writePng("img/btn.png", 140, 160, qRgb(60, 90, 200));
        QImage icons(20, 100, QImage::Format_ARGB32);
        for (int row = 0; row < 5; ++row) {
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    icons.setPixel(x, row * 20 + y, kIconColours[row]);
        }
        icons.save(QString::fromUtf8(m_skin.folder().path("img/icons.png").c_str()), "PNG");
        m_skin.load(layout(8));
    }

    void TearDown() override
    {
        dialogfixture::drainEvents();
        Vivor::cc::setUiIdiom(m_savedIdiom);
    }

    std::unique_ptr<CMessageBoxDialog> make(const CBoxArgs& args)
    {
        return std::make_unique<CMessageBoxDialog>(m_model.model(), m_model.pump(), args.kind, args.text, "caption",
                                                   args.question, args.checkBoxText, args.checkState,
                                                   args.positiveText, args.negativeText);
    }

    // Runs the box modally; the step runs once the box is up and should end
    // it. The result of the run.
    static int run(CMessageBoxDialog& box, const std::function<void()>& step)
    {
        // The timers go with the run, so none fires into a later test.
        QObject runScope;
        QTimer::singleShot(50, &runScope, [&box, step] {
            if (box.isWindow())
                step();
        });
        // Ends a run the step left open, so that a failing test does not hang.
        QTimer::singleShot(5000, &runScope, [&box] {
            if (box.isWindow())
                box.closeForm(-99);
        });
        return box.doModal(nullptr);
    }

    // The box with its window made and shown, not modal.
    std::unique_ptr<CMessageBoxDialog> open(const CBoxArgs& args)
    {
        auto box = make(args);
        box->setAutoDelete(false);
        EXPECT_TRUE(dialogfixture::openTopLevel(box.get()));
        dialogfixture::drainEvents();
        return box;
    }

    dialogfixture::CDialogSkin m_skin;
    dialogfixture::CDialogModel m_model;
    std::int32_t m_savedIdiom = 0;
};


TEST_F(MessageBoxTest, ItsSkinPathIsItsIdAndFollowsTheIdiom)
{
    auto box = make(CBoxArgs());
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomDesktop);
    EXPECT_EQ(box->skinPath(), "/message_box");
    EXPECT_EQ(box->dialogId(), "/message_box");
    Vivor::cc::setUiIdiom(Vivor::cc::kIdiomPhone);
    EXPECT_EQ(box->skinPath(), "/message_box_xphone");
    EXPECT_EQ(box->dialogId(), "/message_box_xphone");
}

TEST_F(MessageBoxTest, AQuestionShowsYesAndNoAndAnOkBoxOnlyOk)
{
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "OK box");
        CBoxArgs args;
        args.question = question;
        auto box = open(args);
        Vivor::scl::IButton* positive = question ? box->yesButton() : box->okButton();
        EXPECT_EQ(isShown(Vivor::scl::WIN(box->okButton())), !question);
        EXPECT_EQ(isShown(Vivor::scl::WIN(box->yesButton())), question);
        EXPECT_EQ(isShown(Vivor::scl::WIN(box->noButton())), question);
        EXPECT_TRUE(pushButtonOf(positive)->isDefault());
        EXPECT_EQ(widgetOf(box.get())->focusWidget(), pushButtonOf(positive));
    }
}

TEST_F(MessageBoxTest, ButtonTextsFallBackToTheCommonTexts)
{
    struct Row
    {
        const char* positive;
        const char* negative;
        const char* ok;
        const char* yes;
        const char* no;
    };
    const Row rows[] = {
        {"", "", "common-string.button.ok", "common-string.button.yes", "common-string.button.no"},
        {"Sure", "", "Sure", "Sure", "common-string.button.no"},
        {"", "Never", "common-string.button.ok", "common-string.button.yes", "Never"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.positive);
        CBoxArgs args;
        args.question = true;
        args.positiveText = row.positive;
        args.negativeText = row.negative;
        auto box = open(args);
        EXPECT_EQ(pushButtonOf(box->okButton())->text(), QString::fromUtf8(row.ok));
        EXPECT_EQ(pushButtonOf(box->yesButton())->text(), QString::fromUtf8(row.yes));
        EXPECT_EQ(pushButtonOf(box->noButton())->text(), QString::fromUtf8(row.no));
    }
}

TEST_F(MessageBoxTest, EachButtonEndsTheRunWithItsResult)
{
    struct Row
    {
        bool question;
        int button;  // 0 OK, 1 Yes, 2 No
        int result;
    };
    const Row rows[] = {{false, 0, 1}, {true, 1, 5}, {true, 2, 6}, {true, 0, 5}, {false, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.question << " " << row.button);
        CBoxArgs args;
        args.question = row.question;
        auto box = make(args);
        CMessageBoxDialog* raw = box.get();
        const int result = run(*box, [raw, row] {
            Vivor::scl::IButton* buttons[] = {raw->okButton(), raw->yesButton(), raw->noButton()};
            raw->buttonClicked(buttons[row.button]);
        });
        EXPECT_EQ(result, row.result);
    }
}

TEST_F(MessageBoxTest, AClickOnTheShownButtonEndsTheRun)
{
    CBoxArgs args;
    auto box = make(args);
    CMessageBoxDialog* raw = box.get();
    EXPECT_EQ(run(*box, [raw] { pushButtonOf(raw->okButton())->click(); }), 1);

    args.question = true;
    box = make(args);
    raw = box.get();
    EXPECT_EQ(run(*box, [raw] { pushButtonOf(raw->noButton())->click(); }), 6);
}

TEST_F(MessageBoxTest, TheToggledCheckBoxStateStaysAfterNo)
{
    CBoxArgs args;
    args.question = true;
    args.checkBoxText = "Do not ask again";
    auto box = make(args);
    CMessageBoxDialog* raw = box.get();
    const int result = run(*box, [raw] {
        EXPECT_FALSE(raw->checkBox()->isChecked());
        raw->checkBox()->click();
        pushButtonOf(raw->noButton())->click();
    });
    EXPECT_EQ(result, 6);
    EXPECT_TRUE(box->checkState());
    EXPECT_TRUE(box->m_checkState);
}

TEST_F(MessageBoxTest, TheIconIsTheFirstImageOfTheKindsRow)
{
    for (const int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        CBoxArgs args;
        args.kind = kind;
        auto box = open(args);
        auto* icon = dynamic_cast<Vivor::scl::CWidgetStatic*>(box->iconStatic());
        ASSERT_EQ(icon->m_images.rows(), 1);
        ASSERT_EQ(icon->m_images.cols(), 1);
        const QImage shown = icon->m_images.imageAt(0, 0).pixmap().toImage();
        EXPECT_EQ(shown.pixel(10, 10), kIconColours[kind]);
    }
    // A kind without a row shows no icon.
    CBoxArgs beyond;
    beyond.kind = 7;
    auto box = open(beyond);
    EXPECT_TRUE(dynamic_cast<Vivor::scl::CWidgetStatic*>(box->iconStatic())->m_images.isEmpty());
}

TEST(MessageBoxLinesTest, TheFirstUnneededLineOfATextHeight)
{
    struct Row
    {
        int textHeight;
        int lineHeight;
        int first;
    };
    const Row rows[] = {
        {0, 20, 0}, {1, 20, 1}, {20, 20, 1}, {21, 20, 2}, {60, 20, 3}, {61, 20, 4}, {59, 20, 3}, {45, 0, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CMessageBoxDialog::firstUnneededLine(row.textHeight, row.lineHeight), row.first)
            << row.textHeight << " over " << row.lineHeight;
}

TEST_F(MessageBoxTest, TheLinesTheTextDoesNotNeedFoldAway)
{
    struct Row
    {
        const char* text;
        const char* checkBoxText;
    };
    const Row rows[] = {{"One line.", ""}, {"One line.", "Remember"}, {"First\nSecond\nThird", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        SCOPED_TRACE(row.checkBoxText);
        CBoxArgs args;
        args.text = row.text;
        args.checkBoxText = row.checkBoxText;
        auto box = open(args);
        ASSERT_EQ(box->lines().size(), 8u);

        const Vivor::scl::IStatic* text = box->textStatic();
        // The box's text as it keeps it (with a line feed at its end).
        const int textHeight = Vivor::scl::WIN(text)->textSize(box->m_text, 340).height;
        const int needed = (textHeight + kLineHeight - 1) / kLineHeight;
        ASSERT_GT(needed, 0);
        ASSERT_LT(needed, 8);
        for (std::size_t i = 0; i < box->lines().size(); ++i)
            EXPECT_EQ(isShown(box->lines()[i].get()), static_cast<int>(i) < needed) << "line " << i;

        // Everything under the block moved up by its height, and the box
        // is that much shorter.
        const bool hasCheckBox = *row.checkBoxText != '\0';
        const int anchorTop = hasCheckBox ? 40 + 8 * kLineHeight + 10 : 40 + 8 * kLineHeight + 50;
        const int folded = anchorTop - (40 + needed * kLineHeight);
        const int bottomTop = 40 + 8 * kLineHeight + 50;
        EXPECT_EQ(Vivor::scl::WIN(box->bottomStatic())->windowRect().y, bottomTop - folded);
        EXPECT_EQ(isShown(Vivor::scl::WIN(box->checkBox())), hasCheckBox);
        EXPECT_EQ(widgetOf(box.get())->height(), bottomTop + 70 - folded);
    }
}

TEST_F(MessageBoxTest, AtMostAHundredLinesAndNoneWithoutTheFirst)
{
    m_skin.load(layout(102, 2));
    auto many = open(CBoxArgs());
    EXPECT_EQ(many->lines().size(), 100u);

    std::string noLines = layout(0);
    m_skin.load(noLines);
    auto none = open(CBoxArgs());
    EXPECT_TRUE(none->lines().empty());
    EXPECT_TRUE(none->expandingControls().empty());
    // Nothing moved: the bottom line is where the skin put it.
    EXPECT_EQ(Vivor::scl::WIN(none->bottomStatic())->windowRect().y, 40 + 10 + 40);
}

// The box as the player sees it, kept as a PNG in the temporary folder:
// the question icon in its place and the buttons drawn.
TEST_F(MessageBoxTest, TheGrabShowsTheIconOfTheKind)
{
    CBoxArgs args;
    args.kind = 4;
    args.question = true;
    args.text = "Leave the table?\nYour seat is kept for a minute.";
    args.checkBoxText = "Do not ask again";
    auto box = open(args);
    // The background is re-cut by a deferred call.
    testsupport::runEventsUntil([] { return false; }, 300);
    const QString path = QDir::temp().filePath(QStringLiteral("message_box_test.png"));
    const QImage grab(dialogfixture::grabToPng(box.get(), path));
    ASSERT_FALSE(grab.isNull());
    const qreal ratio = grab.devicePixelRatio();
    EXPECT_EQ(grab.pixel(QPoint(20, 50) * ratio), kIconColours[4]);
    EXPECT_EQ(grab.pixel(QPoint(200, 35) * ratio), qRgb(245, 245, 245));
}

} // namespace
} // namespace messageboxtest
