import QtQuick 2.12
import QtQuick.Controls 2.12

// A radio button drawn from the row of its indicator images that its state
// picks, with its text beside it; clicks go to sclControl.
RadioButton {
    id: control
    hoverEnabled: true

    property string toolTip: ""

    indicator: Image {
        x: 0
        y: (control.height - height) / 2
        fillMode: Image.Stretch
        cache: false
    }

    contentItem: Label {
        font: control.font
        verticalAlignment: Text.AlignVCenter
    }

    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && control.hovered
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
    ToolTip.timeout: 5000

    onClicked: sclControl.onClicked()
    onCanceled: sclControl.onCanceled()

    // The arrow keys do not move the check between buttons.
    Keys.onPressed: {
        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
            event.accepted = true
    }

    // The group keeps the buttons of one set exclusive.
    function addToButtonGroup(group) {
        group.addButton(control)
    }
}
