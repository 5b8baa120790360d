#pragma once

// What the view stack knows of one stacked view: the text source and the
// keys of its title, of the back button's text while a view above it is on
// top, and of the right button's text. The title may take arguments, which
// its owner appends; each fills the title's next placeholder.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::gui {
class CSkinLSBase;
}

namespace Vivor::scl {

class CViewStackItemInfo
{
public:
    // The text source is not owned.
    CViewStackItemInfo(const gui::CSkinLSBase* skinLS, const qal::base::CStringUtf8& titleKey,
                       const qal::base::CStringUtf8& backKey, const qal::base::CStringUtf8& rightKey);

    // The title key's text with every single "&" doubled, then formatted
    // with each argument in turn.
    qal::base::CStringUtf8 title() const;
    qal::base::CStringUtf8 backText() const;
    qal::base::CStringUtf8 rightText() const;

    const gui::CSkinLSBase* m_skinLS;
    qal::base::CStringUtf8 m_titleKey;
    qal::base::CStringUtf8 m_backKey;
    qal::base::CStringUtf8 m_rightKey;
    std::vector<qal::base::CStringUtf8> m_titleArgs;

private:
    qal::base::CStringUtf8 lookUp(const qal::base::CStringUtf8& key) const;
};

} // namespace Vivor::scl
