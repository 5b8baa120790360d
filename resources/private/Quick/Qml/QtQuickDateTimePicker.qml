import QtQuick 2.12
import QtQuick.Controls 2.12

// A date-time picker: a button labelled with the value whose click opens a
// modal popup of wheels. sclControl fills the wheels, sizes and places the
// popup and turns the wheels to the value as it opens; as it closes the
// wheels' rows become the value. The month and year wheels move the date at
// once while the popup is open, and the day wheel follows the month's length.
Button {
    id: control

    // The value; only sclControl reads and writes it.
    property var date: new Date()
    property string toolTip: ""

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }

    contentItem: Label {
        font: control.font
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && mouseArea.containsMouse
    ToolTip.delay: Qt.styleHints.mousePressAndHoldInterval * 1.5
    ToolTip.timeout: 5000

    onClicked: popup.open()

    // The height of the tallest entry of the wheels shown: the selection
    // band's.
    function tallestEntry() {
        var wheels = [dayTumbler, monthTumbler, yearTumbler, dateTumbler, hourTumbler, minsTumbler, amPmTumbler]
        var tallest = 0
        for (var i = 0; i < wheels.length; ++i) {
            var entry = wheels[i].currentItem
            if (wheels[i].visible && entry !== null && entry.height > tallest)
                tallest = entry.height
        }
        return tallest
    }

    // Every wheel shown spun to its current row at once: a wheel whose row
    // was set while it was hidden does not move by itself.
    function showCurrentRows() {
        var wheels = [dayTumbler, monthTumbler, yearTumbler, dateTumbler, hourTumbler, minsTumbler, amPmTumbler]
        for (var i = 0; i < wheels.length; ++i) {
            if (wheels[i].count > 0 && wheels[i].currentIndex >= 0)
                wheels[i].positionViewAtIndex(wheels[i].currentIndex, Tumbler.Center)
        }
    }

    // The month or the year turned while the popup is open: the date follows,
    // and the day wheel takes the new month's length, its day lowered to the
    // last one where it was beyond it.
    function correctDay() {
        if (!popup.visible)
            return
        var length = sclControl.daysList().length
        var day = dayTumbler.currentIndex
        sclControl.updateSelectedDate(dayTumbler.currentIndex, monthTumbler.currentIndex,
                                      yearTumbler.currentIndex, dateTumbler.currentIndex)
        var days = sclControl.daysList()
        if (days.length === length)
            return
        dayTumbler.model = days
        if (day > days.length - 1)
            day = days.length - 1
        dayTumbler.positionViewAtIndex(day, Tumbler.Center)
        dayTumbler.currentIndex = day
    }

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

    Component {
        id: wheelEntry

        Label {
            readonly property var wheel: Tumbler.tumbler
            readonly property bool alignedRight: wheel !== null
                                                 && (wheel === dayTumbler || wheel === dateTumbler
                                                     || wheel === hourTumbler || wheel === minsTumbler)

            // A row of the wheel, also for the entries a spin brings in.
            width: wheel !== null ? wheel.availableWidth : implicitWidth
            height: wheel !== null ? wheel.availableHeight / wheel.visibleItemCount : implicitHeight
            text: modelData
            opacity: wheel !== null ? 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2) : 1.0
            horizontalAlignment: alignedRight ? Text.AlignRight : Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font: control.font
            color: "black"
            rightPadding: height / 2
        }
    }

    Popup {
        id: popup
        objectName: "popup"

        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        padding: 0
        width: row.implicitWidth

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0.0; to: 1.0; duration: 100 }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; from: 1.0; to: 0.0; duration: 100 }
        }

        background: Rectangle {
            border.color: "grey"
            gradient: Gradient {
                GradientStop { position: 0.0; color: "white" }
                GradientStop { position: 1.0; color: "lightgrey" }
            }

            Rectangle {
                objectName: "selectionBand"
                border.color: "lightgrey"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: control.tallestEntry()
            }
        }

        onAboutToShow: {
            sclControl.preparePopup(popup)
            control.showCurrentRows()
        }
        onOpened: control.showCurrentRows()
        onAboutToHide: {
            sclControl.updateSelectedDate(dayTumbler.currentIndex, monthTumbler.currentIndex,
                                          yearTumbler.currentIndex, dateTumbler.currentIndex)
            sclControl.updateSelectedTime(hourTumbler.currentIndex, minsTumbler.currentIndex,
                                          amPmTumbler.currentIndex)
        }

        Row {
            id: row
            objectName: "row"
            clip: true

            Tumbler {
                id: dayTumbler
                objectName: "dayTumbler"
                model: sclControl.daysList()
                visible: sclControl.isDayVisible()
                delegate: wheelEntry
            }
            Tumbler {
                id: monthTumbler
                objectName: "monthTumbler"
                model: sclControl.monthsList()
                visible: sclControl.isMonthVisible()
                delegate: wheelEntry
                onCurrentIndexChanged: control.correctDay()
            }
            Tumbler {
                id: yearTumbler
                objectName: "yearTumbler"
                model: sclControl.yearsList()
                visible: sclControl.isYearVisible()
                delegate: wheelEntry
                onCurrentIndexChanged: control.correctDay()
            }
            Tumbler {
                id: dateTumbler
                objectName: "dateTumbler"
                model: sclControl.datesList()
                visible: sclControl.isDateVisible()
                delegate: wheelEntry
            }
            Tumbler {
                id: hourTumbler
                objectName: "hourTumbler"
                model: sclControl.hoursList()
                visible: sclControl.isHourVisible()
                delegate: wheelEntry
            }
            Tumbler {
                id: minsTumbler
                objectName: "minsTumbler"
                model: sclControl.minsList()
                visible: sclControl.isMinsVisible()
                delegate: wheelEntry
            }
            Tumbler {
                id: amPmTumbler
                objectName: "amPmTumbler"
                model: sclControl.amPmList()
                visible: sclControl.isAmPmVisible()
                delegate: wheelEntry
            }
        }
    }
}
