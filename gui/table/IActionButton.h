#pragma once

// The table's betting action button (fold, check, call, bet, raise, ...): a
// push button that knows which actions it may stand for and which one it
// shows now. The skin names the actions ("action" children with a "type");
// the table window turns the names into action codes and, at each decision,
// tells the button the action it shows. The object is an scl::IButton as
// well: CActionButtonImpl binds the two, over the widget or the quick button.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::scl {
class IButtonEvents;
}

namespace Vivor::gui {

class IActionButton
{
public:
    IActionButton() = default;
    virtual ~IActionButton() = default;

    IActionButton(const IActionButton&) = delete;
    IActionButton& operator=(const IActionButton&) = delete;

    // Kind 0 builds the widget button, 1 the quick button; any other kind
    // none. The click listener is required.
    static IActionButton* createInstance(int kind, scl::IButtonEvents* eventProcessor);

    bool hasAction(int code) const;
    // The code becomes the current action when the button has it. Otherwise
    // the button shows nothing: no current action and no text.
    bool setAction(int code);
    int action() const { return m_action; }
    // Appends the code unless the button has it already.
    void addAction(int code);
    const std::vector<int>& actions() const { return m_actions; }
    // Empties the codes and the type names; the current action stays.
    void clearActions();

    // The skin's action type names, in skin order, each once (the texts are
    // compared byte by byte).
    void addActionType(const qal::base::CStringUtf8& type);
    // Empties the type names only, before the skin's names are read again.
    void clearActionTypes() { m_actionTypes.clear(); }
    const std::vector<qal::base::CStringUtf8>& actionTypes() const { return m_actionTypes; }

private:
    int m_action = 0;
    std::vector<int> m_actions;
    std::vector<qal::base::CStringUtf8> m_actionTypes;
};

} // namespace Vivor::gui
