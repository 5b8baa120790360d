#include "forms/lobby/ItemsListHeaderPanel.h"

#include "base/format/FormatText.h"
#include "forms/lobby/ItemsListHeaderPanelDataProcessor.h"
#include "forms/lobby/ItemsListHeaderPanelImpl.h"
#include "forms/lobby/ItemsListSortStates.h"
#include "gui/dialogs/QuickVivorPanel.h"
#include "gui/dialogs/WidgetVivorPanel.h"

#include <algorithm>
#include <utility>

namespace Vivor::forms {

using qal::base::CStringUtf8;

namespace {

bool isLiveControl(const void* control, scl::IWindow* window)
{
    return control != nullptr && window != nullptr && window->isWindow();
}

} // namespace

IItemsListHeaderPanel::IItemsListHeaderPanel(int subsystem, IItemsListHeaderPanelDataProcessor* dataProcessor,
                                             CStringUtf8 skinPath)
    : m_dataProcessor(dataProcessor),
      m_skinPath(std::move(skinPath)),
      m_searchBox(scl::IEdit::createInstance(subsystem, this, false, false)),
      m_sortLabel(scl::IStatic::createInstance(subsystem)),
      m_sortList(scl::IComboBox::createInstance(subsystem, this))
{
}

IItemsListHeaderPanel::~IItemsListHeaderPanel() = default;

IItemsListHeaderPanel* IItemsListHeaderPanel::create(int windowType, cdm::CClientDataModel* dataModel,
                                                     cc::CNotificationPumpBase* pump,
                                                     IItemsListHeaderPanelDataProcessor* dataProcessor,
                                                     const CStringUtf8& skinPath)
{
    switch (windowType) {
    case scl::wsWidgets:
        return new CItemsListHeaderPanelImpl<gui::CWidgetVivorPanel>(dataModel, pump, dataProcessor, skinPath);
    case scl::wsQuick:
        return new CItemsListHeaderPanelImpl<gui::CQuickVivorPanel>(dataModel, pump, dataProcessor, skinPath);
    default:
        return nullptr;
    }
}

void IItemsListHeaderPanel::editTextChanged(scl::IEdit* edit)
{
    if (edit != m_searchBox.get())
        return;
    scl::WIN(edit)->getText(m_filterText);
    m_dataProcessor->filterItems(m_filterText);
}

void IItemsListHeaderPanel::comboSelectionChanged(scl::IComboBox* comboBox, int index)
{
    if (comboBox != m_sortList.get())
        return;
    if (index < 0) {
        m_sortColumn.clear();
    } else {
        // The list holds two items per sortable column; anything past them
        // is not a choice.
        const std::size_t column = static_cast<std::size_t>(index) / 2;
        if (column >= m_sortableColumns.size())
            return;
        m_sortColumn = m_sortableColumns[column];
        m_ascending = comboBox->itemData(index) > 0;
    }
    const CStringUtf8 id = headerDialogId();
    if (m_sortColumn.empty())
        itemslistsort::remove(id);
    else
        itemslistsort::save(id, CItemsListSortState{m_sortColumn, m_ascending});
    if (!m_sortColumn.empty())
        m_dataProcessor->sortItems(m_sortColumn, m_ascending);
}

void IItemsListHeaderPanel::setSortColumn(const CStringUtf8& columnId, bool ascending)
{
    m_sortColumn = columnId;
    m_ascending = ascending;
    m_dataProcessor->sortItems(m_sortColumn, m_ascending);
    if (isLiveControl(m_sortList.get(), scl::WIN(m_sortList.get())))
        m_sortList->setCurrentIndex(sortItemIndex());
}

void IItemsListHeaderPanel::setFilterText(const CStringUtf8& text)
{
    if (text != m_filterText) {
        m_filterText = text;
        if (isLiveControl(m_searchBox.get(), scl::WIN(m_searchBox.get())))
            scl::WIN(m_searchBox.get())->setText(m_filterText);
    }
    m_dataProcessor->filterItems(m_filterText);
}

void IItemsListHeaderPanel::fillSortCombo()
{
    m_sortableColumns.clear();
    m_dataProcessor->filterColumns(m_sortableColumns);
    if (!m_sortColumn.empty()
        && std::find(m_sortableColumns.begin(), m_sortableColumns.end(), m_sortColumn) == m_sortableColumns.end()) {
        m_sortColumn.clear();
        m_ascending = true;
    }
    if (!isLiveControl(m_sortList.get(), scl::WIN(m_sortList.get())))
        return;
    m_sortList->clear();
    const CStringUtf8 ascending = headerText(kAscendingKey);
    const CStringUtf8 descending = headerText(kDescendingKey);
    for (const CStringUtf8& column : m_sortableColumns) {
        const CStringUtf8 caption = m_dataProcessor->headerCellText(column);
        m_sortList->addItem(qal::base::formatText(ascending, caption), 1);
        m_sortList->addItem(qal::base::formatText(descending, caption), 0);
    }
    // No choice shows no item, whatever the toolkit made current while
    // the items came in.
    m_sortList->setCurrentIndex(sortItemIndex());
    m_sortList->setMaxVisibleItems(static_cast<int>(m_sortableColumns.size()) * 2);
}

void IItemsListHeaderPanel::restoreSortState()
{
    CItemsListSortState state;
    if (!itemslistsort::find(headerDialogId(), state))
        return;
    m_sortColumn = state.column;
    m_ascending = state.ascending;
}

int IItemsListHeaderPanel::sortItemIndex() const
{
    const auto found = std::find(m_sortableColumns.begin(), m_sortableColumns.end(), m_sortColumn);
    if (m_sortColumn.empty() || found == m_sortableColumns.end())
        return -1;
    return static_cast<int>(found - m_sortableColumns.begin()) * 2 + (m_ascending ? 0 : 1);
}

} // namespace Vivor::forms
