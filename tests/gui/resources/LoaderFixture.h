#pragma once

// What the loader tests share: the program's QApplication (the loaders fill
// real widget forms and controls) and a loader over a layout written into a
// temporary skin folder.

#include "gui/SkinTestFolders.h"
#include "gui/resources/ResDataProvider.h"
#include "gui/resources/ResLoader.h"
#include "gui/skins/NLSTagProvider.h"

#include <QApplication>

#include <memory>

namespace loaderfixture {

inline void ensureWidgetsApplication()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "gui_resources_tests";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends, as the offscreen platform wants.
    new QApplication(argc, argv);
}

// A skin folder with a layout and a loader over it, language variants on.
class CLoaderSkin
{
public:
    explicit CLoaderSkin(const std::string& layout)
    {
        ensureWidgetsApplication();
        m_folder.write("res.xml", layout);
        m_provider.setRootPath(m_folder.path());
        m_loader = std::make_unique<Vivor::gui::CResLoader>(&m_provider, &m_tags);
        m_loader->loadXml(skintest::fileText(m_folder.path("res.xml")));
    }

    Vivor::gui::CResLoader& loader() { return *m_loader; }
    const skintest::CSkinFolder& folder() const { return m_folder; }

private:
    skintest::CSkinFolder m_folder;
    Vivor::gui::CResFSDataProviderWithNLS m_provider;
    Vivor::gui::CNLSTagProvider m_tags;
    std::unique_ptr<Vivor::gui::CResLoader> m_loader;
};

} // namespace loaderfixture
