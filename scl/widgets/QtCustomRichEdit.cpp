#include "scl/widgets/QtCustomRichEdit.h"

#include "config/common/QtText.h"
#include "scl/buttons/StateImages.h"
#include "scl/widgets/WidgetRichEdit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include <memory>

namespace Vivor::scl {

QtCustomRichEdit::QtCustomRichEdit(CWidgetRichEdit* owner, QWidget* parent) : QTextBrowser(parent), m_owner(owner)
{
    setAttribute(Qt::WA_InputMethodEnabled);
    connect(this, &QTextEdit::textChanged, this, &QtCustomRichEdit::onTextChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &QtCustomRichEdit::onAnchorClicked);
    connect(this, &QWidget::customContextMenuRequested, this, &QtCustomRichEdit::onCustomContextMenuRequested);
}

QtCustomRichEdit::~QtCustomRichEdit() = default;

void QtCustomRichEdit::onTextChanged()
{
    if (m_owner != nullptr)
        m_owner->onTextChanged();
}

void QtCustomRichEdit::onAnchorClicked(const QUrl& url)
{
    if (m_owner != nullptr)
        m_owner->onLinkClicked(fromQString(url.url()));
}

void QtCustomRichEdit::onCustomContextMenuRequested(const QPoint& pos)
{
    if (m_owner == nullptr)
        return;
    const QPoint global = mapToGlobal(pos);
    m_owner->onContextMenuRequested(CPoint(global.x(), global.y()), CPoint(pos.x(), pos.y()));
}

void QtCustomRichEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_owner != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter) && !m_owner->acceptsReturn()) {
        // The form's default button gets it.
        event->ignore();
        return;
    }
    QTextBrowser::keyPressEvent(event);
    if (m_owner != nullptr && (key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down))
        m_owner->ensureTextVisible();
}

QMimeData* QtCustomRichEdit::createMimeDataFromSelection() const
{
    std::unique_ptr<QMimeData> selected(QTextBrowser::createMimeDataFromSelection());
    if (selected == nullptr || m_owner == nullptr)
        return selected.release();
    // The text edit's own data makes its formats from the selection whenever
    // asked, so plain data takes its place.
    auto* plain = new QMimeData;
    plain->setText(toQString(IRichEdit::plainTextWithImageNames(*m_owner, textCursor())));
    return plain;
}

void QtCustomRichEdit::insertFromMimeData(const QMimeData* source)
{
    if (source == nullptr || !source->formats().contains(QStringLiteral("text/plain")))
        return;
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
}

bool QtCustomRichEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && m_owner != nullptr && !m_owner->m_images.isEmpty()) {
        QPainter painter(this);
        if ((m_owner->controlState() & stDisabled) != 0)
            painter.setOpacity(painter.opacity() * disabledOpacity / 255.0);
        m_owner->m_images.imageAt(0, 0).paint(&painter, CPosition(0, 0, width(), height()));
    }
    return QTextBrowser::event(event);
}

} // namespace Vivor::scl
