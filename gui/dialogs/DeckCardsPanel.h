#pragma once

// The deck cards panel: a card picker. It shows the faces of a whole deck in
// a touch list, cut from the card-set image of the cards skin in use, marks
// the card chosen now, and on a tap hands the tapped card's code with the
// opener's tag to the opener's callback and closes itself. It sends nothing
// and keeps nothing beyond its own life.
//
// A card's code comes from its cell in the card-set image: column c (the
// rank) and row r (the suit) give c * 4 + r, whatever the number of rows.
// The image's last column is never shown: 14 columns of 4 rows give the 52
// codes 0 to 51.
//
// IDeckCardsPanel is the logic; CDeckCardsPanel (DeckCardsPanelImpl.h)
// joins it to a panel base of either toolkit.

#include "base/strings/StringUtf8.h"
#include "scl/buttons/IButton.h"
#include "scl/images/ImageMatrix.h"
#include "scl/touchlist/ITouchedListView.h"
#include "scl/touchlist/ITouchedListViewEvents.h"

#include <functional>
#include <memory>

namespace Vivor::cdm {
class CClientDataModel;
}

namespace Vivor::cc {
class CNotificationPumpBase;
}

namespace Vivor::scl {
class CViewStackController;
}

namespace Vivor::gui {
class CVivorDialogsHolder;
}

namespace Vivor::forms {

class IDeckCardsPanel : public scl::ITouchedListViewEvents, public scl::IButtonEvents
{
public:
    // Called with (card code, tag) when the player picks a card.
    using CardPicked = std::function<void(int cardCode, int tag)>;

    // The panel's element below the opener's skin path.
    static constexpr const char* kSkinElement = "/deck-cards-panel";
    // The control id of the close button.
    static constexpr int kCloseButtonId = 100001;
    // The result an owned panel closes with.
    static constexpr int kCloseResult = 7;
    // Codes per rank: the suits of one column.
    static constexpr int kSuitsPerRank = 4;

    // The widget panel for windowing subsystem 0, the quick one for 1; none
    // for any other value. Without an owner the panel deletes itself when
    // its form closes; with one, the owner releases it. The view stack, when
    // given, is the one the panel is pushed on (not owned).
    static IDeckCardsPanel* create(int windowingSubsystem, cdm::CClientDataModel* dataModel,
                                   cc::CNotificationPumpBase* pump, gui::CVivorDialogsHolder* owner,
                                   const qal::base::CStringUtf8& skinBasePath, scl::CViewStackController* viewStack,
                                   int tag, int selectedCard, CardPicked onCardPicked);

    ~IDeckCardsPanel() override;

    IDeckCardsPanel(const IDeckCardsPanel&) = delete;
    IDeckCardsPanel& operator=(const IDeckCardsPanel&) = delete;

    static int cardCode(int column, int row) { return column * kSuitsPerRank + row; }

    // ---- The deck list ----

    // (columns - 1) x rows of the card set; none for another list.
    int listViewRowsCount(scl::ITouchedListView* list) override;
    // The card set's rows, except on a horizontal widget list: its columns
    // but the last.
    int listViewRowSubCellsCount(scl::ITouchedListView* list) override;
    // The card's face in the item "card"; the item "selected" keeps its
    // image only on the selected card.
    void listViewCellData(scl::ITouchedListView* list, int row, int subCell, bool selected,
                          scl::CTouchedListViewCellData& data) override;
    // Hands the card to the callback and closes the panel; a cell outside
    // the card set does nothing.
    void listViewCellClicked(scl::ITouchedListView* list, int row, int subCell, const scl::CPoint& point) override;

    // The close button closes the panel; other buttons are ignored.
    void buttonClicked(scl::IButton* button) override;

    const scl::CImageMatrix& cardImages() const { return m_cardImages; }
    scl::ITouchedListView* listView() const { return m_listView.get(); }
    scl::IButton* closeButton() const { return m_closeButton.get(); }
    int tag() const { return m_tag; }
    int selectedCard() const { return m_selectedCard; }
    scl::CViewStackController* viewStack() const { return m_viewStack; }
    bool hasNoOwner() const { return m_noOwner; }

protected:
    // The controls are made for the windowing subsystem (0 widgets, 1 quick);
    // their windows come with the skin.
    IDeckCardsPanel(int subsystem, bool noOwner, scl::CViewStackController* viewStack, int tag, int selectedCard,
                    CardPicked onCardPicked);

    // The image cell of a list cell: (row, sub-cell), swapped on a
    // horizontal widget list.
    void imageCellOf(int row, int subCell, int& column, int& imageRow) const;
    // On a view stack: pops the panel when it is the top view, else
    // nothing. Without one: hides a panel without an owner, closes an owned
    // one with kCloseResult.
    void closePanel();

    scl::CImageMatrix m_cardImages;
    int m_tag;
    int m_selectedCard;
    scl::CViewStackController* m_viewStack;
    bool m_noOwner;
    CardPicked m_onCardPicked;
    std::unique_ptr<scl::ITouchedListView> m_listView;
    std::unique_ptr<scl::IButton> m_closeButton;

private:
    int m_subsystem;
};

} // namespace Vivor::forms
