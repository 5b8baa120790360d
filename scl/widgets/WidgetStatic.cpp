#include "scl/widgets/WidgetStatic.h"

#include "config/common/QtText.h"
#include "scl/widgets/QtCustomLabel.h"

#include <QFontMetrics>
#include <QMovie>
#include <QSignalBlocker>

namespace Vivor::scl {

CWidgetStatic::CWidgetStatic(CImageFont* imageFont) : CStaticImpl(imageFont) {}

CWidgetStatic::~CWidgetStatic() = default;

void CWidgetStatic::create(IWindow* parent, const CPosition& position, const qal::base::CStringUtf8& text,
                           const CFont& font, std::uint32_t style, int dlgCtrlID)
{
    SavedParams saved = destroyAndSaveParams(style);
    createLabel(parent, dlgCtrlID, saved);
    if (isWindow())
        setContent(parent, position, text, font);
}

void CWidgetStatic::createLabel(IWindow* parent, int dlgCtrlID, SavedParams& saved)
{
    auto* created = new QtCustomLabel(this, widgetOf(parent));
    m_ownerLink.link(created);
    postCreateControlAndRestoreParams(created, dlgCtrlID, saved);
}

QtCustomLabel* CWidgetStatic::label() const
{
    return qobject_cast<QtCustomLabel*>(widget());
}

bool CWidgetStatic::isRichText() const
{
    const QtCustomLabel* shown = label();
    if (shown != nullptr && shown->textFormat() == Qt::RichText)
        return true;
    return IStatic::isRichText();
}

void CWidgetStatic::setImageIndex(int column, int row)
{
    CStaticImpl::setImageIndex(column, row);
    QtCustomLabel* shown = label();
    if (m_images.isEmpty() || shown == nullptr)
        return;
    const bool inside = column >= 0 && column < m_images.cols() && row >= 0 && row < m_images.rows();
    const CImage* cell = inside ? &m_images.imageAt(column, row) : nullptr;
    if (cell != nullptr && cell->isDeferred()) {
        const QString file = toQString(cell->resolvedFileName());
        QMovie* movie = shown->movie();
        if (movie == nullptr || movie->fileName() != file) {
            movie = new QMovie(file, QByteArray(), shown);
            movie->setBackgroundColor(Qt::transparent);
            if (cell->sizeRef() != cell->naturalSize())
                movie->setScaledSize(QSize(cell->width(), cell->height()));
            shown->setMovie(movie);
        }
        if (movie->state() != QMovie::Running)
            movie->start();
    } else if (QMovie* movie = shown->movie()) {
        movie->stop();
        shown->setMovie(nullptr);
    }
}

bool CWidgetStatic::isWordWrap() const
{
    const QtCustomLabel* shown = label();
    return shown != nullptr && shown->wordWrap();
}

void CWidgetStatic::setWordWrap(bool wordWrap)
{
    if (QtCustomLabel* shown = label())
        shown->setWordWrap(wordWrap);
}

void CWidgetStatic::detach()
{
    m_ownerLink.forget();
    CStaticImpl::detach();
}

QString CWidgetStatic::shownText() const
{
    if (m_imageFont != nullptr)
        return QString();
    QString text = toQString(storedText());
    const QtCustomLabel* shown = label();
    if (shown != nullptr && !isWordWrap() && !isRichText() && !isElideDisabled())
        text = QFontMetrics(*font().qFont()).elidedText(text, Qt::ElideRight, shown->width(), Qt::TextShowMnemonic);
    return text;
}

void CWidgetStatic::applyText(const qal::base::CStringUtf8& text)
{
    QtCustomLabel* shown = label();
    if (shown == nullptr)
        return;
    if (m_imageFont != nullptr) {
        const QSignalBlocker blocker(shown);
        shown->setText(QString());
    } else if (shown->movie() == nullptr) {
        QString value = toQString(text);
        if (!isWordWrap() && !isRichText() && !isElideDisabled())
            value = QFontMetrics(*font().qFont()).elidedText(value, Qt::ElideRight, shown->width(),
                                                             Qt::TextShowMnemonic);
        const QSignalBlocker blocker(shown);
        shown->setText(value);
    }
    invalidate();
}

QString CWidgetStatic::textColorStyleSheet() const
{
    return withTransparentBackground(CStaticImpl::textColorStyleSheet());
}

} // namespace Vivor::scl
