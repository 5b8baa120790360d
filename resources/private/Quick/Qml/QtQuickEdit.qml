import QtQuick 2.12
import QtQuick.Controls 2.12

TextField {
    id: textField

    property string toolTip: ""

    hoverEnabled: true

    background: Image {
        fillMode: Image.Stretch
        cache: false
        anchors.fill: parent
    }

    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
    ToolTip.timeout: 5000
    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" ? hovered : false

    onTextEdited: sclControl.onTextChanged()
    onActiveFocusChanged: sclControl.onFocusChanged(textField.activeFocus)
    Keys.onPressed: {
        if (sclControl.onKeyPressed(event))
            event.accepted = true
    }
}
