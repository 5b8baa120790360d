#pragma once

// What the panel tests share beside the dialog fixture: a concrete test
// panel over each panel base, made inside a top-level test form through the
// dialog base's createPanel, so that its skin element is applied as the
// program applies it.

#include "DialogFixture.h"

#include "gui/dialogs/QuickVivorPanel.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/dialogs/WidgetVivorPanel.h"
#include "scl/viewstack/ViewStackController.h"

#include <limits>

namespace panelfixture {

using dialogfixture::CDialogModel;
using dialogfixture::CProbe;
using qal::base::CStringUtf8;

// The layout of the panel tests: a 320 by 200 owner form, panels with and
// without a size of their own, one with a background, a form with a
// disconnect panel and its label, and one whose disconnect panel has no
// label.
inline const char* const kPanelLayout = R"(<res>
  <icon/>
  <test_dialog>
    <img src="img/bg.png"/>
    <panel_sized><pos x="20" y="30" w="100" h="50"/></panel_sized>
    <panel_bg><pos x="0" y="0"/><img src="img/small.png"/></panel_bg>
    <disconnect_panel>
      <pos x="10" y="150" w="300" h="40"/>
      <label-connection-lost><pos abs="true" x="5" y="5" w="290" h="30"/><font face="Roboto" size="12" color="#202020"/></label-connection-lost>
    </disconnect_panel>
    <menubar>
      <style-sheet>QMenuBar { background: #102030; }</style-sheet>
      <params shadow-color="#405060" shadow-offset-x="2" shadow-offset-y="-1"/>
    </menubar>
    <menu>
      <params check-mark-color="#80FF0000"/>
    </menu>
  </test_dialog>
  <bare_dialog>
    <img src="img/bg.png"/>
    <disconnect_panel><pos x="10" y="150" w="300" h="40"/></disconnect_panel>
    <menubar><style-sheet>QMenuBar { color: white; }</style-sheet></menubar>
  </bare_dialog>
  <plain_dialog>
    <img src="img/bg.png"/>
  </plain_dialog>
</res>)";

inline const char* const kPanelStrings = "dlg.disconnect-panel-connection-lost:=Connection to the lobby lost\n";

// Writes the panel layout, a 60 by 40 image and the texts, and loads the
// skin again.
inline void loadPanelSkin(dialogfixture::CDialogSkin& skin)
{
    skin.folder().writePng("img/small.png", 60, 40, qRgb(200, 40, 40));
    skin.folder().write("strings.txt", kPanelStrings);
    skin.load(kPanelLayout);
}

// The concrete test panel over a panel base. Like every panel that belongs
// to another form, it is not released when it closes.
template <class Base>
class CTestPanel : public Base
{
public:
    CTestPanel(CDialogModel& model, Vivor::gui::CVivorDialogsHolder* holder, CStringUtf8 skinPath, CProbe* probe)
        : Base(model.model(), model.pump(), holder, 1), m_skinPath(std::move(skinPath)), m_probe(probe)
    {
        this->setAutoDelete(false);
    }
    ~CTestPanel() override
    {
        if (m_probe != nullptr)
            ++m_probe->destroyed;
    }

    CStringUtf8 skinPath() const override { return m_skinPath; }
    CStringUtf8 dialogId() const override { return m_skinPath; }

    void LoadSkin() override
    {
        if (m_probe != nullptr)
            ++m_probe->loadSkinCalls;
        Base::LoadSkin();
    }

    void setAnimationKind(int kind) { this->m_animationKind = kind; }
    Vivor::scl::CViewStackController* transition() const { return this->m_viewStackController; }

private:
    CStringUtf8 m_skinPath;
    CProbe* m_probe;
};

using CWidgetTestPanel = CTestPanel<Vivor::gui::CWidgetVivorPanel>;
using CQuickTestPanel = CTestPanel<Vivor::gui::CQuickVivorPanel>;

inline Vivor::gui::IVivorPanel* makePanel(int backEnd, CDialogModel& model, Vivor::gui::CVivorDialogsHolder* holder,
                                          const CStringUtf8& skinPath, CProbe* probe)
{
    if (backEnd == Vivor::scl::wsQuick)
        return new CQuickTestPanel(model, holder, skinPath, probe);
    return new CWidgetTestPanel(model, holder, skinPath, probe);
}

inline void setAnimationKind(Vivor::gui::IVivorPanel* panel, int kind)
{
    if (auto* quick = dynamic_cast<CQuickTestPanel*>(panel))
        quick->setAnimationKind(kind);
    else
        dynamic_cast<CWidgetTestPanel*>(panel)->setAnimationKind(kind);
}

inline Vivor::scl::CViewStackController* transitionOf(Vivor::gui::IVivorPanel* panel)
{
    if (auto* quick = dynamic_cast<CQuickTestPanel*>(panel))
        return quick->transition();
    if (auto* widget = dynamic_cast<CWidgetTestPanel*>(panel))
        return widget->transition();
    return nullptr;
}

// A position whose width and height are both fixed.
inline Vivor::scl::CPosition sized(int x, int y, int width, int height, int hAlign = Vivor::scl::haLeft,
                                   int vAlign = Vivor::scl::vaTop)
{
    Vivor::scl::CPosition position(x, y, width, height, hAlign, vAlign);
    position.widthGiven = true;
    position.heightGiven = true;
    return position;
}

// The result a holder's child closed with first (a child unregisters again
// when its window goes); INT_MIN when it never closed.
inline int firstResult(const dialogfixture::CRecordingHolder& holder)
{
    return holder.results.empty() ? std::numeric_limits<int>::min() : holder.results.front();
}

inline Vivor::gui::IVivorDialog* dialogOf(Vivor::gui::IVivorPanel* panel)
{
    return dynamic_cast<Vivor::gui::IVivorDialog*>(panel);
}

inline Vivor::scl::IWindow* windowOf(Vivor::gui::IVivorPanel* panel)
{
    return Vivor::scl::WIN(panel);
}

inline bool isLive(Vivor::gui::IVivorPanel* panel)
{
    return panel != nullptr && windowOf(panel)->isWindow();
}

// The dialog tests with the panel layout, a shown top-level owner form over
// the same back end and the panels made in it.
class CPanelTest : public dialogfixture::CDialogTest
{
protected:
    void SetUp() override
    {
        loadPanelSkin(m_skin);
        m_owner = make(nullptr, "/test_dialog", "owner");
        ASSERT_TRUE(dialogfixture::openTopLevel(m_owner));
    }
    void TearDown() override
    {
        const bool ownerLives = Vivor::gui::IVivorDialog::isVivorDialog(m_owner);
        for (Vivor::gui::IVivorPanel*& panel : m_panels) {
            if (ownerLives)
                m_owner->deletePanel(panel);
            else
                delete panel;
        }
        // A closed owner has released itself.
        if (ownerLives)
            delete m_owner;
        dialogfixture::CDialogTest::TearDown();
    }

    // A panel of the element below the owner's, made in the owner's window;
    // none when it could not be loaded.
    Vivor::gui::IVivorPanel* addPanel(const char* element, Vivor::gui::CVivorDialogsHolder* holder = nullptr,
                                      bool reportErrors = false)
    {
        const CStringUtf8 path = qal::base::concatenate("/test_dialog/", element);
        Vivor::gui::IVivorPanel* panel = m_owner->createPanel(
            m_owner->dialogWindow(), [&] { return makePanel(backEnd(), m_model, holder, path, &m_panelProbe); },
            false, reportErrors);
        if (panel != nullptr)
            m_panels.push_back(panel);
        return panel;
    }

    Vivor::gui::IVivorDialog* m_owner = nullptr;
    std::vector<Vivor::gui::IVivorPanel*> m_panels;
    CProbe m_panelProbe;
};

} // namespace panelfixture
