#pragma once

// The status bar of the desktop forms: a row of named panels, each an
// optional icon and a text, separated by thin vertical lines, over a
// vertical two-colour gradient or the palette's button colour. Panels,
// their icons and texts are addressed by name; a name no panel has changes
// nothing.

#include "base/strings/StringUtf8.h"
#include "scl/images/Image.h"
#include "scl/widgets/WidgetControl.h"

#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QStatusBar;

namespace Vivor::scl {

class CStatusBar : public CWidgetControl
{
public:
    CStatusBar();
    ~CStatusBar() override;

    void create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style, int ctrlId);

    // Replaces every panel by one per name, in order; an empty list
    // changes nothing.
    void setPanels(const std::vector<qal::base::CStringUtf8>& names);
    std::vector<qal::base::CStringUtf8> panelNames() const;
    std::vector<qal::base::CStringUtf8> panelTexts() const;
    // Every panel goes, with its labels.
    void removePanels();

    // Keeps a copy of the image under the name, for panels to show.
    void setImage(const qal::base::CStringUtf8& name, const CImage& image);
    // Forgets every image; panels keep their image names.
    void clearImages() { m_images.clear(); }
    // Only an image the bar holds.
    void setPanelImage(const qal::base::CStringUtf8& panel, const qal::base::CStringUtf8& image);
    // Shown as the text, one blank and the second text.
    void setPanelText(const qal::base::CStringUtf8& panel, const qal::base::CStringUtf8& text);
    void setPanelSecondText(const qal::base::CStringUtf8& panel, const qal::base::CStringUtf8& text);
    void setPanelVisible(const qal::base::CStringUtf8& panel, bool visible);
    void setSizeGripEnabled(bool enabled);
    // 0 leaves a colour unset; with neither set the palette's button colour
    // fills the bar.
    void setTopGradientColor(std::uint32_t color);
    void setBottomGradientColor(std::uint32_t color);

    using CWidgetControl::setFont;
    void setFont(const CFont& font) override;
    SavedParams destroyAndSaveParams(std::uint32_t newStyle) override;
    void postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams) override;
    QString textColorStyleSheet() const override;

    QStatusBar* statusBar() const;
    // The labels of a shown panel; none for a hidden or unknown one.
    QLabel* iconLabel(const qal::base::CStringUtf8& panel) const;
    QLabel* textLabel(const qal::base::CStringUtf8& panel) const;

private:
    struct CPanel
    {
        std::uint64_t index = 0;
        qal::base::CStringUtf8 imageName;
        qal::base::CStringUtf8 name;
        qal::base::CStringUtf8 text;
        qal::base::CStringUtf8 secondText;
        bool visible = true;
        QPointer<QLabel> iconLabel;
        QPointer<QLabel> textLabel;
    };

    CPanel* findPanel(const qal::base::CStringUtf8& name) const;
    void rebuild();
    void refreshPanel(CPanel& panel);
    QPixmap panelPixmap(const CPanel& panel);

    std::map<qal::base::CStringUtf8, CImage> m_images;
    std::vector<std::unique_ptr<CPanel>> m_panels;
    std::map<qal::base::CStringUtf8, CPanel*> m_panelsByName;
    std::uint32_t m_topGradientColor = 0;
    std::uint32_t m_bottomGradientColor = 0;
};

} // namespace Vivor::scl
