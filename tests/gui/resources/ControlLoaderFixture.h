#pragma once

// What the control loader tests share: a skin folder with a layout and PNG
// files, a loader over it, and a real widget form window (the widgets back
// end) for the controls to be created on.

#include "LoaderFixture.h"

#include "gui/resources/ResLoader.h"
#include "scl/widgets/WidgetBackEnd.h"
#include "scl/widgets/WidgetWindow.h"
#include "support/ShippedFonts.h"

#include <QCursor>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace controlloaderfixture {

class CControlLoaderTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        loaderfixture::ensureWidgetsApplication();
        testsupport::ensureShippedFonts("gui_resources_tests");
        Vivor::scl::registerWidgetBackEnd();
    }

    void SetUp() override
    {
        QCursor::setPos(-500, -500);
        m_form.resize(400, 300);
        m_formWindow = std::make_unique<Vivor::scl::CWidgetWindow>(&m_form, false);
    }

    // The layout goes into res.xml of a new skin folder; the loader reads it.
    Vivor::gui::CResLoader& load(const std::string& layout)
    {
        m_skin = std::make_unique<loaderfixture::CLoaderSkin>(layout);
        return m_skin->loader();
    }
    const skintest::CSkinFolder& folder() const { return m_skin->folder(); }
    void writePng(const char* relative, int width, int height, QRgb colour = qRgb(200, 40, 40)) const
    {
        m_skin->folder().writePng(relative, width, height, colour);
    }

    Vivor::scl::IWindow* form() const { return m_formWindow.get(); }

    QWidget m_form;
    std::unique_ptr<Vivor::scl::CWidgetWindow> m_formWindow;
    std::unique_ptr<loaderfixture::CLoaderSkin> m_skin;
};

} // namespace controlloaderfixture
