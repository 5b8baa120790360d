#include "scl/quick/form/QuickScrollView.h"

#include "scl/quick/QuickEngine.h"

#include <QDebug>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>

namespace Vivor::scl {

QString scrollViewQml(bool horizontalBar, bool verticalBar)
{
    const auto policy = [](bool on) {
        return on ? QStringLiteral("policy: ScrollBar.AlwaysOn; interactive: true")
                  : QStringLiteral("policy: ScrollBar.AlwaysOff");
    };
    return QStringLiteral("import QtQuick 2.12\n"
                          "import QtQuick.Controls 2.12\n"
                          "Flickable {\n"
                          "    objectName: \"scrollView\"\n"
                          "    clip: true\n"
                          "    pressDelay: 0\n"
                          "    ScrollBar.horizontal: ScrollBar { %1 }\n"
                          "    ScrollBar.vertical: ScrollBar { %2 }\n"
                          "}\n")
        .arg(policy(horizontalBar), policy(verticalBar));
}

QQmlComponent* scrollViewComponent(bool horizontalBar, bool verticalBar)
{
    // One per pair of policies: a form that overflows along other axes than
    // the first wrapped form must not get that form's bars.
    static QPointer<QQmlComponent> s_components[2][2];
    QPointer<QQmlComponent>& component = s_components[horizontalBar ? 1 : 0][verticalBar ? 1 : 0];
    if (!component.isNull())
        return component.data();
    auto* made = new QQmlComponent(quickEngine());
    made->setData(scrollViewQml(horizontalBar, verticalBar).toUtf8(), QUrl());
    if (made->status() != QQmlComponent::Ready) {
        qDebug().noquote() << QStringLiteral("CQuickForm::checkForScrollable failed: ") + made->errorString();
        made->deleteLater();
        return nullptr;
    }
    component = made;
    return made;
}

} // namespace Vivor::scl
