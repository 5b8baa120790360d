import QtQuick 2.12
import QtQuick.Controls 2.12

// A static label, a link label or an info tip. The control side shows its
// text, its still or animated background image, or (for info tips) a
// coloured balloon, and hears clicks, links and hovering through sclControl.
Label {
    id: label

    property string toolTip: ""
    property bool isHelpHint: false
    property bool capitalize: false

    property Item animatedBackground: AnimatedImage {
        objectName: "animatedImage"
        fillMode: Image.Stretch
        cache: false
        width: label.width
        height: label.height
        visible: false
    }

    property Item coloredBackground: Rectangle {
        objectName: "coloredBackground"
        color: "transparent"
        border.color: "transparent"
        border.width: 1
        width: label.width
        height: label.height
        visible: false
    }

    background: Image {
        objectName: "staticImage"
        fillMode: Image.Stretch
        cache: false
        visible: false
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

    onLinkActivated: sclControl.onLinkClicked(link)

    // The area leaves the cursor shape alone, so the label's own cursor shows.
    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        propagateComposedEvents: true

        onEntered: sclControl.onMouseEnter()
        onExited: sclControl.onMouseLeave()
        onPressed: {
            sclControl.onMousePress()
            // The label under the area takes the press, for its links.
            mouse.accepted = false
            // A help hint shows its tool tip at once, until it is hidden.
            if (label.isHelpHint && label.toolTip !== "") {
                label.ToolTip.delay = 0
                label.ToolTip.show(label.toolTip)
                label.ToolTip.toolTip.timeout = -1
                label.ToolTip.delay = Qt.binding(function() { return Qt.styleHints.mousePressAndHoldInterval * 1.5 })
            }
        }
        onReleased: sclControl.onMouseRelease()
    }
}
