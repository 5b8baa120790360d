#pragma once

// Follows changes of the system locale while the client runs: Qt posts a
// locale-change event to the application object, and each one has the app
// manager choose the user-interface language again and apply it.

#include <QObject>

#include <memory>

namespace Vivor::cc {

class ILanguageChooser;

class CLocaleChangeObserver : public QObject
{
    Q_OBJECT

public:
    // Observes the Qt application object, which must exist; the chooser must
    // outlive the observer.
    explicit CLocaleChangeObserver(ILanguageChooser& chooser);
    ~CLocaleChangeObserver() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ILanguageChooser& m_chooser;
};

// Starts observing for the manager; the manager keeps the result until it
// stops.
std::unique_ptr<CLocaleChangeObserver> createPlatformHelper(ILanguageChooser& manager);

// Stops observing and clears the manager's reference.
void releasePlatformHelper(std::unique_ptr<CLocaleChangeObserver>& helper);

} // namespace Vivor::cc
