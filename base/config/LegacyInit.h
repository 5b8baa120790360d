#pragma once

// A start-up step kept in the list for older set-ups; it has nothing to do.

#include "base/config/Initializable.h"

namespace qal::base::config {

class CLegacyInit : public IInitializable
{
public:
    CLegacyInit() : IInitializable("CLegacyInit") {}

    void initialize() override {}
    void shutdown() override {}
};

} // namespace qal::base::config
