// The dialogs holder: registration rules and their log lines, the
// refused duplicate that closes, re-keying, lookups, the window-order sort,
// the holder's end, and the id helpers.

#include "DialogFixture.h"

#include "support/LogCapture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <typeinfo>

namespace holdertest {

using namespace dialogfixture;
using qal::test::CLogCapture;
using Vivor::gui::CVivorDialogsHolder;
using Vivor::gui::IVivorDialog;

constexpr const char* kLogger = "GUI.VivorDialogsHolder";

std::string upperHex(const void* address)
{
    return QString::number(static_cast<qulonglong>(reinterpret_cast<quintptr>(address)), 16)
        .toUpper()
        .toStdString();
}

// Dialogs without windows: the holder needs nothing more of them.
class HolderTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ensureDialogApplication(); }
    void SetUp() override { CLogCapture::configureAll(); }

    std::unique_ptr<IVivorDialog> make(const char* id = "d")
    {
        return std::unique_ptr<IVivorDialog>(makeDialog(Vivor::scl::wsWidgets, m_model, nullptr, "/test_dialog", id));
    }

    std::vector<std::string> lines() const { return CLogCapture::messages(kLogger); }

    CDialogSkin m_skin;
    CDialogModel m_model;
    CVivorDialogsHolder m_holder;
};

TEST_F(HolderTest, RegisteringTheSameDialogTwiceWarnsOnceAndKeepsOneEntry)
{
    auto dialog = make();
    m_holder.registerVivorDialog(dialog.get(), "a");
    m_holder.registerVivorDialog(dialog.get(), "a");
    EXPECT_EQ(m_holder.vivorDialogs().size(), 1u);
    EXPECT_EQ(lines(), std::vector<std::string>{"duplicate registration attempt!"});
    EXPECT_EQ(CLogCapture::records(kLogger).front().level, "WARN ");
}

TEST_F(HolderTest, ADialogRegisteredUnderANewIdLeavesOnlyTheNewEntry)
{
    auto dialog = make();
    m_holder.registerVivorDialog(dialog.get(), "old");
    m_holder.registerVivorDialog(dialog.get(), "new");
    EXPECT_EQ(m_holder.findVivorDialog("old", false), nullptr);
    EXPECT_EQ(m_holder.findVivorDialog("new", false), dialog.get());
    EXPECT_EQ(lines(),
              std::vector<std::string>{"duplicate registration attempt - the Ptr already registered with another ID!!!"});
}

// Another dialog under a taken id is refused; closing it leaves the entry of
// the dialog that holds the id, which closes normally afterwards.
TEST_F(HolderTest, ARefusedDuplicateThatClosesLeavesTheHoldersEntry)
{
    auto holder = make("first");
    auto refused = make("second");
    m_holder.registerVivorDialog(holder.get(), "table-17");
    m_holder.registerVivorDialog(refused.get(), "table-17");
    EXPECT_EQ(m_holder.findVivorDialog("table-17", false), holder.get());
    ASSERT_EQ(CLogCapture::records(kLogger).size(), 1u);
    EXPECT_EQ(CLogCapture::records(kLogger).front().level, "ERROR");
    EXPECT_EQ(lines().front(), "another dialog with the same ID exists!!!");

    m_holder.unregisterVivorDialog(refused.get(), "table-17", 1);
    EXPECT_EQ(m_holder.findVivorDialog("table-17", false), holder.get());
    // The refusal is forgotten once used: the next close under the id is an
    // ordinary one.
    EXPECT_FALSE(refused->isRefusedRegistration(&m_holder, "table-17"));
    m_holder.unregisterVivorDialog(holder.get(), "table-17", 1);
    EXPECT_TRUE(m_holder.vivorDialogs().empty());
}

// The refused dialog that also stands under an id of its own is still
// found by its pointer.
TEST_F(HolderTest, ARefusedDialogKeepsTheUnregisterByPointerRule)
{
    auto holder = make("first");
    auto refused = make("second");
    m_holder.registerVivorDialog(refused.get(), "mine");
    m_holder.registerVivorDialog(holder.get(), "shared");
    m_holder.registerVivorDialog(refused.get(), "shared");
    CLogCapture::clear();
    m_holder.unregisterVivorDialog(refused.get(), "shared", 0);
    EXPECT_EQ(m_holder.findVivorDialog("shared", false), holder.get());
    EXPECT_EQ(m_holder.findVivorDialog("mine", false), nullptr);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines().front().find(", ID: shared, type: "), std::string::npos);
}

// An id that is registered goes, whichever dialog it holds; a null dialog
// included.
TEST_F(HolderTest, UnregisteringAKnownIdRemovesItsEntryWhateverTheDialog)
{
    auto a = make("a");
    auto b = make("b");
    m_holder.registerVivorDialog(a.get(), "x");
    m_holder.registerVivorDialog(b.get(), "y");
    m_holder.unregisterVivorDialog(b.get(), "x", 0);
    EXPECT_EQ(m_holder.findVivorDialog("x", false), nullptr);
    m_holder.unregisterVivorDialog(nullptr, "y", 0);
    EXPECT_TRUE(m_holder.vivorDialogs().empty());
    EXPECT_TRUE(lines().empty());
}

TEST_F(HolderTest, AnUnknownIdFindsTheDialogByPointerAndLogsTheGivenId)
{
    auto dialog = make();
    m_holder.registerVivorDialog(dialog.get(), "registered");
    m_holder.unregisterVivorDialog(dialog.get(), "given", 0);
    EXPECT_TRUE(m_holder.vivorDialogs().empty());
    const std::string expected = "unregisterVivorDialog: " + upperHex(dialog.get()) +
                                 ", ID: given, type: " + typeid(*dialog).name() + " - found by Ptr!!!";
    EXPECT_EQ(lines(), std::vector<std::string>{expected});
    EXPECT_EQ(CLogCapture::records(kLogger).front().level, "WARN ");

    // Neither id nor pointer: nothing, silently.
    CLogCapture::clear();
    m_holder.unregisterVivorDialog(dialog.get(), "given", 0);
    m_holder.unregisterVivorDialog(nullptr, "nothing", 0);
    EXPECT_TRUE(lines().empty());
}

TEST_F(HolderTest, ChangingAnIdMovesTheDialogAndReplacesATakenOne)
{
    auto a = make("a");
    auto b = make("b");
    m_holder.registerVivorDialog(a.get(), "tourney-1");
    m_holder.registerVivorDialog(b.get(), "tourney-2");
    m_holder.changeVivorDialogId("tourney-1", "tourney-2");
    EXPECT_EQ(m_holder.vivorDialogs().size(), 1u);
    EXPECT_EQ(m_holder.findVivorDialog("tourney-2", false), a.get());
    EXPECT_TRUE(lines().empty());

    m_holder.changeVivorDialogId("tourney-9", "tourney-3");
    EXPECT_EQ(lines(), std::vector<std::string>{"changeVivorDialogId: tourney-9 - not found!"});
    EXPECT_EQ(m_holder.vivorDialogs().size(), 1u);
}

TEST_F(HolderTest, FindingAnUnknownIdAnswersNoneAndRaisesNothing)
{
    EXPECT_EQ(m_holder.findVivorDialog("none", true), nullptr);
}

// Live children forget the holder when it goes; children already gone are
// not touched.
TEST_F(HolderTest, TheHoldersEndClearsTheHolderOfLiveChildrenOnly)
{
    auto holder = std::make_unique<CVivorDialogsHolder>();
    IVivorDialog* live = makeDialog(Vivor::scl::wsWidgets, m_model, holder.get(), "/test_dialog", "live");
    IVivorDialog* gone = makeDialog(Vivor::scl::wsQuick, m_model, holder.get(), "/test_dialog", "gone");
    EXPECT_EQ(live->dialogsHolder(), holder.get());
    holder->registerVivorDialog(live, "live");
    holder->registerVivorDialog(gone, "gone");
    // The sanitizer build sees any touch of the deleted child.
    delete gone;
    holder.reset();
    EXPECT_EQ(live->dialogsHolder(), nullptr);
    delete live;
}

TEST(DialogIdTest, IdsAreTheUnsignedDecimalTextOfTheValue)
{
    struct Row
    {
        std::int32_t value;
        const char* text;
        const char* replay;
    };
    const Row rows[] = {
        {0, "0", "0_p"},
        {5, "5", "5_p"},
        {-1, "4294967295", "4294967295_p"},
        {2147483647, "2147483647", "2147483647_p"},
        {-2147483647 - 1, "2147483648", "2147483648_p"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(std::string(Vivor::gui::intToString(row.value).c_str()), row.text);
        EXPECT_EQ(std::string(Vivor::gui::replayWindowId(row.value).c_str()), row.replay);
    }
}

// Dialogs with top-level windows follow the application's window list;
// the others come after them.
TEST_F(HolderTest, SortingFollowsTheTopLevelWindowOrder)
{
    std::vector<IVivorDialog*> opened;
    for (int backEnd : {Vivor::scl::wsWidgets, Vivor::scl::wsQuick, Vivor::scl::wsWidgets}) {
        IVivorDialog* dialog = makeDialog(backEnd, m_model, nullptr, "/test_dialog", "sorted");
        ASSERT_TRUE(openTopLevel(dialog));
        opened.push_back(dialog);
    }
    IVivorDialog* windowless = makeDialog(Vivor::scl::wsQuick, m_model, nullptr, "/test_dialog", "none");
    drainEvents();

    const QWindowList windows = QGuiApplication::topLevelWindows();
    auto indexOf = [&](IVivorDialog* dialog) {
        QObject* object = dialog->dialogWindow()->qObject();
        QWindow* native = qobject_cast<QWindow*>(object);
        if (native == nullptr)
            native = qobject_cast<QWidget*>(object)->windowHandle();
        return windows.indexOf(native);
    };
    std::vector<IVivorDialog*> sorted{windowless, opened[2], opened[0], opened[1]};
    CVivorDialogsHolder::sortVivorDialogsByWindowOrder(sorted);
    EXPECT_EQ(sorted.back(), windowless);
    for (std::size_t i = 0; i + 2 < sorted.size(); ++i)
        EXPECT_LT(indexOf(sorted[i]), indexOf(sorted[i + 1]));

    std::vector<IVivorDialog*> single{windowless};
    CVivorDialogsHolder::sortVivorDialogsByWindowOrder(single);
    EXPECT_EQ(single, std::vector<IVivorDialog*>{windowless});

    delete windowless;
    for (IVivorDialog* dialog : opened)
        delete dialog;
}

} // namespace holdertest
