#include "gui/textsource/SkinLS.h"

#include "base/format/FormatText.h"
#include "scl/static/IStatic.h"
#include "scl/widgets/grid/Grid.h"
#include "scl/window/IForm.h"
#include "scl/window/IWindow.h"

namespace Vivor::gui {

using qal::base::CStringUtf8;

CStringUtf8 CSkinLS::getTextArg(const CStringUtf8& key, const CStringUtf8& arg) const
{
    return qal::base::formatText(getString(key), arg);
}

CStringUtf8 CSkinLS::getTextArgs(const CStringUtf8& key, const CStringUtf8& arg1, const CStringUtf8& arg2) const
{
    return qal::base::formatText(getString(key), arg1, arg2);
}

void CSkinLS::loadStaticText(Vivor::scl::IStatic* label, const CStringUtf8& key) const
{
    if (label == nullptr || !hasString(key))
        return;
    Vivor::scl::IWindow* window = Vivor::scl::WIN(label);
    if (window->isWindow())
        window->setText(getString(key));
}

void CSkinLS::loadChildText(Vivor::scl::IForm* form, int dlgCtrlID, const CStringUtf8& key) const
{
    if (form == nullptr || !hasString(key))
        return;
    Vivor::scl::IWindow* window = Vivor::scl::WIN(form);
    if (!window->isWindow())
        return;
    Vivor::scl::IWindow* child = window->childWindowByDlgCtrlID(dlgCtrlID);
    if (child != nullptr && child->isWindow())
        child->setText(getString(key));
}

void CSkinLS::loadGridCaptions(const CStringUtf8& keyPrefix, Vivor::scl::CGrid& grid) const
{
    for (const CStringUtf8& id : grid.columnIds()) {
        CStringUtf8 key = keyPrefix;
        key += id;
        if (hasString(key))
            grid.setColumnTitle(id, getString(key));
    }
}

void CSkinLS::loadFormCaption(Vivor::scl::IForm* form, const CStringUtf8& key) const
{
    if (form == nullptr || !hasString(key))
        return;
    Vivor::scl::IWindow* window = Vivor::scl::WIN(form);
    if (window->isWindow())
        window->setText(getString(key));
}

} // namespace Vivor::gui
