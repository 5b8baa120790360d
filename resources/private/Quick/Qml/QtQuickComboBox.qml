import QtQuick 2.12
import QtQuick.Controls 2.12

// A drop-down list drawn from one row of its state images, without an
// arrow. Its rows come from sclControl's model; the list's colours from
// sclControl too, each keeping the style's own where the skin set none.
// The player's choices, new texts of an editable box and the list opening
// and closing go back to sclControl.
ComboBox {
    id: control

    property string toolTip: ""
    // Raised by the control side whenever the list's colours may have
    // changed, so that the bindings below read them again.
    property int colorsRevision: 0

    // A colour from sclControl, or the fallback when the skin set none.
    function listColor(value, fallback) {
        return value === undefined ? fallback : value
    }

    model: sclControl.dataModel()
    wheelEnabled: true

    background: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }

    indicator: Item {}

    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && mouseArea.containsMouse
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
    ToolTip.timeout: 5000

    popup.topMargin: 30
    popup.bottomMargin: 30
    // The style's list draws a frame of its own over the list's edge, which
    // would hide the border below; the rows sit inside the border instead.
    popup.padding: 1
    popup.contentItem: ListView {
        clip: true
        implicitHeight: contentHeight
        model: control.delegateModel
        currentIndex: control.highlightedIndex
        highlightMoveDuration: 0

        ScrollIndicator.vertical: ScrollIndicator {}
    }
    popup.background: Rectangle {
        color: { control.colorsRevision; return control.listColor(sclControl.popupListBgColor(), control.palette.window) }
        border.color: { control.colorsRevision; return control.listColor(sclControl.popupListBorderColor(), control.palette.mid) }
    }
    popup.enter: Transition {
        NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
    }
    popup.exit: Transition {
        NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
    }

    delegate: ItemDelegate {
        width: control.width
        text: control.textRole
              ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
              : modelData
        // The box's family and size (in pixels or in points, whichever it
        // has), bolder on the current row.
        font: control.font.pixelSize > 0
              ? Qt.font({ family: control.font.family, pixelSize: control.font.pixelSize,
                          weight: control.currentIndex === index ? Font.DemiBold : Font.Normal })
              : Qt.font({ family: control.font.family, pointSize: control.font.pointSize,
                          weight: control.currentIndex === index ? Font.DemiBold : Font.Normal })
        highlighted: control.highlightedIndex === index || hovered
        hoverEnabled: control.hoverEnabled

        palette.text: { control.colorsRevision; return control.listColor(sclControl.popupListTextColor(), control.palette.text) }
        palette.highlightedText: { control.colorsRevision; return control.listColor(sclControl.popupListSelectionTextColor(), control.palette.highlightedText) }
        palette.highlight: { control.colorsRevision; return control.listColor(sclControl.popupListSelectionColor(), control.palette.highlight) }
        palette.light: { control.colorsRevision; return control.listColor(sclControl.popupListSelectionColor(), control.palette.light) }
        palette.mid: { control.colorsRevision; return control.listColor(sclControl.popupListPressedColor(), control.palette.mid) }
        palette.midlight: { control.colorsRevision; return control.listColor(sclControl.popupListPressedColor(), control.palette.midlight) }
    }

    onActivated: sclControl.onSelChanged(index)
    onAccepted: {
        if (find(editText) === -1)
            sclControl.onAccepted(editText)
    }

    Connections {
        target: control.popup
        function onAboutToShow() { sclControl.onPopupWillShow() }
        function onOpened() { sclControl.onPopupDidShow() }
        function onClosed() { sclControl.onPopupDidHide() }
    }

    // Only watches the pointer; presses go to the box.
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
