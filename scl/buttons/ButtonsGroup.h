#pragma once

// A set of buttons that behave like a tab bar: pushing one releases the
// others, so at most one is the selected, pushed button. Single buttons can
// also be latched pushed on their own with check; a latched button stays
// pushed when another one is pushed. The group neither creates nor owns its
// buttons: it sets their pushed look and style, and skips buttons whose
// window is gone.

#include <cstdint>
#include <vector>

namespace Vivor::scl {

class IButton;

class CButtonsGroup
{
public:
    CButtonsGroup() = default;

    // Appends the buttons up to the first null one (a trailing null is
    // allowed); the first one must not be null. Duplicates are not checked.
    template <class... More>
    void add(IButton* btn, More... more)
    {
        IButton* const buttons[] = {btn, static_cast<IButton*>(more)...};
        addButtons(buttons, sizeof...(More) + 1);
    }
    // Forgets every button, leaving them as they are.
    void clear() { m_btns.clear(); }

    // Makes the button the pushed one and releases every other button that
    // is pushed but not latched. A button outside the group only releases
    // the others.
    void push(IButton* btn);
    void pushByIdx(std::size_t ctlIdx);
    // Nothing when no live button has the id.
    void pushByDlgCtlId(int id);
    // Latches a released button, or releases a latched one; a button pushed
    // by push is left alone either way.
    void check(IButton* btn, bool checked);
    void checkByIdx(std::size_t ctlIdx, bool checked);
    void checkByDlgCtlId(int id, bool checked);
    // Releases pushed and latched buttons alike.
    void reset();

    // The pushed button that is not latched: its index, id or itself; -1 or
    // none when there is no such button.
    int checkedIndex() const;
    int checkedButtonId() const;
    IButton* checkedButton() const;
    // The latched buttons, in group order.
    std::vector<int> checkedIndexes() const;
    std::vector<int> checkedButtonIds() const;

    bool isPushedByDlgCtlId(int id) const;
    IButton* buttonByDlgCtlId(int id) const;
    // The first entry holding the button, live or not; -1 when none.
    int buttonIndex(const IButton* btn) const;
    // The first live button with the id; -1 when none.
    int buttonWithDlgCtlIdIndex(int id) const;
    // Throws std::out_of_range past the end.
    IButton* button(std::size_t index) const;
    std::size_t count() const { return m_btns.size(); }
    bool isEmpty() const { return m_btns.empty(); }
    // True while at least one button's window is alive.
    bool isWindow() const;
    // The live, enabled button furthest left; the first added among equals.
    IButton* mostLeftTabButton() const;

    void enableWindow(bool enable);
    void showWindow(bool show);

private:
    struct SButtonEntry
    {
        IButton* pBtn = nullptr;
        // Pushed by check; stays pushed until unchecked or reset.
        bool latched = false;
        std::uint32_t savedStyle = 0;
    };

    void addButtons(IButton* const* buttons, std::size_t count);
    // Asserts the entry's button and tells whether its window is alive.
    bool isPresent(std::size_t index, const char* operation) const;
    // The first live entry whose button has the id; -1 when none.
    int presentIndexOfId(int id, const char* operation) const;
    void release(SButtonEntry& entry);
    void pushEntry(SButtonEntry& entry, bool latched);

    std::vector<SButtonEntry> m_btns;
};

} // namespace Vivor::scl
