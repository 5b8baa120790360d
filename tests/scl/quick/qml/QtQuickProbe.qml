import QtQuick 2.12
import QtQuick.Controls 2.12

// A label with a background image and an image child, for the tests of the
// quick control base.
Label {
    property string toolTip: ""
    font.family: "Roboto"
    font.pixelSize: 20
    color: "black"

    function callBack(value) {
        return sclControl.onProbeCall(value)
    }

    background: Image {
        objectName: "background"
        fillMode: Image.Stretch
        cache: false
    }

    Image {
        objectName: "image"
        anchors.fill: parent
        fillMode: Image.Stretch
        cache: false
    }
}
