#pragma once

// The country flags' view of a skin: the elements, image matrices and row
// lists of a skin's resource loader.

#include "core/flags/FlagSkin.h"

namespace Vivor::gui {
class CResLoader;
}

namespace Vivor::cc {

class CSkinFlagSource : public IFlagSkin
{
public:
    explicit CSkinFlagSource(const gui::CResLoader& loader) : m_loader(loader) {}

    bool hasNode(const qal::base::CStringUtf8& path) const override;
    // The child's "img" image, whole, with the child's "cols" and "rows".
    bool loadImageMatrix(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& childName,
                         CFlagImageMatrix& matrix) const override;
    std::vector<CFlagRow> rows(const qal::base::CStringUtf8& path) const override;

private:
    const gui::CResLoader& m_loader;
};

} // namespace Vivor::cc
