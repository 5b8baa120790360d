// The smallest Qt Quick program with a window: one QML rectangle with a line
// of text in a Qt Quick window. The start-up benchmark (bench/startup-bench.py)
// measures the client beside it: time from process start to the first frame
// of the first window, and resident memory after start-up.
//
//   client_bare_quick_window [--quit-after-ms N]
//
// Ends N ms after its first frame (default 10000), or when closed.

#include <QByteArray>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const char* const kContent = "import QtQuick 2.15\n"
                             "Rectangle {\n"
                             "    anchors.fill: parent\n"
                             "    color: \"#f4f4f4\"\n"
                             "    Text { anchors.centerIn: parent; text: \"Kestrav\"; font.pixelSize: 24 }\n"
                             "}\n";

int quitDelay(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--quit-after-ms") {
            bool ok = false;
            const int value = QByteArray(argv[i + 1]).toInt(&ok);
            if (ok && value >= 0)
                return value;
        }
    }
    return 10000;
}

} // namespace

int main(int argc, char** argv)
{
    const int delay = quitDelay(argc, argv);
    QGuiApplication application(argc, argv);

    QQuickWindow window;
    window.setTitle(QStringLiteral("Bare Qt Quick window"));
    window.resize(480, 320);

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kContent, QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());

    bool quitArmed = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &application, [&] {
        if (quitArmed)
            return;
        quitArmed = true;
        QTimer::singleShot(delay, &application, &QGuiApplication::quit);
    });
    window.show();
    const int result = application.exec();
    root.reset();
    return result;
}
