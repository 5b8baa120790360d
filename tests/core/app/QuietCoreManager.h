#pragma once

// A core manager for tests of its services: its message boxes show nothing
// and its own sink hears no notification, so only what a test calls runs.

#include "core/app/CoreAppManager.h"

namespace apptest {

class CQuietCoreManager : public Vivor::cc::CCoreAppManager
{
public:
    using CCoreAppManager::CCoreAppManager;

    void handleNotification(const Vivor::cdm::CNotification*) override {}
    std::uint32_t getNotificationMask() override { return 0; }
    void showInfoAlertMessage(const qal::base::CStringUtf8&, const qal::base::CStringUtf8&, AnswerCallback,
                              bool) override
    {
    }
    void showWarningAlertMessage(const qal::base::CStringUtf8&, const qal::base::CStringUtf8&, AnswerCallback,
                                 bool) override
    {
    }
    void showErrorAlertMessage(const qal::base::CStringUtf8&, const qal::base::CStringUtf8&, AnswerCallback,
                               bool) override
    {
    }
    void showYesNoQuestionDialog(const qal::base::CStringUtf8&, const qal::base::CStringUtf8&, AnswerCallback,
                                 const qal::base::CStringUtf8&, const qal::base::CStringUtf8&, bool) override
    {
    }
};

} // namespace apptest
