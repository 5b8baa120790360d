import QtQuick 2.12
import QtQuick.Controls 2.12

// A push button drawn from one row of its state images, with an optional
// indicator image and a text label; presses, clicks and hovering go to
// sclControl.
Button {
    id: control

    property string toolTip: ""
    property bool capitalize: false

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }

    contentItem: Label {
        font: control.font
    }

    indicator: Image {
        fillMode: Image.Stretch
        cache: false
    }

    // Upper case is the font's business, never the text's; a font written
    // later from the control side keeps it.
    function applyCapitalization() {
        var wanted = capitalize ? Font.AllUppercase : Font.MixedCase
        if (font.capitalization !== wanted)
            font.capitalization = wanted
    }
    onCapitalizeChanged: applyCapitalization()
    onFontChanged: applyCapitalization()

    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && mouseArea.containsMouse
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
    ToolTip.timeout: 5000

    onClicked: sclControl.onClicked()
    onPressed: sclControl.onPressed()
    onReleased: sclControl.onReleased()
    onCanceled: sclControl.onCanceled()

    // Only watches the pointer; presses go to the button.
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        propagateComposedEvents: true

        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
    }
}
