import QtQuick 2.12
import QtQuick.Controls 2.12

// The touch list: lines of cells in a ListView, a header above them and the
// pull-to-refresh indicator. Everything it shows and every decision about
// data belongs to "sclControl", which fills the cells' elements by name.
Image {
    id: root
    fillMode: Image.Stretch
    cache: false

    ListView {
        id: listView
        objectName: "listView"
        anchors.fill: parent
        model: sclControl.model()
        delegate: lineDelegate
        focus: true
        clip: true

        property real sclVelocityFactor: 1.75
        property string toolTip: ""
        property bool usePullToRefresh: false
        property int pullToRefreshBoundOffset: height / 4
        property bool isPullingToRefreshInProgress: false
        property bool shouldRefreshOnDragFinish: false
        property Item pullToRefreshIndicator: null
        property bool isScrollingNow: false
        property real pressedY: 0

        ScrollBar.vertical: ScrollBar { }
        ScrollBar.horizontal: ScrollBar { }

        function createHeader() {
            header = headerComponent
            headerPositioning = ListView.OverlayHeader
            if (headerItem)
                headerItem.z = 0xFFFFFFF0
        }

        function updateHeader() {
            if (headerItem)
                headerItem.refresh()
        }

        function updateScrollBarsInteractivity(interactive) {
            ScrollBar.vertical.interactive = interactive
            ScrollBar.horizontal.interactive = interactive
        }

        function updateScrollBarsPolicy(verticalAlwaysOn, horizontalAlwaysOn) {
            if (ScrollBar.vertical.interactive)
                ScrollBar.vertical.policy = verticalAlwaysOn ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            if (ScrollBar.horizontal.interactive)
                ScrollBar.horizontal.policy = horizontalAlwaysOn ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        onMovementStarted: {
            sclControl.onScrollingStarted()
            isScrollingNow = true
        }
        onMovementEnded: {
            sclControl.onScrollingEnded()
            isScrollingNow = false
        }

        onVerticalOvershootChanged: {
            if (!usePullToRefresh)
                return
            if (!isPullingToRefreshInProgress && dragging && verticalOvershoot < 0) {
                isPullingToRefreshInProgress = true
                if (!pullToRefreshIndicator)
                    pullToRefreshIndicator = pullToRefreshIndicatorComponent.createObject(listView)
            }
            if (!isPullingToRefreshInProgress)
                return
            var pulled = -verticalOvershoot
            shouldRefreshOnDragFinish = pulled > pullToRefreshBoundOffset
            if (!pullToRefreshIndicator)
                return
            pullToRefreshIndicator.y = Math.min(pulled - pullToRefreshIndicator.optimalSize, pullToRefreshBoundOffset)
            pullToRefreshIndicator.indicatorImage().opacity =
                    shouldRefreshOnDragFinish ? 1.0 : 0.5 * pulled / pullToRefreshBoundOffset
            pullToRefreshIndicator.rotation = 360 * pulled / pullToRefreshBoundOffset
        }

        onDraggingChanged: {
            if (dragging || !usePullToRefresh || !isPullingToRefreshInProgress)
                return
            isPullingToRefreshInProgress = false
            var indicator = pullToRefreshIndicator
            if (shouldRefreshOnDragFinish) {
                shouldRefreshOnDragFinish = false
                if (indicator) {
                    indicator.startIndicatorRotation()
                    var fade = null
                    try {
                        fade = Qt.createQmlObject(
                                    'import QtQuick 2.12; import QtQuick.Controls 2.12; '
                                    + 'OpacityAnimator { objectName: "opacityAnimator"; duration: 1000; to: 0; '
                                    + 'onRunningChanged: if (!running) target.destroy() }',
                                    indicator, "pullToRefreshFade")
                    } catch (error) {
                        fade = null
                    }
                    if (fade) {
                        fade.target = indicator
                        fade.from = indicator.opacity
                        fade.start()
                    } else {
                        indicator.destroy()
                    }
                }
                sclControl.generateRefreshEvent()
            } else if (indicator) {
                var slide = null
                try {
                    slide = Qt.createQmlObject(
                                'import QtQuick 2.12; import QtQuick.Controls 2.12; '
                                + 'YAnimator { objectName: "yAnimator"; duration: 250; '
                                + 'onRunningChanged: if (!running) target.destroy() }',
                                indicator, "pullToRefreshSlide")
                } catch (error) {
                    slide = null
                }
                if (slide) {
                    slide.target = indicator
                    slide.from = indicator.y
                    slide.to = -indicator.optimalSize
                    slide.start()
                } else {
                    indicator.destroy()
                }
            }
        }

        // Under the lines, so that a cell's own area takes its presses and
        // moves; this one sees what falls between and below the cells.
        MouseArea {
            objectName: "listview-mouse-area"
            anchors.fill: parent
            z: -1
            propagateComposedEvents: true
            preventStealing: true
            Component.onCompleted: preventStealing = false

            onPressed: {
                listView.pressedY = mouse.y
                listView.isScrollingNow = false
            }
            onClicked: mouse.accepted = false
            onPressAndHold: mouse.accepted = false
            onPositionChanged: {
                mouse.accepted = false
                if (!listView.isScrollingNow && Math.abs(mouse.y - listView.pressedY) >= 10)
                    listView.isScrollingNow = true
            }
        }
    }

    // One line of cells: a row of columns for a vertical list (one cell
    // each), one column of cells for a horizontal list.
    Component {
        id: lineDelegate

        Row {
            id: line
            objectName: "row"
            property int modelIndex: index

            Repeater {
                objectName: "colRepeater"
                model: sclControl.rowSubCellsCount(line.modelIndex)

                Column {
                    id: column
                    objectName: "column"
                    property int colIndex: index

                    Repeater {
                        objectName: "rowRepeater"
                        model: sclControl.colSubCellsCount(line.modelIndex)

                        Item {
                            id: cell
                            objectName: "cell"
                            clip: true
                            property int rowIndex: index
                            readonly property int subCell: Math.max(column.colIndex, rowIndex)

                            function cellItemAt(itemIndex) {
                                if (itemIndex >= 0 && itemIndex < cellItemsRepeater.count)
                                    return cellItemsRepeater.itemAt(itemIndex)
                                return null
                            }

                            // Prepares the cell when the delegate is made, and
                            // again once its item delegates exist.
                            Text {
                                visible: false
                                text: cellItemsRepeater.count >= 0
                                      ? sclControl.prepareCell(cell, line.modelIndex, cell.subCell) : ""
                            }

                            Rectangle {
                                objectName: "bg-fill"
                                anchors.fill: parent
                                color: "transparent"
                            }

                            Image {
                                id: cellBackground
                                objectName: "bg"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Image {
                                id: selectedBackground
                                objectName: "bg-sel"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Repeater {
                                id: cellItemsRepeater
                                objectName: "cellItemsRepeater"
                                model: sclControl.cellDataItemsCount(line.modelIndex, cell.subCell)

                                Item {
                                    clip: true

                                    Image {
                                        objectName: "image"
                                        fillMode: Image.Stretch
                                        cache: false
                                        clip: true
                                    }

                                    Text {
                                        objectName: "text"
                                        clip: true
                                        elide: Text.ElideRight
                                    }
                                }
                            }

                            MouseArea {
                                objectName: "mouse-area"
                                anchors.fill: parent
                                acceptedButtons: Qt.LeftButton
                                scrollGestureEnabled: false

                                onPressed: sclControl.onCellPressed(cell, mouse.x, mouse.y, line.modelIndex, cell.subCell)
                                onClicked: {
                                    if (!listView.isScrollingNow)
                                        sclControl.onCellClicked(cell, mouse.x, mouse.y, line.modelIndex, cell.subCell)
                                }
                                onPressAndHold: {
                                    if (mouse.button === Qt.LeftButton && mouse.buttons === Qt.LeftButton)
                                        mouse.accepted = sclControl.onCellTapAndHold(cell, mouse.x, mouse.y,
                                                                                     line.modelIndex, cell.subCell)
                                    else
                                        mouse.accepted = false
                                }
                                onPositionChanged: {
                                    mouse.accepted = false
                                    sclControl.onScrollingStarted()
                                }
                            }

                            NumberAnimation {
                                objectName: "opacityAnimator"
                                property int sclPostAniSelectedIndex: -1
                                target: selectedBackground
                                property: "opacity"
                                from: 1.0
                                to: 0.0
                                duration: 180
                                easing.type: Easing.OutCubic
                                running: false

                                onStopped: {
                                    selectedBackground.opacity = 1.0
                                    var postSelected = sclPostAniSelectedIndex
                                    sclPostAniSelectedIndex = -1
                                    sclControl.setSelectedIndex(postSelected)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The header: as many columns of one cell as a line has cells for a
    // vertical list, one column of that many cells for a horizontal one.
    Component {
        id: headerComponent

        Row {
            id: headerRow
            objectName: "headerRow"

            function colRepeaterModel() {
                return listView.orientation === ListView.Vertical ? sclControl.headerCellsCount() : 1
            }

            function rowRepeaterModel() {
                return listView.orientation === ListView.Horizontal ? sclControl.headerCellsCount() : 1
            }

            function refresh() {
                var wanted = colRepeaterModel()
                if (headerColRepeater.model !== wanted)
                    headerColRepeater.model = wanted
                for (var i = 0; i < headerColRepeater.count; ++i) {
                    var headerColumn = headerColRepeater.itemAt(i)
                    if (headerColumn)
                        headerColumn.refreshRows()
                }
            }

            Repeater {
                id: headerColRepeater
                objectName: "headerColRepeater"
                model: headerRow.colRepeaterModel()

                Column {
                    id: headerColumn
                    objectName: "headerColumn"
                    property int colIndex: index

                    function refreshRows() {
                        var wanted = headerRow.rowRepeaterModel()
                        if (headerRowRepeater.model !== wanted)
                            headerRowRepeater.model = wanted
                        for (var i = 0; i < headerRowRepeater.count; ++i) {
                            var headerCell = headerRowRepeater.itemAt(i)
                            if (headerCell)
                                headerCell.refreshDataItems()
                        }
                    }

                    Repeater {
                        id: headerRowRepeater
                        objectName: "headerRowRepeater"
                        model: headerRow.rowRepeaterModel()

                        Item {
                            id: headerCell
                            objectName: "headerCell"
                            clip: true
                            property int rowIndex: index
                            readonly property int column: Math.max(headerColumn.colIndex, rowIndex)

                            function cellItemAt(itemIndex) {
                                if (itemIndex >= 0 && itemIndex < headerCellDataItemRepeater.count)
                                    return headerCellDataItemRepeater.itemAt(itemIndex)
                                return null
                            }

                            function refreshDataItems() {
                                var wanted = sclControl.headerCellDataItemsCount(column)
                                if (headerCellDataItemRepeater.model !== wanted)
                                    headerCellDataItemRepeater.model = wanted
                                sclControl.prepareHeaderCell(headerCell, column, headerMouseArea.pressed)
                            }

                            Text {
                                visible: false
                                text: headerCellDataItemRepeater.count >= 0
                                      ? sclControl.prepareHeaderCell(headerCell, headerCell.column,
                                                                     headerMouseArea.pressed) : ""
                            }

                            Rectangle {
                                objectName: "bg-fill"
                                anchors.fill: parent
                                color: "transparent"
                            }

                            Image {
                                objectName: "bg"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Image {
                                objectName: "bg-sel"
                                fillMode: Image.Stretch
                                cache: false
                                clip: true
                            }

                            Repeater {
                                id: headerCellDataItemRepeater
                                objectName: "headerCellDataItemRepeater"
                                model: sclControl.headerCellDataItemsCount(headerCell.column)

                                Item {
                                    clip: true

                                    Image {
                                        objectName: "image"
                                        fillMode: Image.Stretch
                                        cache: false
                                        clip: true
                                    }

                                    Text {
                                        objectName: "text"
                                        clip: true
                                        elide: Text.ElideRight
                                    }
                                }
                            }

                            MouseArea {
                                id: headerMouseArea
                                objectName: "header-mouse-area"
                                anchors.fill: parent

                                onClicked: sclControl.onHeaderCellClicked(headerCell, headerCell.column)
                                onPressed: sclControl.prepareHeaderCell(headerCell, headerCell.column, true)
                                onReleased: sclControl.prepareHeaderCell(headerCell, headerCell.column, false)
                                onCanceled: sclControl.prepareHeaderCell(headerCell, headerCell.column, false)
                            }
                        }
                    }
                }
            }
        }
    }

    // The pull-to-refresh indicator: a white disc with the turning arrow,
    // made when a pull starts and destroyed when its animation ends.
    Component {
        id: pullToRefreshIndicatorComponent

        Item {
            id: indicator
            parent: listView.contentItem.parent
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
            z: 0xFFFFFFFF
            property real optimalSize: parent ? Math.min(parent.width, parent.height) / 8 : 0
            width: optimalSize
            height: optimalSize

            function indicatorImage() {
                return indicatorArrow
            }

            function startIndicatorRotation() {
                var turn = null
                try {
                    turn = Qt.createQmlObject(
                                'import QtQuick 2.12; import QtQuick.Controls 2.12; '
                                + 'RotationAnimator { objectName: "rotationAnimator"; duration: 1000; '
                                + 'loops: Animation.Infinite }',
                                indicator, "pullToRefreshTurn")
                } catch (error) {
                    return
                }
                turn.target = indicatorArrow
                turn.from = indicatorArrow.rotation
                turn.to = indicatorArrow.rotation + 360
                turn.start()
            }

            Rectangle {
                anchors.fill: parent
                color: "white"
                border.color: "black"
                radius: indicator.optimalSize / 2
            }

            Image {
                id: indicatorArrow
                anchors.fill: parent
                anchors.margins: indicator.optimalSize / 10
                fillMode: Image.Stretch
                cache: false
                clip: true
                source: "qrc:/private/images/circle-arrow.svg"
            }
        }
    }
}
