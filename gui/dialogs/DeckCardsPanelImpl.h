#pragma once

// The deck cards panel over a panel base of either toolkit. Its element lies
// below the opener's skin path; the card set is read at every skin load from
// the cards skin in use then.

#include "base/xml/XmlElem.h"
#include "gui/dialogs/DeckCardsPanel.h"
#include "gui/dialogs/VivorDialog.h"
#include "gui/dialogs/VivorPanel.h"
#include "gui/resources/CardSetImage.h"
#include "gui/resources/ResLoader.h"

#include <utility>

namespace Vivor::forms {

template <class PanelBase>
class CDeckCardsPanel : public PanelBase, public IDeckCardsPanel
{
public:
    CDeckCardsPanel(cdm::CClientDataModel* dataModel, cc::CNotificationPumpBase* pump,
                    gui::CVivorDialogsHolder* owner, qal::base::CStringUtf8 skinBasePath,
                    scl::CViewStackController* viewStack, int tag, int selectedCard, CardPicked onCardPicked)
        : PanelBase(dataModel, pump, owner, 1),
          IDeckCardsPanel(PanelBase::windowingSubsystem(), owner == nullptr, viewStack, tag, selectedCard,
                          std::move(onCardPicked)),
          m_skinBasePath(std::move(skinBasePath))
    {
        this->setAutoDelete(m_noOwner);
    }

    qal::base::CStringUtf8 skinPath() const override { return qal::base::concat(m_skinBasePath, kSkinElement); }
    qal::base::CStringUtf8 dialogId() const override { return skinPath(); }

    void InitDialog() override
    {
        PanelBase::InitDialog();
        this->updateData(false);
    }

    void LoadSkin() override
    {
        PanelBase::LoadSkin();
        gui::CResLoader& loader = this->resLoader();
        const qal::base::CStringUtf8 path = skinPath();
        const qal::base::CStringUtf8 listPath = qal::base::concat(path, "/list");
        loader.loadTouchedListView(this, -1, listPath, 0, m_listView.get());
        const qal::base::xml::CXmlElem list = loader.node(listPath);
        if (list.hasAttribute("horizontal"))
            m_listView->setHorizontal(list.attribute("horizontal").asString() == "true");
        if (this->checkSkinElement("/btn-close", scl::WIN(m_closeButton.get())))
            loader.loadButton(this, kCloseButtonId, qal::base::concat(path, "/btn-close"), 0,
                              qal::base::CStringUtf8(), m_closeButton.get(), qal::base::CStringUtf8(), true);
        loadCardSetImages();
        m_listView->reloadAll();
    }

    // The panel base's own.
    void formClosed(int result) override { PanelBase::formClosed(result); }

    // The card set of the current cards skin, cut as the skin's "/cards/set"
    // says; a set that cannot be read leaves the images as they were.
    void loadCardSetImages()
    {
        const qal::base::CStringUtf8 path = skinPath();
        const qal::base::CStringUtf8 source =
            cardSetImageSource("/face/", qal::base::concat(path, "/cards/set"), "img");
        this->resLoader().loadImageMatrix(qal::base::concat(path, "/cards"), m_cardImages, "set", source);
    }

    qal::base::CStringUtf8 cardSetImageSource(const qal::base::CStringUtf8& faceFolder,
                                              const qal::base::CStringUtf8& setPath,
                                              const qal::base::CStringUtf8& imageChild) const
    {
        return gui::cardSetImageSource(this->resLoader(), faceFolder, setPath, imageChild);
    }

    const qal::base::CStringUtf8& skinBasePath() const { return m_skinBasePath; }

private:
    qal::base::CStringUtf8 m_skinBasePath;
};

} // namespace Vivor::forms
