import QtQml 2.12

QtObject {
}
