#pragma once

// What a line edit tells its listener: the player's own edits and the
// keyboard focus coming and going. Setters of the text do not report.

namespace Vivor::scl {

class IEdit;

class IEditEvents
{
public:
    virtual void editTextChanged(IEdit* /*edit*/) {}
    virtual void editFocusGained(IEdit* /*edit*/) {}
    virtual void editFocusLost(IEdit* /*edit*/) {}

protected:
    // Listeners are not owned by their edits.
    ~IEditEvents() = default;
};

} // namespace Vivor::scl
