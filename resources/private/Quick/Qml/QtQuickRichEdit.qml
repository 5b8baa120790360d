import QtQuick 2.12
import QtQuick.Controls 2.12

Flickable {
    id: control

    clip: true
    pressDelay: 0

    ScrollBar.vertical: ScrollBar {
        id: vScrollBar
        policy: ScrollBar.AsNeeded
    }
    ScrollBar.horizontal: ScrollBar {
        id: hScrollBar
        policy: ScrollBar.AsNeeded
    }

    TextArea.flickable: TextArea {
        id: textArea
        objectName: "textArea"

        property string toolTip: ""

        hoverEnabled: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        clip: true
        focus: true
        renderType: Text.NativeRendering

        background: Image {
            fillMode: Image.Stretch
            cache: false
            anchors.fill: parent
        }

        ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
        ToolTip.timeout: 5000
        ToolTip.text: toolTip
        ToolTip.visible: toolTip !== "" ? hovered : false

        function setFontBold(isBold) {
            font.weight = isBold ? Font.Bold : Font.Normal
        }
        function setFontItalic(isItalic) {
            font.italic = isItalic
        }
        function setFontUnderline(isUnderline) {
            font.underline = isUnderline
        }

        onCursorRectangleChanged: control.ensureVisible(cursorRectangle)
        onTextChanged: sclControl.onTextChanged()
        onLinkActivated: sclControl.onLinkActivated(link)
        Keys.onPressed: {
            if (!sclControl.onKeyPressed(event))
                event.accepted = true
        }
    }

    Rectangle {
        id: overlappingRectangle
        objectName: "overlappingRectangle"

        property int optimalSize: Math.min(parent.width - 10, parent.height - 10,
                                           busyIndicator.optimalSize * 5 / 4)

        parent: control.contentItem.parent
        anchors.centerIn: parent
        anchors.margins: border.width * 2
        width: optimalSize
        height: optimalSize
        color: "#AFFFFFFF"
        border.color: "black"
        radius: 5
        visible: false
        z: 100
    }

    BusyIndicator {
        id: busyIndicator
        objectName: "busyIndicator"

        property int optimalSize: Math.min(parent.width - 10, parent.height - 10, 40)

        parent: control.contentItem.parent
        anchors.centerIn: parent
        width: optimalSize
        height: optimalSize
        running: false
        z: 101
    }

    function ensureVisible(r) {
        if (contentX >= r.x)
            contentX = r.x
        else if (contentX + width <= r.x + r.width)
            contentX = r.x + r.width - width
        if (contentY >= r.y)
            contentY = r.y
        else if (contentY + height <= r.y + r.height)
            contentY = r.y + r.height - height
    }

    function showScrollBar(isVertical, show) {
        var bar = isVertical ? vScrollBar : hScrollBar
        bar.policy = show ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    function updateContentSize() {
        textArea.width = Math.max(textArea.contentWidth + textArea.leftPadding + textArea.rightPadding, control.width)
        textArea.height = Math.max(textArea.contentHeight + textArea.topPadding + textArea.bottomPadding,
                                   control.height)
        control.contentWidth = textArea.width
        control.contentHeight = textArea.height
    }

    function toggleBusyStatus(toggle) {
        busyIndicator.running = toggle
        overlappingRectangle.visible = toggle
    }
}
