#pragma once

// The poker table window's own side as the application manager uses it.

namespace Vivor::forms {

class ITableDialog
{
public:
    virtual ~ITableDialog() = default;

    // The sit-out check box of cash tables.
    virtual bool isCashSitOutChecked() const = 0;
    virtual void setCashSitOutChecked(bool checked) = 0;
};

} // namespace Vivor::forms
