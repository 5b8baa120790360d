#pragma once

// The object between a quick control and its QML item. Each control class
// has a wrapper class (QtQuickLabel, QtQuickSlider, ...) that builds the
// control's item from the compiled-in QML module "SCL" 1.0, is published to
// the item's context as "sclControl", receives the item's callbacks through
// invokable methods, and pushes the control's state into the item by Qt
// property names and invoked QML functions. The item reaches nothing else of
// the program.
//
// How a quick control class is made (QtQuickFoo for the control CQuickFoo):
//  1. The QML file resources/private/Quick/Qml/QtQuickFoo.qml: its file name
//     is the wrapper's class name and its type name in module "SCL"; it
//     imports QtQuick 2.12 and QtQuick.Controls 2.12 and calls back only
//     through "sclControl". The build collects it by itself; add its row
//     (file, object names the C++ side looks up) to the module table test
//     tests/scl/quick/QmlModuleTest.cpp.
//  2. The wrapper, a QtQuickControl subclass with Q_OBJECT (its class name
//     picks the QML file):
//        bool QtQuickFoo::createItem(QObject* parent) override
//        {
//            if (!QtQuickControl::createItem(parent) || !createItemFromComponent(parent))
//                return false;
//            ... settings of the class on item() ...
//            return true;
//        }
//        void updateItem() override;        // images and visual state
//        Q_INVOKABLE void onMoved();        // the item's callbacks
//  3. The control, over the interface's template:
//        class CQuickFoo : public CFooImpl<CQuickControl>
//     whose create builds the item, keeping the values of an older one:
//        if (!createQuickItem(std::make_unique<QtQuickFoo>(this), parent, style, dlgCtrlID))
//            return;                      // no window: callers test isWindow()
//     and reaches its wrapper through quickControl<QtQuickFoo>(). Its
//     destructor destroys the window first (if (isWindow()) destroyWindow();):
//     an item going away may still call back through its wrapper, which must
//     find the whole control alive.
//  4. The factory line in registerQuickBackEnd (scl/quick/QuickBackEnd.cpp):
//        IFoo::Factory::setMaker(wsQuick, [](...) -> IFoo* { return new CQuickFoo(...); });
//
// Failures (a QML type that does not register, a file that does not
// compile) go to Qt's debug output and leave the control without an item;
// nothing is thrown. GUI thread only.

#include "base/strings/StringUtf8.h"
#include "scl/images/Image.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

class QQmlComponent;
class QQmlContext;

namespace Vivor::scl {

class CFont;
class IControl;
class QtQuickImageProvider;

class QtQuickControl : public QObject
{
    Q_OBJECT

public:
    explicit QtQuickControl(IControl* owner);
    // Removes the image provider, deletes a live item and the context.
    ~QtQuickControl() override;

    // The base part of building the item: a held item deleted, the engine
    // and the control's image provider in place, the class's QML type
    // registered, a fresh context publishing this wrapper as "sclControl".
    // Subclasses call it first, then createItemFromComponent.
    virtual bool createItem(QObject* parent);
    // Re-applies the owner's images and visual state to the item.
    virtual void updateItem() = 0;

    IControl* owner() const { return m_owner; }
    // None before creation and once the item is gone.
    QQuickItem* item() const { return m_item.data(); }
    QQmlContext* context() const { return m_context; }
    QtQuickImageProvider* imageProvider() const { return m_imageProvider; }
    // Lets go of the item without deleting it: a control that detaches
    // leaves its item where it is, owned by the item it is drawn in, with
    // its context (which no longer reaches this wrapper).
    void forgetItem();

    // "&&" shown as "&"; a text with a line feed wraps (a single trailing
    // one is dropped, and line feeds of a markup text become "<br>"), one
    // without is elided to the item's width with the font, when given.
    static void setItemText(QObject* item, const qal::base::CStringUtf8& text, const CFont* font);
    // Sets the property to the key's value of the object's enumeration;
    // false, and nothing set, when the enumeration or its key is missing.
    static bool setEnumProperty(QObject* object, const char* property, const char* enumName, const char* key);
    // The item held in "background" of the object (of the item without one);
    // none when the item is gone or nothing is held.
    QQuickItem* backgroundItem(QObject* object = nullptr) const;
    // The image scaled to the control's client size, when the control has a
    // design position and its size differs; a plain copy otherwise.
    CImage fittedImage(const CImage& image) const;
    // Shows the image in an image item through the image provider; an image
    // the item shows already (same pixmap cache key) is not stored again.
    void setItemImage(QObject* imageItem, const CImage& image, const QByteArray& key);

    // The class name without its namespace ("QtQuickLabel").
    QString shortClassName() const;
    // The compiled component of the wrapper's class, shared by all its
    // items; none before the first creation or after a failed compilation.
    QQmlComponent* itemComponent() const;

protected:
    // Makes the item of the wrapper's class in the context and parents it
    // under the parent object (an item, or a window's content item). The
    // class's component is compiled on first use; a failure is logged, the
    // component dropped (it compiles again next time) and false returned.
    bool createItemFromComponent(QObject* parent);

private:
    IControl* m_owner;
    QQmlContext* m_context = nullptr;
    QPointer<QQuickItem> m_item;
    QtQuickImageProvider* m_imageProvider = nullptr;
};

} // namespace Vivor::scl
