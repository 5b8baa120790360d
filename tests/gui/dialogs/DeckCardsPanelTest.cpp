#include "PanelFixture.h"

#include "gui/dialogs/DeckCardsPanel.h"
#include "gui/skins/SkinPaths.h"
#include "gui/skinsmanager/TableSkinsManagers.h"
#include "scl/touchlist/TouchedListViewCellData.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/widgets/touchlist/QtTouchedListObject.h"
#include "scl/widgets/touchlist/QtTouchedListView.h"
#include "scl/widgets/touchlist/WidgetTouchedListView.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScroller>

#include <utility>

// The deck cards panel over both back ends, made inside a shown owner form
// from a skin on disk laid out as an installation is: the client skin in
// skins_mobile/client/base and the card faces in the cards folder beside
// skins_mobile, one folder per cards skin.

namespace deckcardspaneltest {

using namespace panelfixture;
using Vivor::forms::IDeckCardsPanel;
using Vivor::gui::IVivorDialog;
using Vivor::gui::IVivorPanel;

// Card cells of the test decks: 20 by 28 pixels.
constexpr int kCardWidth = 20;
constexpr int kCardHeight = 28;

// The colour of a card of the base deck and of the blue deck; each cell
// its own.
QRgb baseCardColour(int column, int row)
{
    return qRgb(10 + column * 15, 20 + row * 50, 200);
}
QRgb blueCardColour(int column, int row)
{
    return qRgb(200, 10 + column * 15, 20 + row * 50);
}

constexpr QRgb kHighlight = qRgb(250, 220, 0);
constexpr QRgb kCellBackground = qRgb(255, 255, 255);

// A deck image of cols x rows cards, each filled with its colour.
void writeDeck(const skintest::CSkinFolder& folder, const char* relative, int cols, int rows,
               QRgb (*colour)(int, int))
{
    QImage image(cols * kCardWidth, rows * kCardHeight, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int column = 0; column < cols; ++column) {
        for (int row = 0; row < rows; ++row)
            painter.fillRect(column * kCardWidth, row * kCardHeight, kCardWidth, kCardHeight, colour(column, row));
    }
    painter.end();
    const QString file = QString::fromUtf8(folder.path(relative).c_str());
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(image.save(file, "PNG")) << relative;
}

// The panel's element: a list of 60 by 40 cells, four to a line, each with
// the highlight under the card; a close button; the card set.
std::string deckElement(const char* listAttributes, bool closeButton, const char* cardSet)
{
    std::string element = R"(
    <deck-cards-panel>
      <pos x="0" y="0" w="320" h="200"/>
      <img src="img/panel.png"/>
      <list)";
    element += listAttributes;
    element += R"(>
        <pos x="10" y="10" w="250" h="180"/>
        <cell>
          <pos w="60" h="40" abs="true"/>
          <bg><normal color="#FFFFFF"/><selected color="#FFFFFF"/></bg>
          <items>
            <item id="selected"><pos x="0" y="0" w="60" h="40"/><img src="img/select.png"/></item>
            <item id="card"><pos x="20" y="6" w="20" h="28"/></item>
          </items>
        </cell>
      </list>)";
    if (closeButton)
        element += R"(
      <btn-close><pos x="280" y="10" w="30" h="30"/></btn-close>)";
    element += "\n      <cards>";
    element += cardSet;
    element += "</cards>\n    </deck-cards-panel>";
    return element;
}

const char* const kCardSet = R"(<set cols="14" rows="4"><img src="sets/deck.png"/></set>)";

std::string layout()
{
    std::string text = "<res>\n  <icon/>\n  <test_dialog>\n    <img src=\"img/bg.png\"/>\n";
    text += "    <plain_panel><pos x=\"0\" y=\"0\" w=\"100\" h=\"100\"/></plain_panel>";
    text += deckElement("", true, kCardSet);
    text += "\n  </test_dialog>\n  <wide>";
    text += deckElement(R"( horizontal="true")", false, kCardSet);
    text += "\n  </wide>\n  <narrow>";
    text += deckElement(R"( horizontal="yes")", false, R"(<set cols="1" rows="4"><img src="sets/deck.png"/></set>)");
    text += "\n  </narrow>\n  <imageless>";
    text += deckElement("", false, R"(<set cols="14" rows="4"/>)");
    text += "\n  </imageless>\n  <setless>";
    text += deckElement("", false, "");
    text += "\n  </setless>\n  <listless>\n    <deck-cards-panel><pos x=\"0\" y=\"0\" w=\"320\" h=\"200\"/>";
    text += kCardSet;
    text += "</deck-cards-panel>\n  </listless>\n</res>\n";
    return text;
}

class DeckCardsPanelTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        m_content.writePng("skins_mobile/client/base/img/bg.png", 320, 200, qRgb(30, 90, 60));
        m_content.writePng("skins_mobile/client/base/img/panel.png", 320, 200, qRgb(40, 40, 120));
        m_content.writePng("skins_mobile/client/base/img/select.png", 60, 40, kHighlight);
        m_content.write("skins_mobile/client/base/res.xml", layout());
        writeDeck(m_content, "cards/face/base/sets/deck.png", 14, 4, baseCardColour);
        writeDeck(m_content, "cards/face/blue/sets/deck.png", 14, 4, blueCardColour);
        m_content.writeSkin("skins_mobile/cards/base", "Base");
        m_content.writeSkin("skins_mobile/cards/blue", "Blue");
        m_content.writeSkin("skins_mobile/cards/red", "Red");
        Vivor::gui::clearExistenceCaches();
        Vivor::gui::getClientSkinsManager().LoadSkinFromPath(m_content.path("skins_mobile/client/base"));
        useCardsSkin("base");

        m_owner = make(nullptr, "/test_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
    }

    void TearDown() override
    {
        for (auto& [panel, dialog] : m_panels) {
            if (IVivorDialog::isVivorDialog(dialog))
                m_owner->deletePanel(panel);
        }
        delete m_owner;
        Vivor::gui::getClientCardsSkinsManager().removeSkin(0);
        dialogfixture::CDialogTest::TearDown();
    }

    void useCardsSkin(const char* name)
    {
        Vivor::gui::CClientCardsSkinsManager& cards = Vivor::gui::getClientCardsSkinsManager();
        if (cards.findSkin(0) == nullptr)
            cards.addSkin(0);
        Vivor::gui::clearExistenceCaches();
        cards.findSkin(0)->LoadSkinFromPath(m_content.path((std::string("skins_mobile/cards/") + name).c_str()));
    }

    // A deck panel below the base path made in the owner's window as the
    // program makes it; none when it could not be loaded.
    IDeckCardsPanel* open(const char* basePath, Vivor::gui::CVivorDialogsHolder* owner, int tag, int selected,
                          IDeckCardsPanel::CardPicked picked, Vivor::scl::CViewStackController* stack = nullptr)
    {
        IVivorPanel* panel = m_owner->createPanel(
            m_owner->dialogWindow(),
            [&] {
                return dynamic_cast<IVivorPanel*>(IDeckCardsPanel::create(backEnd(), m_model.model(), m_model.pump(),
                                                                          owner, basePath, stack, tag, selected,
                                                                          std::move(picked)));
            },
            false, false);
        if (panel == nullptr)
            return nullptr;
        m_panels.emplace_back(panel, dialogOf(panel));
        return dynamic_cast<IDeckCardsPanel*>(panel);
    }

    // A recorder of the picks.
    IDeckCardsPanel::CardPicked recorder()
    {
        return [this](int code, int tag) { m_picks.emplace_back(code, tag); };
    }

    skintest::CSkinFolder m_content;
    IVivorDialog* m_owner = nullptr;
    std::vector<std::pair<IVivorPanel*, IVivorDialog*>> m_panels;
    std::vector<std::pair<int, int>> m_picks;
    dialogfixture::CRecordingHolder m_holder;
};

IVivorDialog* dialogOfDeck(IDeckCardsPanel* deck)
{
    return dynamic_cast<IVivorDialog*>(deck);
}

Vivor::scl::IWindow* windowOfDeck(IDeckCardsPanel* deck)
{
    return Vivor::scl::WIN(deck);
}

// The colour of the pixel in the middle of a card image.
QRgb middleOf(const Vivor::scl::CImage& image)
{
    const QImage pixels = image.pixmap().toImage();
    return pixels.pixel(pixels.width() / 2, pixels.height() / 2);
}

TEST(DeckCardsPanelKindTest, AKindOtherThanTheTwoBackEndsGivesNone)
{
    dialogfixture::ensureDialogApplication();
    dialogfixture::CDialogModel model;
    for (int kind : {2, -1}) {
        EXPECT_EQ(IDeckCardsPanel::create(kind, model.model(), model.pump(), nullptr, "/x", nullptr, 0, 0, {}),
                  nullptr)
            << kind;
    }
}

TEST_P(DeckCardsPanelTest, ConstructionKeepsWhatTheOpenerGave)
{
    Vivor::scl::CViewStackController stack;
    struct Row
    {
        const char* name;
        Vivor::gui::CVivorDialogsHolder* owner;
        Vivor::scl::CViewStackController* stack;
    };
    const Row rows[] = {
        {"without an owner", nullptr, nullptr},
        {"with an owner and a view stack", &m_holder, &stack},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<IDeckCardsPanel> deck(IDeckCardsPanel::create(backEnd(), m_model.model(), m_model.pump(),
                                                                      row.owner, "/account", row.stack, 1, 22, {}));
        ASSERT_NE(deck, nullptr);
        IVivorDialog* dialog = dialogOfDeck(deck.get());
        EXPECT_EQ(dialog->skinPath(), "/account/deck-cards-panel");
        EXPECT_EQ(dialog->dialogId(), "/account/deck-cards-panel");
        EXPECT_EQ(dialog->dialogsHolder(), row.owner);
        EXPECT_EQ(windowOfDeck(deck.get())->windowingSubsystem(), backEnd());
        // A panel without an owner releases itself when its form closes.
        EXPECT_EQ(Vivor::scl::FORM(deck.get())->isAutoDelete(), row.owner == nullptr);
        EXPECT_EQ(deck->hasNoOwner(), row.owner == nullptr);
        EXPECT_EQ(deck->tag(), 1);
        EXPECT_EQ(deck->selectedCard(), 22);
        EXPECT_EQ(deck->viewStack(), row.stack);
        ASSERT_NE(deck->listView(), nullptr);
        ASSERT_NE(deck->closeButton(), nullptr);
        EXPECT_EQ(Vivor::scl::WIN(deck->listView())->windowingSubsystem(), backEnd());
        EXPECT_EQ(Vivor::scl::WIN(deck->closeButton())->windowingSubsystem(), backEnd());
        // The controls' windows come with the skin.
        EXPECT_FALSE(Vivor::scl::WIN(deck->listView())->isWindow());
        EXPECT_TRUE(deck->cardImages().isEmpty());
        EXPECT_EQ(deck->listViewRowsCount(deck->listView()), 0);
    }
}

TEST_P(DeckCardsPanelTest, TheSkinGivesTheListTheCloseButtonAndTheCardSet)
{
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 51, recorder());
    ASSERT_NE(deck, nullptr);
    Vivor::scl::IWindow* list = Vivor::scl::WIN(deck->listView());
    ASSERT_TRUE(list->isWindow());
    EXPECT_EQ(list->parentWindow(), windowOfDeck(deck));
    EXPECT_FALSE(deck->listView()->isHorizontal());
    Vivor::scl::IWindow* close = Vivor::scl::WIN(deck->closeButton());
    ASSERT_TRUE(close->isWindow());
    EXPECT_EQ(close->dlgCtrlID(), IDeckCardsPanel::kCloseButtonId);

    // 14 columns of 4 suits: the last column is not shown.
    ASSERT_EQ(deck->cardImages().cols(), 14);
    ASSERT_EQ(deck->cardImages().rows(), 4);
    EXPECT_EQ(deck->listViewRowsCount(deck->listView()), 52);
    EXPECT_EQ(deck->listViewRowSubCellsCount(deck->listView()), 4);
    EXPECT_EQ(middleOf(deck->cardImages().imageAt(12, 3)), baseCardColour(12, 3));
    EXPECT_EQ(middleOf(deck->cardImages().imageAt(0, 1)), baseCardColour(0, 1));

    // Another list gets nothing from the panel.
    std::unique_ptr<Vivor::scl::ITouchedListView> other(
        Vivor::scl::ITouchedListView::createInstance(backEnd(), deck, false));
    EXPECT_EQ(deck->listViewRowsCount(other.get()), 0);
}

TEST_P(DeckCardsPanelTest, ASkinWithoutTheCloseButtonLeavesItWithoutAWindow)
{
    IDeckCardsPanel* deck = open("/wide", &m_holder, 0, 0, recorder());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(Vivor::scl::WIN(deck->listView())->isWindow());
    EXPECT_FALSE(Vivor::scl::WIN(deck->closeButton())->isWindow());
}

TEST_P(DeckCardsPanelTest, TheCardSetComesFromTheCardsSkinInUse)
{
    struct Row
    {
        const char* skin;
        QRgb (*colour)(int, int);
    };
    // "red" has no face folder of its own: the base set stands in.
    const Row rows[] = {{"blue", blueCardColour}, {"red", baseCardColour}, {"base", baseCardColour}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skin);
        useCardsSkin(row.skin);
        IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 0, recorder());
        ASSERT_NE(deck, nullptr);
        ASSERT_EQ(deck->cardImages().cols(), 14);
        EXPECT_EQ(middleOf(deck->cardImages().imageAt(7, 2)), row.colour(7, 2));
    }
}

TEST_P(DeckCardsPanelTest, ASetThatGivesNoShownColumnMakesAnEmptyList)
{
    struct Row
    {
        const char* base;
        int rows;
    };
    // One column (the hidden one) only; a set without its image.
    const Row rows[] = {{"/narrow", 4}, {"/imageless", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.base);
        IDeckCardsPanel* deck = open(row.base, &m_holder, 0, 0, recorder());
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->cardImages().rows(), row.rows);
        EXPECT_EQ(deck->listViewRowsCount(deck->listView()), 0);
    }
    // Without a card set nothing can be picked.
    IDeckCardsPanel* imageless = dynamic_cast<IDeckCardsPanel*>(m_panels.back().first);
    imageless->listViewCellClicked(imageless->listView(), 0, 0, Vivor::scl::CPoint(5, 5));
    dialogfixture::drainEvents();
    EXPECT_TRUE(m_picks.empty());
    EXPECT_TRUE(m_holder.results.empty());
}

// A skin without the list or without the card set element fails the
// panel's skin load: the panel is not made.
TEST_P(DeckCardsPanelTest, ASkinWithoutTheListOrTheSetMakesNoPanel)
{
    for (const char* base : {"/listless", "/setless"}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(open(base, &m_holder, 0, 0, recorder()), nullptr);
    }
    EXPECT_TRUE(m_picks.empty());
}

struct CCellRow
{
    const char* name;
    int selected;
    int row;
    int subCell;
    bool highlighted;
    bool hasCard;
};

TEST_P(DeckCardsPanelTest, EveryCellShowsItsCardAndOnlyTheSelectedOneItsHighlight)
{
    const CCellRow rows[] = {
        {"the selected last card", 51, 12, 3, true, true},
        {"the first card beside it", 51, 0, 0, false, true},
        {"the card before the selected one", 51, 12, 2, false, true},
        {"the selected first card", 0, 0, 0, true, true},
        {"no card selected", -1, 0, 0, false, true},
        {"a code outside the deck", 60, 12, 3, false, true},
        // The list never shows the image's last column, nor anything past it.
        {"the hidden column", 52, 13, 0, true, true},
        {"past the image", 56, 14, 0, true, false},
    };
    for (const CCellRow& row : rows) {
        SCOPED_TRACE(row.name);
        IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, row.selected, recorder());
        ASSERT_NE(deck, nullptr);
        const Vivor::scl::CTouchedListViewCellDesc& desc = deck->listView()->cellDesc("");
        Vivor::scl::CTouchedListViewCellData data = Vivor::scl::prepareCellData(desc, false);
        ASSERT_NE(data.findItem("selected"), nullptr);
        ASSERT_FALSE(data.findItem("selected")->image.isNull());

        deck->listViewCellData(deck->listView(), row.row, row.subCell, false, data);

        EXPECT_EQ(!data.findItem("selected")->image.isNull(), row.highlighted);
        const Vivor::scl::CImage& card = data.findItem("card")->image;
        ASSERT_EQ(!card.isNull(), row.hasCard);
        if (row.hasCard) {
            EXPECT_EQ(middleOf(card), baseCardColour(row.row, row.subCell));
        }
    }
}

struct CPickRow
{
    const char* name;
    const char* base;
    int row;
    int subCell;
    int widgetsCode;
    int quickCode;
};

// A pick hands the code and the tag to the opener, then the panel owned by
// the opener closes with 7.
TEST_P(DeckCardsPanelTest, APickHandsTheCodeAndTagToTheOpenerAndClosesThePanel)
{
    const CPickRow rows[] = {
        {"the last card", "/test_dialog", 12, 3, 51, 51},
        {"the first card", "/test_dialog", 0, 0, 0, 0},
        {"a diamond two", "/test_dialog", 0, 1, 1, 1},
        {"rank 5 of suit 2", "/test_dialog", 5, 2, 22, 22},
        // A horizontal widget list shows one suit per line; the quick one
        // does not turn.
        {"horizontal, line 1", "/wide", 1, 0, 1, 4},
        {"horizontal, the last card", "/wide", 3, 12, 51, -1},
    };
    for (const CPickRow& row : rows) {
        SCOPED_TRACE(row.name);
        const int expected = backEnd() == Vivor::scl::wsQuick ? row.quickCode : row.widgetsCode;
        if (expected < 0)
            continue;
        m_picks.clear();
        m_holder.results.clear();
        IDeckCardsPanel* deck = open(row.base, &m_holder, 1, 0, recorder());
        ASSERT_NE(deck, nullptr);
        const QPointer<QObject> window(windowOfDeck(deck)->qObject());

        deck->listViewCellClicked(deck->listView(), row.row, row.subCell, Vivor::scl::CPoint(3, 3));

        EXPECT_EQ(m_picks, (std::vector<std::pair<int, int>>{{expected, 1}}));
        dialogfixture::drainEvents();
        EXPECT_EQ(firstResult(m_holder), IDeckCardsPanel::kCloseResult);
        EXPECT_TRUE(window.isNull());
    }
}

TEST_P(DeckCardsPanelTest, AHorizontalListTurnsOnlyOnWidgets)
{
    IDeckCardsPanel* deck = open("/wide", &m_holder, 0, 0, recorder());
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->listView()->isHorizontal());
    EXPECT_EQ(deck->listViewRowsCount(deck->listView()), 52);
    EXPECT_EQ(deck->listViewRowSubCellsCount(deck->listView()), backEnd() == Vivor::scl::wsQuick ? 4 : 13);

    // Only the exact text "true" turns the list.
    IDeckCardsPanel* narrow = open("/narrow", &m_holder, 0, 0, recorder());
    ASSERT_NE(narrow, nullptr);
    EXPECT_FALSE(narrow->listView()->isHorizontal());
}

TEST_P(DeckCardsPanelTest, ATapOutsideTheDeckKeepsThePanelOpen)
{
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 0, recorder());
    ASSERT_NE(deck, nullptr);
    for (const auto& [row, subCell] : {std::pair{14, 0}, std::pair{0, 4}, std::pair{-1, 0}}) {
        deck->listViewCellClicked(deck->listView(), row, subCell, Vivor::scl::CPoint(3, 3));
    }
    dialogfixture::drainEvents();
    EXPECT_TRUE(m_picks.empty());
    EXPECT_TRUE(m_holder.results.empty());
    EXPECT_TRUE(windowOfDeck(deck)->isWindow());
}

TEST_P(DeckCardsPanelTest, APickWithoutACallbackStillCloses)
{
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 0, {});
    ASSERT_NE(deck, nullptr);
    deck->listViewCellClicked(deck->listView(), 2, 2, Vivor::scl::CPoint(3, 3));
    dialogfixture::drainEvents();
    EXPECT_EQ(firstResult(m_holder), IDeckCardsPanel::kCloseResult);
}

TEST_P(DeckCardsPanelTest, OnlyTheCloseButtonCloses)
{
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 0, recorder());
    ASSERT_NE(deck, nullptr);
    // A button of another id (none: it has no window).
    std::unique_ptr<Vivor::scl::IButton> other(Vivor::scl::IButton::createInstance(backEnd(), deck, false, false));
    deck->buttonClicked(other.get());
    dialogfixture::drainEvents();
    EXPECT_TRUE(m_holder.results.empty());
    EXPECT_TRUE(windowOfDeck(deck)->isWindow());

    deck->buttonClicked(deck->closeButton());
    dialogfixture::drainEvents();
    EXPECT_EQ(firstResult(m_holder), IDeckCardsPanel::kCloseResult);
    EXPECT_TRUE(m_picks.empty());
}

// Without an owner and a view stack the panel hides with its transition and
// then releases itself.
TEST_P(DeckCardsPanelTest, APanelWithoutAnOwnerHidesAndReleasesItself)
{
    IDeckCardsPanel* deck = open("/test_dialog", nullptr, 0, 0, recorder());
    ASSERT_NE(deck, nullptr);
    IVivorDialog* dialog = dialogOfDeck(deck);
    Vivor::scl::IWindow* window = windowOfDeck(deck);
    dynamic_cast<IVivorPanel*>(deck)->activatePanel();
    ASSERT_TRUE(testsupport::runEventsUntil([window] { return window->isVisible(); }));

    deck->listViewCellClicked(deck->listView(), 0, 2, Vivor::scl::CPoint(3, 3));

    EXPECT_EQ(m_picks, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(dynamic_cast<IVivorPanel*>(deck)->isDeactivated());
    EXPECT_TRUE(testsupport::runEventsUntil([dialog] { return !IVivorDialog::isVivorDialog(dialog); }));
}

// On a view stack the panel is popped, only when it is the top view.
TEST_P(DeckCardsPanelTest, OnAViewStackOnlyTheTopPanelIsPopped)
{
    const auto plainPanel = [this] {
        return m_owner->createPanel(
            m_owner->dialogWindow(),
            [this] { return makePanel(backEnd(), m_model, nullptr, "/test_dialog/plain_panel", nullptr); }, false,
            false);
    };
    IVivorPanel* root = plainPanel();
    ASSERT_NE(root, nullptr);
    auto stack =
        std::make_unique<Vivor::scl::CViewStackController>(windowOf(root), nullptr, nullptr, nullptr, nullptr, false);
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 3, 0, recorder(), stack.get());
    ASSERT_NE(deck, nullptr);
    IVivorDialog* dialog = dialogOfDeck(deck);
    stack->pushView(windowOfDeck(deck), nullptr, false);
    IVivorPanel* above = plainPanel();
    ASSERT_NE(above, nullptr);
    stack->pushView(windowOf(above), nullptr, false);

    deck->listViewCellClicked(deck->listView(), 1, 3, Vivor::scl::CPoint(3, 3));
    dialogfixture::drainEvents();
    EXPECT_EQ(m_picks, (std::vector<std::pair<int, int>>{{7, 3}}));
    EXPECT_EQ(stack->views().size(), 3u);
    EXPECT_TRUE(IVivorDialog::isVivorDialog(dialog));
    EXPECT_TRUE(m_holder.results.empty());

    stack->popView(false);
    ASSERT_EQ(stack->views().back(), windowOfDeck(deck));
    deck->buttonClicked(deck->closeButton());
    EXPECT_EQ(stack->views().size(), 1u);
    // The stack disposes of the popped panel once its animation has ended.
    EXPECT_TRUE(testsupport::runEventsUntil([dialog] { return !IVivorDialog::isVivorDialog(dialog); }));
    stack.reset();
}

// The deck as the player sees it, kept as PNG files in the temporary folder
// (and in DIALOG_TEST_PICTURES when set): the cards in their cells, the
// highlight only around the selected one.
TEST_P(DeckCardsPanelTest, TheGrabShowsTheCardsAndTheSelectedOnesHighlight)
{
    // Rank 1 of suit 1: line 1, the second cell.
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 0, 5, recorder());
    ASSERT_NE(deck, nullptr);
    Vivor::scl::IWindow* window = windowOfDeck(deck);
    dynamic_cast<IVivorPanel*>(deck)->activatePanel();
    ASSERT_TRUE(testsupport::runEventsUntil([window] {
        const Vivor::scl::CPosition rect = window->windowRect();
        return window->isVisible() && rect.x == 0 && rect.y == 0;
    }));
    testsupport::runEventsUntil([] { return false; }, 300);

    const QString name = backEnd() == Vivor::scl::wsQuick ? QStringLiteral("quick-deck") : QStringLiteral("widget-deck");
    const QString folder = QString::fromUtf8(m_content.path().c_str());
    const QImage grab(dialogfixture::grabToPng(window, QDir(folder).filePath(name + ".png")));
    dialogfixture::grabToPng(m_owner->dialogWindow(), QDir(folder).filePath(name + "-owner.png"));
    if (qEnvironmentVariableIsSet("DIALOG_TEST_PICTURES")) {
        const QString pictures = QString::fromUtf8(qgetenv("DIALOG_TEST_PICTURES"));
        QFile::copy(QDir(folder).filePath(name + ".png"), QDir(pictures).filePath(name + ".png"));
        QFile::copy(QDir(folder).filePath(name + "-owner.png"), QDir(pictures).filePath(name + "-owner.png"));
    }
    ASSERT_FALSE(grab.isNull());
    const qreal ratio = grab.devicePixelRatio();
    const auto pixel = [&grab, ratio](int x, int y) { return grab.pixel(QPoint(x, y) * ratio); };
    // The list starts at (10, 10); cells are 60 by 40, the card at (20, 6)
    // in its cell.
    for (int line = 0; line < 3; ++line) {
        for (int cell = 0; cell < 4; ++cell) {
            SCOPED_TRACE(testing::Message() << "line " << line << ", cell " << cell);
            const int left = 10 + cell * 60;
            const int top = 10 + line * 40;
            EXPECT_EQ(pixel(left + 30, top + 20), baseCardColour(line, cell));
            const bool selected = line == 1 && cell == 1;
            EXPECT_EQ(pixel(left + 5, top + 3), selected ? kHighlight : kCellBackground);
        }
    }
}

// A tap where the list shows a cell, as the list hears it: on a quick list
// a press and a release delivered to the quick window holding its item; on
// the widget list the pointer there and its scroller pressed and let go
// (the scroller's gesture recognition is Qt's own).
void tapList(Vivor::scl::ITouchedListView* list, const QPoint& inList)
{
    QObject* object = Vivor::scl::WIN(list)->qObject();
    if (auto* widgetList = dynamic_cast<Vivor::scl::CWidgetTouchedListView*>(list)) {
        Vivor::scl::QtTouchedListView* view = widgetList->listView();
        ASSERT_NE(view, nullptr);
        QCursor::setPos(view->viewport()->mapToGlobal(inList));
        view->listObject()->scrollerStateChanged(QScroller::Pressed);
        view->listObject()->scrollerStateChanged(QScroller::Inactive);
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->window(), nullptr);
    const QPointF at = item->mapToScene(inList);
    static ulong timestamp = 1000;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, item->window()->mapToGlobal(at.toPoint()), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        event.setTimestamp(timestamp += 50);
        QCoreApplication::sendEvent(item->window(), &event);
    }
}

// A real tap on the shown list picks the card under the finger.
TEST_P(DeckCardsPanelTest, TappingACardPicksItAndClosesThePanel)
{
    IDeckCardsPanel* deck = open("/test_dialog", &m_holder, 2, 0, recorder());
    ASSERT_NE(deck, nullptr);
    Vivor::scl::IWindow* window = windowOfDeck(deck);
    dynamic_cast<IVivorPanel*>(deck)->activatePanel();
    ASSERT_TRUE(testsupport::runEventsUntil([window] { return window->isVisible(); }));
    testsupport::runEventsUntil([] { return false; }, 300);

    // Line 2, the fourth cell: rank 2, suit 3.
    tapList(deck->listView(), QPoint(3 * 60 + 30, 2 * 40 + 20));

    ASSERT_TRUE(testsupport::runEventsUntil([this] { return !m_picks.empty(); }, 3000));
    EXPECT_EQ(m_picks, (std::vector<std::pair<int, int>>{{11, 2}}));
    EXPECT_TRUE(testsupport::runEventsUntil([this] { return !m_holder.results.empty(); }));
    EXPECT_EQ(firstResult(m_holder), IDeckCardsPanel::kCloseResult);
}

// The picker of the default skin, below both account panels' elements,
// with the base cards skin's set; the first one is grabbed for a look.
TEST_P(DeckCardsPanelTest, TheDefaultSkinsPickerShowsTheWholeDeck)
{
    const CStringUtf8 content = skintest::shippedContentFolder();
    Vivor::gui::clearExistenceCaches();
    Vivor::gui::getClientSkinsManager().LoadSkinFromPath(qal::base::concat(content, "skins_mobile/client/base"));
    Vivor::gui::getClientCardsSkinsManager().findSkin(0)->LoadSkinFromPath(
        qal::base::concat(content, "skins_mobile/cards/base"));

    for (const char* base : {"/accountpanel", "/accountpanel_xphone"}) {
        SCOPED_TRACE(base);
        IDeckCardsPanel* deck = open(base, &m_holder, 0, 5, recorder());
        ASSERT_NE(deck, nullptr);
        EXPECT_EQ(deck->cardImages().cols(), 14);
        EXPECT_EQ(deck->cardImages().rows(), 4);
        EXPECT_EQ(deck->listViewRowsCount(deck->listView()), 52);
        EXPECT_EQ(deck->listViewRowSubCellsCount(deck->listView()), 4);
        EXPECT_TRUE(Vivor::scl::WIN(deck->closeButton())->isWindow());
    }

    IDeckCardsPanel* deck = dynamic_cast<IDeckCardsPanel*>(m_panels.front().first);
    Vivor::scl::IWindow* window = windowOfDeck(deck);
    dynamic_cast<IVivorPanel*>(deck)->activatePanel();
    ASSERT_TRUE(testsupport::runEventsUntil([window] { return window->isVisible(); }));
    testsupport::runEventsUntil([] { return false; }, 400);
    const QString name =
        backEnd() == Vivor::scl::wsQuick ? QStringLiteral("quick-default-deck") : QStringLiteral("widget-default-deck");
    const QString path = QDir(QString::fromUtf8(m_content.path().c_str())).filePath(name + ".png");
    const QImage grab(dialogfixture::grabToPng(window, path));
    if (qEnvironmentVariableIsSet("DIALOG_TEST_PICTURES"))
        QFile::copy(path, QDir(QString::fromUtf8(qgetenv("DIALOG_TEST_PICTURES"))).filePath(name + ".png"));
    ASSERT_FALSE(grab.isNull());
    const qreal ratio = grab.devicePixelRatio();
    const auto pixel = [&grab, ratio](int x, int y) { return grab.pixel(QPoint(x, y) * ratio); };
    // The list at (20, 68), cells of 80 by 104, the frame at (4, 4) in the
    // cell: code 5 is line 1, cell 1.
    EXPECT_EQ(pixel(100 + 7, 172 + 50), qRgb(0xDC, 0xE4, 0xFF));
    EXPECT_EQ(pixel(20 + 7, 68 + 50), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(pixel(180 + 7, 172 + 50), qRgb(0xFF, 0xFF, 0xFF));
}

INSTANTIATE_TEST_SUITE_P(BackEnds, DeckCardsPanelTest, dialogfixture::kBothBackEnds, dialogfixture::backEndName);

} // namespace deckcardspaneltest
