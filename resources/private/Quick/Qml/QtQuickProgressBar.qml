import QtQuick 2.12
import QtQuick.Controls 2.12

// A progress bar drawn from images: the background behind the whole bar, the
// fill as the content item, cut and sized by the control; the value's text,
// hidden until the control shows it, centred over both.
ProgressBar {
    id: bar

    property Label textItem: valueText
    property string toolTip: ""

    indeterminate: false

    background: Image {
        x: 0
        y: 0
        width: bar.width
        height: bar.height
        fillMode: Image.Stretch
        cache: false
    }

    contentItem: Image {
        x: 0
        y: 0
        fillMode: Image.Stretch
        cache: false
    }

    // Above the fill, which the bar stacks over its own children.
    Label {
        id: valueText
        z: 1
        anchors.fill: parent
        font: bar.font
        clip: true
        visible: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
