#include "core/platform/LocaleChangeObserver.h"

#include "core/platform/ILanguageChooser.h"

#include <QCoreApplication>
#include <QEvent>

namespace Vivor::cc {

CLocaleChangeObserver::CLocaleChangeObserver(ILanguageChooser& chooser)
    : m_chooser(chooser)
{
    QCoreApplication::instance()->installEventFilter(this);
}

CLocaleChangeObserver::~CLocaleChangeObserver()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool CLocaleChangeObserver::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees every object's events: only the
    // application's own locale-change event counts, once per change, not the
    // copies Qt hands on to the windows.
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
        m_chooser.selectLanguage();
        m_chooser.applyLanguage();
    }
    return false;
}

std::unique_ptr<CLocaleChangeObserver> createPlatformHelper(ILanguageChooser& manager)
{
    return std::make_unique<CLocaleChangeObserver>(manager);
}

void releasePlatformHelper(std::unique_ptr<CLocaleChangeObserver>& helper)
{
    helper.reset();
}

} // namespace Vivor::cc
