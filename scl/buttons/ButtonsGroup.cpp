#include "scl/buttons/ButtonsGroup.h"

#include "scl/buttons/IButton.h"
#include "scl/control/IControl.h"
#include "scl/window/IWindow.h"

#include <stdexcept>

namespace Vivor::scl {

namespace {

// A pushed button shows no hot look.
constexpr std::uint32_t hotStyleBits = 0x2 | 0x4;

IWindow* windowOf(IButton* btn)
{
    return WIN(btn);
}

IControl* controlOf(IButton* btn)
{
    return CTRL(btn);
}

} // namespace

void CButtonsGroup::addButtons(IButton* const* buttons, std::size_t count)
{
    if (buttons[0] == nullptr)
        qt_assert_x("add", "btn != 0", "sclbuttonsgroup", __LINE__);
    for (std::size_t i = 0; i < count && buttons[i] != nullptr; ++i) {
        SButtonEntry entry;
        entry.pBtn = buttons[i];
        entry.savedStyle = controlOf(buttons[i])->style();
        m_btns.push_back(entry);
    }
}

bool CButtonsGroup::isPresent(std::size_t index, const char* operation) const
{
    IButton* btn = m_btns[index].pBtn;
    if (btn == nullptr)
        qt_assert_x(operation, "m_btns[i].pBtn", "sclbuttonsgroup", __LINE__);
    return windowOf(btn)->isWindow();
}

int CButtonsGroup::presentIndexOfId(int id, const char* operation) const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, operation) && windowOf(m_btns[i].pBtn)->dlgCtrlID() == id)
            return static_cast<int>(i);
    }
    return -1;
}

void CButtonsGroup::release(SButtonEntry& entry)
{
    entry.latched = false;
    controlOf(entry.pBtn)->setStyle(entry.savedStyle);
    entry.pBtn->setPushed(false);
}

void CButtonsGroup::pushEntry(SButtonEntry& entry, bool latched)
{
    entry.latched = latched;
    IControl* control = controlOf(entry.pBtn);
    control->setStyle(control->style() & ~hotStyleBits);
    entry.pBtn->setPushed(true);
}

void CButtonsGroup::push(IButton* btn)
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (!isPresent(i, "push"))
            continue;
        SButtonEntry& entry = m_btns[i];
        if (entry.pBtn != btn) {
            if (entry.pBtn->isPushed() && !entry.latched)
                release(entry);
            continue;
        }
        if (entry.pBtn->isPushed() && !entry.latched)
            continue;
        pushEntry(entry, false);
    }
}

void CButtonsGroup::pushByIdx(std::size_t ctlIdx)
{
    if (!(ctlIdx < m_btns.size()))
        qt_assert_x("pushByIdx", "ctlIdx < m_btns.size()", "sclbuttonsgroup", __LINE__);
    push(m_btns[ctlIdx].pBtn);
}

void CButtonsGroup::pushByDlgCtlId(int id)
{
    const int index = presentIndexOfId(id, "pushByDlgCtlId");
    if (index >= 0)
        push(m_btns[static_cast<std::size_t>(index)].pBtn);
}

void CButtonsGroup::check(IButton* btn, bool checked)
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (!isPresent(i, "check") || m_btns[i].pBtn != btn)
            continue;
        SButtonEntry& entry = m_btns[i];
        if (entry.latched && !checked)
            release(entry);
        else if (checked && !entry.pBtn->isPushed() && !entry.latched)
            pushEntry(entry, true);
        return;
    }
}

void CButtonsGroup::checkByIdx(std::size_t ctlIdx, bool checked)
{
    if (!(ctlIdx < m_btns.size()))
        qt_assert_x("checkByIdx", "ctlIdx < m_btns.size()", "sclbuttonsgroup", __LINE__);
    check(m_btns[ctlIdx].pBtn, checked);
}

void CButtonsGroup::checkByDlgCtlId(int id, bool checked)
{
    const int index = presentIndexOfId(id, "checkByDlgCtlId");
    if (index >= 0)
        check(m_btns[static_cast<std::size_t>(index)].pBtn, checked);
}

void CButtonsGroup::reset()
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (!isPresent(i, "reset"))
            continue;
        SButtonEntry& entry = m_btns[i];
        if (entry.pBtn->isPushed() || entry.latched)
            release(entry);
    }
}

int CButtonsGroup::checkedIndex() const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "checkedIndex") && m_btns[i].pBtn->isPushed() && !m_btns[i].latched)
            return static_cast<int>(i);
    }
    return -1;
}

int CButtonsGroup::checkedButtonId() const
{
    const IButton* btn = checkedButton();
    return btn != nullptr ? WIN(btn)->dlgCtrlID() : -1;
}

IButton* CButtonsGroup::checkedButton() const
{
    const int index = checkedIndex();
    return index >= 0 ? m_btns[static_cast<std::size_t>(index)].pBtn : nullptr;
}

std::vector<int> CButtonsGroup::checkedIndexes() const
{
    std::vector<int> indexes;
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "checkedIndexes") && m_btns[i].latched)
            indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

std::vector<int> CButtonsGroup::checkedButtonIds() const
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "checkedButtonIds") && m_btns[i].latched)
            ids.push_back(windowOf(m_btns[i].pBtn)->dlgCtrlID());
    }
    return ids;
}

bool CButtonsGroup::isPushedByDlgCtlId(int id) const
{
    const IButton* btn = buttonByDlgCtlId(id);
    return btn != nullptr && btn->isPushed();
}

IButton* CButtonsGroup::buttonByDlgCtlId(int id) const
{
    const int index = presentIndexOfId(id, "buttonByDlgCtlId");
    return index >= 0 ? m_btns[static_cast<std::size_t>(index)].pBtn : nullptr;
}

int CButtonsGroup::buttonIndex(const IButton* btn) const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (m_btns[i].pBtn == btn)
            return static_cast<int>(i);
    }
    return -1;
}

int CButtonsGroup::buttonWithDlgCtlIdIndex(int id) const
{
    return presentIndexOfId(id, "buttonWithDlgCtlIdIndex");
}

IButton* CButtonsGroup::button(std::size_t index) const
{
    return m_btns.at(index).pBtn;
}

bool CButtonsGroup::isWindow() const
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "isWindow"))
            return true;
    }
    return false;
}

IButton* CButtonsGroup::mostLeftTabButton() const
{
    IButton* leftmost = nullptr;
    int leftmostEdge = 0;
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (!isPresent(i, "mostLeftTabButton"))
            continue;
        IButton* btn = m_btns[i].pBtn;
        if (!windowOf(btn)->isWindowEnabled())
            continue;
        const int edge = controlOf(btn)->position().left();
        if (leftmost == nullptr || edge < leftmostEdge) {
            leftmost = btn;
            leftmostEdge = edge;
        }
    }
    return leftmost;
}

void CButtonsGroup::enableWindow(bool enable)
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "enableWindow"))
            windowOf(m_btns[i].pBtn)->enableWindow(enable);
    }
}

void CButtonsGroup::showWindow(bool show)
{
    for (std::size_t i = 0; i < m_btns.size(); ++i) {
        if (isPresent(i, "showWindow"))
            windowOf(m_btns[i].pBtn)->showWindow(show);
    }
}

} // namespace Vivor::scl
