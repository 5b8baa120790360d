#pragma once

// What the dialog bases ask of the application manager beyond the core
// manager: reloading the content after an update (caches, string table,
// skins) and the hook run when a form is activated. The application manager
// plugs its own in; without one both do nothing.

namespace Vivor::gui {

class IDialogAppHooks
{
public:
    virtual void reloadContentAfterUpdate() = 0;
    virtual void dialogActivated() = 0;

protected:
    ~IDialogAppHooks() = default;
};

// The hooks in use; none by default. Not owned.
IDialogAppHooks* dialogAppHooks();
void setDialogAppHooks(IDialogAppHooks* hooks);

} // namespace Vivor::gui
