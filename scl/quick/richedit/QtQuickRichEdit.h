#pragma once

// The item side of the quick rich edit: builds the Flickable of
// "QtQuickRichEdit.qml" with its rich-text TextArea, hands the player's text
// changes, keys and activated links to the control, gives the control the
// text area, its document and a text cursor of its selection, and puts the
// program's own text of a copied selection on the clipboard (image names
// instead of the images' placeholder characters).

#include "scl/quick/QtQuickControl.h"

#include <QPointer>
#include <QTextCursor>
#include <QVariant>

class QTextDocument;

namespace Vivor::scl {

class CQuickRichEdit;

class QtQuickRichEdit : public QtQuickControl
{
    Q_OBJECT

public:
    explicit QtQuickRichEdit(CQuickRichEdit* owner);
    ~QtQuickRichEdit() override;

    bool createItem(QObject* parent) override;
    // Dimmed while disabled; the background cell fitted to the view.
    void updateItem() override;

    // The child item named "textArea"; the root item when there is none.
    QQuickItem* textArea() const { return m_textArea.data(); }
    QTextDocument* textDocument() const;
    // At the cursor position without a selection, else anchored at the
    // selection start with its position at the selection end; a null cursor
    // without a document.
    QTextCursor textCursor() const;
    void showScrollBar(bool vertical, bool show);
    void updateContentSize();

    // Links are followed only while on (off after creation).
    bool openLinks() const { return m_openLinks; }
    void setOpenLinks(bool open) { m_openLinks = open; }

    // Callbacks of the item; each does nothing once the item is gone, and
    // changes and links only count while the view has the focus.
    Q_INVOKABLE void onTextChanged();
    // True lets the text area handle the key; false swallows it.
    Q_INVOKABLE bool onKeyPressed(QObject* event);
    Q_INVOKABLE void onLinkActivated(const QVariant& link);

protected:
    // Keeps the text area from taking the focus while it is being built.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void checkTextColor();
    void onClipboardDataChanged();

private:
    // The root item and the text area are there and the view has the focus.
    bool isFocusedView() const;

    CQuickRichEdit* m_richEdit;
    bool m_creating = false;
    bool m_openLinks = false;
    QPointer<QQuickItem> m_textArea;
};

} // namespace Vivor::scl
