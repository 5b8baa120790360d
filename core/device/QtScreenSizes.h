#pragma once

// The screens of the GUI application, for the device description. The data
// model asks for them on its worker thread, while the screen list belongs to
// the GUI thread: off that thread the sizes are read there, waiting at most
// kScreensWaitMillis so that a GUI thread that is itself waiting for the
// worker cannot deadlock it.

#include "cdm/device/ScreenSizesSource.h"

namespace Vivor::cc {

class CQtScreenSizesSource : public Vivor::cdm::IScreenSizesSource
{
public:
    static constexpr int kScreensWaitMillis = 1000;

    // None without a GUI application.
    std::vector<Vivor::cdm::CScreenSize> screenSizes() const override;
};

} // namespace Vivor::cc
