#include "gui/dialogs/DeckCardsPanel.h"

#include "gui/dialogs/DeckCardsPanelImpl.h"
#include "gui/dialogs/QuickVivorPanel.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "scl/touchlist/TouchedListViewCellData.h"
#include "scl/viewstack/ViewStackController.h"
#include "scl/window/IWindow.h"

#include <utility>

namespace Vivor::forms {

using qal::base::CStringUtf8;

IDeckCardsPanel::IDeckCardsPanel(int subsystem, bool noOwner, scl::CViewStackController* viewStack, int tag,
                                 int selectedCard, CardPicked onCardPicked)
    : m_tag(tag),
      m_selectedCard(selectedCard),
      m_viewStack(viewStack),
      m_noOwner(noOwner),
      m_onCardPicked(std::move(onCardPicked)),
      m_listView(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_closeButton(scl::IButton::createInstance(subsystem, this, false, false)),
      m_subsystem(subsystem)
{
}

// The close button and the list go first, then the callback and the card
// images; the panel base, and the window with it, after them.
IDeckCardsPanel::~IDeckCardsPanel() = default;

IDeckCardsPanel* IDeckCardsPanel::create(int windowingSubsystem, cdm::CClientDataModel* dataModel,
                                         cc::CNotificationPumpBase* pump, gui::CVivorDialogsHolder* owner,
                                         const CStringUtf8& skinBasePath, scl::CViewStackController* viewStack,
                                         int tag, int selectedCard, CardPicked onCardPicked)
{
    switch (windowingSubsystem) {
    case scl::wsWidgets:
        return new CDeckCardsPanel<gui::CWidgetVivorPanel>(dataModel, pump, owner, skinBasePath, viewStack, tag,
                                                           selectedCard, std::move(onCardPicked));
    case scl::wsQuick:
        return new CDeckCardsPanel<gui::CQuickVivorPanel>(dataModel, pump, owner, skinBasePath, viewStack, tag,
                                                          selectedCard, std::move(onCardPicked));
    default:
        return nullptr;
    }
}

int IDeckCardsPanel::listViewRowsCount(scl::ITouchedListView* list)
{
    if (list != m_listView.get())
        return 0;
    const int shownColumns = m_cardImages.cols() < 2 ? 0 : m_cardImages.cols() - 1;
    return shownColumns * m_cardImages.rows();
}

int IDeckCardsPanel::listViewRowSubCellsCount(scl::ITouchedListView* /*list*/)
{
    if (m_subsystem == scl::wsQuick || !m_listView->isHorizontal())
        return m_cardImages.rows();
    return m_cardImages.cols() < 2 ? 0 : m_cardImages.cols() - 1;
}

void IDeckCardsPanel::imageCellOf(int row, int subCell, int& column, int& imageRow) const
{
    const bool swapped = m_subsystem == scl::wsWidgets && m_listView->isHorizontal();
    column = swapped ? subCell : row;
    imageRow = swapped ? row : subCell;
}

void IDeckCardsPanel::listViewCellData(scl::ITouchedListView* list, int row, int subCell, bool /*selected*/,
                                       scl::CTouchedListViewCellData& data)
{
    if (list != m_listView.get())
        return;
    int column = 0;
    int imageRow = 0;
    imageCellOf(row, subCell, column, imageRow);
    // A description without either item leaves that item out.
    if (cardCode(column, imageRow) != m_selectedCard) {
        if (scl::CTouchedListViewCellItem* highlight = data.findItem("selected"))
            highlight->image = scl::CImage();
    }
    if (column >= 0 && imageRow >= 0 && imageRow < m_cardImages.rows() && column < m_cardImages.cols()) {
        if (scl::CTouchedListViewCellItem* card = data.findItem("card"))
            card->image = m_cardImages.imageAt(column, imageRow);
    }
}

void IDeckCardsPanel::listViewCellClicked(scl::ITouchedListView* /*list*/, int row, int subCell,
                                          const scl::CPoint& /*point*/)
{
    int column = 0;
    int imageRow = 0;
    imageCellOf(row, subCell, column, imageRow);
    if (column < 0 || imageRow < 0 || imageRow >= m_cardImages.rows() || column >= m_cardImages.cols())
        return;
    if (m_onCardPicked)
        m_onCardPicked(cardCode(column, imageRow), m_tag);
    closePanel();
}

void IDeckCardsPanel::buttonClicked(scl::IButton* button)
{
    if (button != nullptr && scl::WIN(button)->dlgCtrlID() == kCloseButtonId)
        closePanel();
}

void IDeckCardsPanel::closePanel()
{
    if (m_viewStack != nullptr) {
        const std::vector<scl::IWindow*> views = m_viewStack->views();
        if (!views.empty() && views.back() == scl::WIN(this))
            m_viewStack->popView(true);
        return;
    }
    if (m_noOwner) {
        if (auto* panel = dynamic_cast<gui::IVivorPanel*>(this))
            panel->deactivatePanel(0);
        return;
    }
    if (auto* dialog = dynamic_cast<gui::IVivorDialog*>(this))
        dialog->closeDialog(kCloseResult);
}

} // namespace Vivor::forms
