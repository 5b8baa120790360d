#pragma once

// The text source of forms, panels, list presenters and table graphics: the
// lookups and date formats of its base, texts with arguments, and the
// helpers that put a skin text into a control, a form's child or a form's
// title when the skin texts have the key. The control helpers run on the
// GUI thread only.

#include "gui/texts/SkinLSBase.h"

namespace Vivor::scl {
class CGrid;
class IForm;
class IStatic;
}

namespace Vivor::gui {

class CSkinLS : public CSkinLSBase
{
public:
    // The text of the key with every "%1" (and "%2") filled in.
    qal::base::CStringUtf8 getTextArg(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& arg) const;
    qal::base::CStringUtf8 getTextArgs(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& arg1,
                                       const qal::base::CStringUtf8& arg2) const;

    // Each sets the text of the key when the key exists and leaves things as
    // they are otherwise. None, or a label or form whose window is gone, is
    // ignored; a label or form that is not a window is a programming error.
    void loadStaticText(Vivor::scl::IStatic* label, const qal::base::CStringUtf8& key) const;
    // The form's child window of that control id, when it exists and lives.
    void loadChildText(Vivor::scl::IForm* form, int dlgCtrlID, const qal::base::CStringUtf8& key) const;
    // The form's own text: its window title.
    void loadFormCaption(Vivor::scl::IForm* form, const qal::base::CStringUtf8& key) const;
    // Each column whose key (the prefix and the column's id) exists takes
    // its text as caption; the other columns keep theirs.
    void loadGridCaptions(const qal::base::CStringUtf8& keyPrefix, Vivor::scl::CGrid& grid) const;
};

} // namespace Vivor::gui
