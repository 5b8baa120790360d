#include "gui/dialogs/DialogAppHooks.h"

namespace Vivor::gui {

namespace {

IDialogAppHooks* s_hooks = nullptr;

} // namespace

IDialogAppHooks* dialogAppHooks()
{
    return s_hooks;
}

void setDialogAppHooks(IDialogAppHooks* hooks)
{
    s_hooks = hooks;
}

} // namespace Vivor::gui
