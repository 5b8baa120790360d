#pragma once

// The text source over one skins manager: table graphics, list presenters
// and other code outside the forms build one on the stack to read that
// skin's texts. The manager is not owned and must outlive it.

#include "gui/skinsmanager/SkinsManager.h"
#include "gui/textsource/SkinLS.h"

namespace Vivor::gui {

class CSkinLSImpl : public CSkinLS
{
public:
    explicit CSkinLSImpl(CSkinsManagerBase& skin) : m_skin(&skin) {}

    CStringBundle& getSkinStrings() const override { return m_skin->strings(); }

private:
    CSkinsManagerBase* m_skin;
};

} // namespace Vivor::gui
