#pragma once

// The one label widget under the widgets back end's statics, links and info
// tips: it paints the control's skin image, the info-tip panel and the text,
// runs animated images, shows help-hint tool tips and hands clicks and link
// activations to the control. Once the control lets go of it, it behaves as
// a bare label.

#include <QLabel>

namespace Vivor::scl {

class IStatic;

class QtCustomLabel : public QLabel
{
    Q_OBJECT

public:
    QtCustomLabel(IStatic* owner, QWidget* parent);
    ~QtCustomLabel() override;

    IStatic* owner() const { return m_owner; }
    // The control let go of the label: nothing of its own is done any more.
    void forgetOwner();
    bool isToolTipArmed() const { return m_toolTipArmed; }

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void onLinkClicked(const QString& link);

private:
    bool isHelpHint() const;
    void requestToolTip();
    void paintImage(QPainter& painter);
    void paintText(QPainter& painter, const QRect& textRect);

    IStatic* m_owner = nullptr;
    bool m_link = false;
    bool m_toolTipArmed = true;
};

} // namespace Vivor::scl
