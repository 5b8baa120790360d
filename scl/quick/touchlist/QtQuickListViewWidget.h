#pragma once

// The QML touch list inside a widget form: a quick widget whose root is the
// item of a list wrapper serving the widgets back end's list control. The
// control reaches it through the list host interface.

#include "scl/widgets/touchlist/QuickListHost.h"

#include <QQuickWidget>

#include <memory>

namespace Vivor::scl {

class CWidgetTouchedListView;
class QtQuickListView;

class QtQuickListViewWidget : public QQuickWidget, public IQuickListHost
{
    Q_OBJECT

public:
    // Builds the wrapper's item for the list and shows it as the widget's
    // root; without an item the widget shows nothing and its owner deletes
    // it.
    QtQuickListViewWidget(CWidgetTouchedListView* list, QWidget* parent);
    ~QtQuickListViewWidget() override;

    bool hasItem() const;
    QtQuickListView* listWrapper() const { return m_listView.get(); }

    // The maker the widgets back end's list uses once switched to the QML
    // list: null when the item could not be made.
    static QWidget* make(CWidgetTouchedListView* list, QWidget* parent);

    int selectedIndex() const override;
    void setSelectedIndex(int index) override;
    void clearSelection() override;
    void clearSelectionAnimated(int postSelectedIndex) override;
    void clearSelectionDelayed() override;
    void reload() override;
    void scrollToStart() override;
    void showBackground() override;
    void clearBackground() override;
    void repaintVisibleCells() override;
    void setUsePullToRefresh(bool use) override;

private slots:
    void onStatusChanged(QQuickWidget::Status status);

private:
    std::unique_ptr<QtQuickListView> m_listView;
};

} // namespace Vivor::scl
