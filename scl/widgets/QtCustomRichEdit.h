#pragma once

// The Qt view of a widget rich edit: a text browser that reports text
// changes, link clicks and context-menu requests to its control, passes
// Return and Enter on unless the control takes new lines, copies selections
// as plain text with image names, pastes plain text only, and paints the
// control's bitmap behind the text.

#include <QTextBrowser>

namespace Vivor::scl {

class CWidgetRichEdit;

class QtCustomRichEdit : public QTextBrowser
{
    Q_OBJECT

public:
    QtCustomRichEdit(CWidgetRichEdit* owner, QWidget* parent);
    ~QtCustomRichEdit() override;

    // The owner is going: from now on this is a plain Qt text browser.
    void forgetOwner() { m_owner = nullptr; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    void onTextChanged();
    void onAnchorClicked(const QUrl& url);
    void onCustomContextMenuRequested(const QPoint& pos);

private:
    CWidgetRichEdit* m_owner;
};

} // namespace Vivor::scl
