#include "scl/widgets/StatusBar.h"

#include "config/common/QtText.h"
#include "scl/widgets/SkinnedText.h"
#include "scl/widgets/StyleSheetColor.h"
#include "scl/widgets/WidgetWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStatusBar>

#include <any>

using qal::base::CStringUtf8;

namespace Vivor::scl {

namespace {

// A palette colour made opaque, as a colour value of the library.
std::uint32_t opaquePaletteColor(QPalette::ColorRole role)
{
    return colorValue(QApplication::palette().color(role)) | 0xFF000000u;
}

QString joinedText(const CStringUtf8& text, const CStringUtf8& secondText)
{
    return toQString(text) + QLatin1Char(' ') + toQString(secondText);
}

} // namespace

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar()
{
    removePanels();
    m_images.clear();
}

QStatusBar* CStatusBar::statusBar() const
{
    return isWindow() ? qobject_cast<QStatusBar*>(qObject()) : nullptr;
}

void CStatusBar::create(IWindow* parent, const CPosition& position, const CFont& font, std::uint32_t style,
                        int ctrlId)
{
    SavedParams saved = destroyAndSaveParams(style);
    auto* bar = new QStatusBar(widgetOf(parent));
    postCreateControlAndRestoreParams(bar, ctrlId, saved);
    if (!isWindow())
        return;
    bar->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    setFont(font);
    setPosition(position);
}

SavedParams CStatusBar::destroyAndSaveParams(std::uint32_t newStyle)
{
    const QStatusBar* bar = statusBar();
    const bool sizeGrip = bar != nullptr ? bar->isSizeGripEnabled() : true;
    SavedParams saved = CWidgetControl::destroyAndSaveParams(newStyle);
    if (!saved.empty())
        saved.emplace_front(sizeGrip);
    return saved;
}

void CStatusBar::postCreateControlAndRestoreParams(QObject* object, int dlgCtrlID, SavedParams& savedParams)
{
    bool sizeGrip = true;
    if (!savedParams.empty())
        sizeGrip = std::any_cast<bool>(extractFrontSavedParam(savedParams));
    CWidgetControl::postCreateControlAndRestoreParams(object, dlgCtrlID, savedParams);
    if (QStatusBar* bar = statusBar(); bar != nullptr && bar->isSizeGripEnabled() != sizeGrip)
        bar->setSizeGripEnabled(sizeGrip);
}

void CStatusBar::setFont(const CFont& font)
{
    CWidgetControl::setFont(font);
    for (const auto& panel : m_panels)
        if (!panel->textLabel.isNull())
            panel->textLabel->setFont(*CWidgetControl::font().qFont());
    rebuild();
}

CStatusBar::CPanel* CStatusBar::findPanel(const CStringUtf8& name) const
{
    const auto it = m_panelsByName.find(name);
    return it != m_panelsByName.end() ? it->second : nullptr;
}

void CStatusBar::removePanels()
{
    for (const auto& panel : m_panels) {
        delete panel->iconLabel.data();
        delete panel->textLabel.data();
    }
    m_panelsByName.clear();
    m_panels.clear();
}

void CStatusBar::setPanels(const std::vector<CStringUtf8>& names)
{
    if (names.empty())
        return;
    removePanels();
    for (const CStringUtf8& name : names) {
        auto panel = std::make_unique<CPanel>();
        panel->index = m_panels.size();
        panel->name = name;
        m_panelsByName[name] = panel.get();
        m_panels.push_back(std::move(panel));
    }
    rebuild();
}

std::vector<CStringUtf8> CStatusBar::panelNames() const
{
    std::vector<CStringUtf8> names;
    for (const auto& panel : m_panels)
        names.push_back(panel->name);
    return names;
}

std::vector<CStringUtf8> CStatusBar::panelTexts() const
{
    std::vector<CStringUtf8> texts;
    for (const auto& panel : m_panels)
        texts.push_back(panel->text);
    return texts;
}

void CStatusBar::setImage(const CStringUtf8& name, const CImage& image)
{
    m_images[name] = image;
}

void CStatusBar::setPanelImage(const CStringUtf8& panelName, const CStringUtf8& image)
{
    CPanel* panel = findPanel(panelName);
    if (panel == nullptr || m_images.find(image) == m_images.end())
        return;
    panel->imageName = image;
    refreshPanel(*panel);
}

void CStatusBar::setPanelText(const CStringUtf8& panelName, const CStringUtf8& text)
{
    if (CPanel* panel = findPanel(panelName)) {
        panel->text = text;
        refreshPanel(*panel);
    }
}

void CStatusBar::setPanelSecondText(const CStringUtf8& panelName, const CStringUtf8& text)
{
    if (CPanel* panel = findPanel(panelName)) {
        panel->secondText = text;
        refreshPanel(*panel);
    }
}

void CStatusBar::setPanelVisible(const CStringUtf8& panelName, bool visible)
{
    CPanel* panel = findPanel(panelName);
    if (panel == nullptr || panel->visible == visible)
        return;
    panel->visible = visible;
    rebuild();
}

void CStatusBar::setSizeGripEnabled(bool enabled)
{
    if (QStatusBar* bar = statusBar())
        bar->setSizeGripEnabled(enabled);
}

void CStatusBar::setTopGradientColor(std::uint32_t color)
{
    m_topGradientColor = color;
    if (isWindow())
        applyTextStyle();
}

void CStatusBar::setBottomGradientColor(std::uint32_t color)
{
    m_bottomGradientColor = color;
    if (isWindow())
        applyTextStyle();
}

QPixmap CStatusBar::panelPixmap(const CPanel& panel)
{
    if (panel.imageName.empty())
        return QPixmap();
    // A name the table does not hold yet gets an empty entry.
    const CImage& image = m_images[panel.imageName];
    return image.isNull() ? QPixmap() : image.pixmap();
}

void CStatusBar::rebuild()
{
    QStatusBar* bar = statusBar();
    if (bar == nullptr)
        return;
    const QString colorText = QStringLiteral("color: %1;").arg(colorStyleText(CWidgetControl::font().color()));
    const QString separator =
        QStringLiteral(" border-right: 1px solid %1;").arg(colorStyleText(opaquePaletteColor(QPalette::Dark)));
    // Labels go in at the place of their panel: a panel shown again sits
    // where it was.
    int position = 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        CPanel& panel = *m_panels[i];
        if (!panel.visible) {
            delete panel.iconLabel.data();
            delete panel.textLabel.data();
            continue;
        }
        if (panel.iconLabel.isNull() || panel.textLabel.isNull()) {
            delete panel.iconLabel.data();
            delete panel.textLabel.data();
            panel.iconLabel = new QLabel(bar);
            panel.textLabel = new QLabel(bar);
            panel.textLabel->setFont(*CWidgetControl::font().qFont());
            bar->insertWidget(position, panel.iconLabel, 0);
            bar->insertWidget(position + 1, panel.textLabel, 1);
        }
        position += 2;

        bool laterVisible = false;
        for (std::size_t j = i + 1; j < m_panels.size() && !laterVisible; ++j)
            laterVisible = m_panels[j]->visible;
        panel.iconLabel->setStyleSheet(colorText + QStringLiteral(" background-color: transparent;"));
        panel.textLabel->setStyleSheet(laterVisible ? colorText + separator : colorText);
        const QPixmap pixmap = panelPixmap(panel);
        if (!pixmap.isNull())
            panel.iconLabel->setPixmap(pixmap);
        panel.textLabel->setText(joinedText(panel.text, panel.secondText));
    }
}

void CStatusBar::refreshPanel(CPanel& panel)
{
    if (!panel.textLabel.isNull())
        panel.textLabel->setText(joinedText(panel.text, panel.secondText));
    if (!panel.iconLabel.isNull())
        panel.iconLabel->setPixmap(panel.imageName.empty() ? QPixmap() : panelPixmap(panel));
}

QLabel* CStatusBar::iconLabel(const CStringUtf8& panelName) const
{
    const CPanel* panel = findPanel(panelName);
    return panel != nullptr ? panel->iconLabel.data() : nullptr;
}

QLabel* CStatusBar::textLabel(const CStringUtf8& panelName) const
{
    const CPanel* panel = findPanel(panelName);
    return panel != nullptr ? panel->textLabel.data() : nullptr;
}

QString CStatusBar::textColorStyleSheet() const
{
    QString text = CWidgetControl::textColorStyleSheet();
    if (m_topGradientColor != 0 || m_bottomGradientColor != 0)
        text += QStringLiteral(" background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2);")
                    .arg(colorStyleText(m_topGradientColor), colorStyleText(m_bottomGradientColor));
    else
        text += QStringLiteral(" background-color: %1;").arg(colorStyleText(opaquePaletteColor(QPalette::Button)));
    text += QStringLiteral(" } QStatusBar::item { border: none; }");
    return text;
}

} // namespace Vivor::scl
