import QtQuick 2.12
import QtQuick.Controls 2.12

// Pages shown one at a time over a background image, changed by swiping or
// with the page indicator. Each page's item lives in a clipping wrapper of
// its own inside the view; skin images for the indicator's dots replace its
// default look on request.
Label {
    id: root

    background: Image {
        fillMode: Image.Stretch
        cache: false
    }

    SwipeView {
        id: view
        objectName: "view"
        anchors.fill: parent
        currentIndex: pageIndicator.currentIndex
    }

    PageIndicator {
        id: pageIndicator
        objectName: "pageIndicator"
        interactive: true
        count: view ? view.count : 0
        currentIndex: view ? view.currentIndex : 0
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Component {
        id: pageWrapper
        Item {
            clip: true
        }
    }

    Component {
        id: indicatorDelegate
        Item {
            objectName: "indicatorItem"
            clip: true
            implicitWidth: Math.max(inactiveImage.width, activeImage.width)
            implicitHeight: Math.max(inactiveImage.height, activeImage.height)

            Image {
                id: inactiveImage
                objectName: "inactiveImage"
                fillMode: Image.Stretch
                cache: false
                opacity: index === pageIndicator.currentIndex ? 0.0 : 0.95
                Behavior on opacity {
                    OpacityAnimator { duration: 150 }
                }
            }

            Image {
                id: activeImage
                objectName: "activeImage"
                fillMode: Image.Stretch
                cache: false
                opacity: index === pageIndicator.currentIndex ? 0.95 : 0.0
                Behavior on opacity {
                    OpacityAnimator { duration: 150 }
                }
            }
        }
    }

    function wrapPage(item) {
        var wrapper = pageWrapper.createObject(view)
        item.parent = wrapper
        return wrapper
    }

    function addSwipeViewItem(item) {
        var wrapper = wrapPage(item)
        view.addItem(wrapper)
        return wrapper
    }

    function insertSwipeViewItem(index, item) {
        var wrapper = wrapPage(item)
        view.insertItem(index, wrapper)
        return wrapper
    }

    function enableCustomPageIndicator() {
        pageIndicator.delegate = indicatorDelegate
    }
}
