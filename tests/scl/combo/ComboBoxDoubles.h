#pragma once

// What the combo box tests share: a listener that records its reports, and
// a line edit control for the text field while the widgets back end has
// none of its own registered.

#include "scl/combo/IComboBox.h"

#include "scl/edit/EditDoubles.h"

#include <functional>
#include <memory>
#include <vector>

namespace comboboxdoubles {

using namespace Vivor::scl;

class CComboListener : public IComboBoxEvents
{
public:
    void comboSelectionChanged(IComboBox* /*comboBox*/, int index) override { selections.push_back(index); }
    void comboPopupWillShow(IComboBox* comboBox) override
    {
        ++popupsWillShow;
        if (onPopupWillShow)
            onPopupWillShow(comboBox);
    }

    std::vector<int> selections;
    int popupsWillShow = 0;
    std::function<void(IComboBox*)> onPopupWillShow;
};

// Registers the test line edit for the widgets back end unless a real one
// is there.
inline void ensureWidgetEdit()
{
    editdoubles::CEditListener probeListener;
    std::unique_ptr<IEdit> probe(IEdit::createInstance(wsWidgets, &probeListener, false, false));
    if (probe != nullptr)
        return;
    CControlFactory<IEdit, IEditEvents*, bool, bool>::setMaker(
        wsWidgets, [](IEditEvents* listener, bool passwordMode, bool secondFlag) -> IEdit* {
            return new editdoubles::CTestEdit(listener, passwordMode, secondFlag);
        });
}

} // namespace comboboxdoubles
