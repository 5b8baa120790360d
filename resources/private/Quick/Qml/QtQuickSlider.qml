import QtQuick 2.12
import QtQuick.Controls 2.12

// A slider drawn from images: the track with its fill in the background, the
// handle on top. With buttons, a press at either end (as wide as half the
// slider's height) steps down or up at once and then every 100 ms until it
// is released; every other press moves the slider as usual.
Slider {
    id: slider

    property bool hasButtons: false
    property bool isPlusBtnPressed: false
    property alias increaseTimer: stepTimer
    property string toolTip: ""

    live: true
    snapMode: Slider.SnapAlways
    locale: Qt.locale("en")

    background: Image {
        x: 0
        y: 0
        width: slider.width
        height: slider.height
        fillMode: Image.Stretch
        cache: false
    }

    handle: Image {
        x: Math.round(slider.vertical
                      ? slider.leftPadding + (slider.availableWidth - width) / 2
                      : slider.leftPadding + slider.visualPosition * (slider.availableWidth - width))
        y: Math.round(slider.vertical
                      ? slider.topPadding + slider.visualPosition * (slider.availableHeight - height)
                      : slider.topPadding + (slider.availableHeight - height) / 2)
        fillMode: Image.Stretch
        cache: false
    }

    onMoved: sclControl.onMoved()

    Timer {
        id: stepTimer
        objectName: "increaseTimer"
        interval: 100
        repeat: true
        triggeredOnStart: true
        onTriggered: {
            if (slider.isPlusBtnPressed)
                slider.increase()
            else
                slider.decrease()
            sclControl.onMoved()
        }
    }

    MouseArea {
        objectName: "slider-mouse-area"
        anchors.fill: parent

        onPressed: {
            if (slider.hasButtons) {
                stepTimer.stop()
                if (mouse.x <= slider.height / 2) {
                    slider.isPlusBtnPressed = false
                    stepTimer.start()
                    return
                }
                if (mouse.x >= slider.width - slider.height / 2) {
                    slider.isPlusBtnPressed = true
                    stepTimer.start()
                    return
                }
            }
            mouse.accepted = false
        }
        onReleased: {
            if (slider.hasButtons)
                stepTimer.stop()
            mouse.accepted = false
        }
    }
}
