#include "app/manager/AppManager.h"

namespace Vivor::cc {

using qal::base::CStringUtf8;

void CAppManager::performLogout(gui::IVivorDialog*, bool) {}

void CAppManager::showInfoAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) {}

void CAppManager::showWarningAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) {}

void CAppManager::showErrorAlertMessage(const CStringUtf8&, const CStringUtf8&, AnswerCallback, bool) {}

void CAppManager::showYesNoQuestionDialog(const CStringUtf8&, const CStringUtf8&, AnswerCallback, const CStringUtf8&,
                                          const CStringUtf8&, bool)
{
}

bool CAppManager::closeAllDialogs()
{
    return vivorDialogs().empty();
}

} // namespace Vivor::cc
