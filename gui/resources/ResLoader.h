#pragma once

// The resource loader of a skin: owns the parsed layout document ("res.xml")
// and reads the elements every dialog, panel and control is built from. It
// fills values (positions, scaling rules, fonts, images) and calls the control
// interfaces; it never touches a toolkit object itself, so the same skin
// drives widget and quick controls alike.
//
// Paths are "/"-separated element names from the root element, each step
// optionally followed by one attribute test ("/dlg/img[name=bg]"). Every step
// may be overridden per language: "btn.de" is tried before "btn" while the
// texts are German. A missing element named by a path throws
// EElementNotFound; missing children and attributes leave the output at its
// default and answer false.
//
// The sizes and margins describe the window being loaded: the dialog bases
// set them before a load and clear them afterwards, so loads must not
// interleave. GUI thread only.
//
// The operations are grouped by topic, each group in a file of its own
// (ResLoaderNodes.cpp, ResLoaderGeometry.cpp, ...) and declared below in a
// block with its heading.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "scl/geometry/Position.h"
#include "scl/geometry/Size.h"
#include "scl/fonts/Font.h"
#include "scl/scaling/Scaling.h"

#include "scl/fonts/Font.h"
#include "scl/images/Image.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class TiXmlDocument;

namespace Vivor::scl {
class CControlText;
class CFormBackground;
class CFont;
class CGradient;
class CGraphicsText;
class CImage;
class CImageMatrix;
class CImageWithPoint;
class CScaler;
class CScaling;
class IWindow;
} // namespace Vivor::scl

namespace Vivor::scl {
class CCalendar;
class CGrid;
class CListBox;
class CStatusBar;
class CTouchedListViewCellDesc;
class CTouchedListViewHeaderCellDesc;
class IBanner;
class IButton;
class ICheckBox;
class IComboBox;
class IDateTimePicker;
class IEdit;
class IHyperLink;
class IInfoTip;
class IProgressBar;
class IRichEdit;
class IStatic;
class ISwipeView;
class ITouchedListView;
class ITrackBar;
class IWindow;
struct CTextEdges;
} // namespace Vivor::scl

namespace Vivor::gui {

class CSkinLSBase;
class IActionButton;

// ---- Values of the control loaders ----
// An entry of an image list read from the skin.
struct NamedImage
{
    qal::base::CStringUtf8 id;
    std::shared_ptr<scl::CImage> image;
    qal::base::CStringUtf8 tooltip;
};
using NamedImages = std::vector<NamedImage>;
// Attribute names of a colour set, in the order of the colours.
using ColorNames = std::vector<qal::base::CStringUtf8>;
// Texts of one character and the image each is drawn with.
using CharImages = std::map<qal::base::CStringUtf8, scl::CImage>;
using AttributeMap = std::map<qal::base::CStringUtf8, int>;
// The names up to the first null pointer.
ColorNames colorNameList(std::initializer_list<const char*> names);
// What the item readers of a touch list know of the list: its parent
// window, the list, the list's font and, for a list of a skinned dialog,
// that dialog's texts (null: the default bundle's).
struct CListItemContext
{
    scl::IWindow* parent = nullptr;
    scl::ITouchedListView* listView = nullptr;
    scl::CFont font;
    const CSkinLSBase* skinStrings = nullptr;
};

// The control a form member holds.
template <class T>
T* rawPointer(T* pointer)
{
    return pointer;
}
template <class T>
T* rawPointer(const std::unique_ptr<T>& pointer)
{
    return pointer.get();
}

} // namespace Vivor::gui

namespace Vivor::gui {

class INLSTagProvider;
class IResDataProvider;
class ISkinPanel;

// Insets inside a rectangle: the safe area of a phone's window, the text
// insets of a control.
struct CInsets
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    friend bool operator==(const CInsets& a, const CInsets& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    friend bool operator!=(const CInsets& a, const CInsets& b) { return !(a == b); }
};

// One size variant of a font element: used when the layout is at least
// the minimum size.
struct fontVariant
{
    std::int32_t minWidth = 0;
    std::int32_t minHeight = 0;
    scl::CFont font;
    scl::CScaling scaling;
    scl::CScaling altScaling;
};

class CResLoader
{
public:
    // ---- The loader and its document (ResLoader.cpp) ----

    // Both providers are borrowed; a null tag provider disables the
    // language variants of element names.
    CResLoader(const IResDataProvider* dataProvider, const INLSTagProvider* tagProvider);
    ~CResLoader();
    CResLoader(const CResLoader&) = delete;
    CResLoader& operator=(const CResLoader&) = delete;

    // Parses the UTF-8 text, replacing the document. A parse error throws
    // EXmlException ("<error> at row <r> col <c>"), a text without a root
    // element EXmlNullNode; either leaves an empty document. Elements taken
    // before are invalid afterwards.
    void loadXml(const qal::base::CStringUtf8& text);
    const IResDataProvider* dataProvider() const { return m_dataProvider; }

    // ---- Elements and attributes (ResLoaderNodes.cpp) ----

    // The element at the path, each step tried in its language variant
    // first (one step at a time), then the path as written. The empty path
    // and "/" give the root element. Not found throws EElementNotFound, a
    // malformed path EXmlPathError.
    qal::base::xml::CXmlElem node(const qal::base::CStringUtf8& path) const;
    // Whether node() would find an element; false for the empty path. A
    // malformed path throws EXmlPathError.
    bool hasNode(const qal::base::CStringUtf8& path) const;

    // The attribute's text; empty when the attribute is missing.
    qal::base::CStringUtf8 attribute(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& name) const;
    // The readAttribute family answers false (out untouched) for a missing
    // element as well as for a missing attribute.
    bool readAttribute(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& name,
                       qal::base::CStringUtf8& out) const;
    // The leading decimal integer of the text (0 when it has none).
    bool readIntAttribute(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& name,
                          std::int32_t& out) const;
    // "true" or "false" in any case; other texts answer false, out untouched.
    bool readBoolAttribute(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& name,
                           bool& out) const;
    // "capitalize" of the named child of the element: true only for "true".
    bool readChildCapitalize(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& child) const;
    // False only for "visible" / "tabStop" exactly "false".
    bool isVisible(const qal::base::CStringUtf8& path) const;
    bool isTabStop(const qal::base::CStringUtf8& path) const;

    // Element readers: a null element throws EXmlNullNode.
    bool hasAttribute(const qal::base::xml::CXmlElem& node, const qal::base::CStringUtf8& name) const;
    // With "capitalize" present, the text shows in upper case when it is
    // "true" and not otherwise; without it the text is left as it is.
    void readCapitalize(const qal::base::xml::CXmlElem& node, scl::CControlText& text) const;
    // "left" / "center" / "right" and "top" / "middle" / "bottom" as 0, 1,
    // 2; false (out untouched) for a missing attribute or another text.
    bool readAlign(const qal::base::xml::CXmlElem& node, const qal::base::CStringUtf8& name,
                   std::int32_t& out) const;
    bool readVAlign(const qal::base::xml::CXmlElem& node, const qal::base::CStringUtf8& name,
                    std::int32_t& out) const;

    // ---- Positions, insets and scaling rules (ResLoaderGeometry.cpp) ----

    // x 0, y 0, width 100, height 20, start-aligned, no size given: what
    // every position read starts from.
    static scl::CPosition defaultPosition();

    // The default position with the element's own align, valign, x, y, w,
    // h; non-numeric numbers throw EConversionException.
    scl::CPosition readPosAttributes(const qal::base::xml::CXmlElem& node) const;
    // The position of a pos element: its own attributes, offset by the
    // aligned top-left corners of the same-named children of the enclosing
    // elements up to the first absolute one (abs="true"), then scaled by the
    // "resize" rule in force while the loader scales. False (out untouched)
    // for a null element.
    bool readPos(const qal::base::xml::CXmlElem& posNode, scl::CPosition& out,
                 const qal::base::CStringUtf8& name) const;
    // out = default position; readPos of the element's child of that name;
    // false when the element has no such child.
    bool loadPos(const qal::base::CStringUtf8& path, scl::CPosition& out, const qal::base::CStringUtf8& child) const;

    // The rule element of that name: the node itself when it bears the
    // name, else the first such child of the node or of an ancestor. False
    // (out untouched) when there is none.
    bool readScaling(const qal::base::xml::CXmlElem& node, scl::CScaling& out,
                     const qal::base::CStringUtf8& name) const;
    bool loadScaling(const qal::base::CStringUtf8& path, scl::CScaling& out,
                     const qal::base::CStringUtf8& name) const;
    // The node's "offset" child (l, t, r, b), scaled while the loader scales;
    // all zero without one.
    void readOffsets(const qal::base::xml::CXmlElem& node, CInsets& out) const;

    // ---- Layout sizes, safe area and scale mode (ResLoaderLayout.cpp) ----

    // True with any safe-area margin, else when both sizes are positive and
    // differ.
    bool isScaled() const;
    // The scaler from the design size to the current size less the margins,
    // with the default rule.
    scl::CScaler layoutSize() const;
    void setSizes(const scl::CSize& designSize, const scl::CSize& currentSize);
    void clearSizes();
    const scl::CSize& designSize() const { return m_designSize; }
    const scl::CSize& currentSize() const { return m_currentSize; }
    void setMargins(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
    void clearMargins();
    const CInsets& margins() const { return m_margins; }
    // Shifts a position into the safe area when its parent is the whole
    // window (none, a top-level window, or a panel that ignores the safe
    // area); true when it moved.
    bool applySafeAreaOffset(const scl::IWindow* parent, scl::CPosition& position) const;

    // The aspect class (1 to 9) of the window's screen less the margins;
    // without margins the default class (4 on a phone, else 9).
    void updateScaleMode(const scl::IWindow* window);
    void setScaleMode(std::int32_t mode);
    std::int32_t scaleMode() const { return m_scaleMode; }
    std::int32_t defaultScaleMode() const { return m_defaultScaleMode; }
    // The width-to-height ratio of the scale mode; 4 / 3 outside 1 to 8.
    double aspectRatio() const;
    static double aspectRatioOfScaleMode(std::int32_t mode);

    // ---- Dialog and panel skins (ResLoaderDialogs.cpp) ----

    // Creates the panel inside the parent and applies its skin element
    // (position, design size, scaling rules, anchors, visibility, tab stop).
    // The loader's sizes and margins are as before when it returns, also
    // when an exception leaves it. A null panel stops the program.
    void loadControl(scl::IWindow* parent, std::int32_t id, std::uint32_t style, ISkinPanel* panel);
    // The form's background image over its optional theme layer, with the
    // background's scaling rules.
    void loadFormBackground(const qal::base::CStringUtf8& path, scl::CFormBackground& background,
                            const qal::base::CStringUtf8& attributeName);
    // The image of the element's child of that name and the element's
    // "resize" rule (the default rule without one); false without image.
    bool readBackgroundImage(const qal::base::CStringUtf8& path, scl::CImage& image, scl::CScaling& rule,
                             const qal::base::CStringUtf8& attributeName) const;

    // ---- Fonts, colours, gradients, images and resource files ----
    // (ResLoaderFonts.cpp, ResLoaderColors.cpp, ResLoaderImages.cpp,
    // ResLoaderFiles.cpp)
    //
    // Fonts: a font element ("font", "font-hover", ...) of the element or of
    // its nearest ancestor, with face, size, bold, italic, underline,
    // quality, color and shadow attributes, each inherited from the
    // enclosing elements' font elements when missing; children of the same
    // name with "w" and "h" are size variants for larger layouts. Images:
    // "img" (one image, or a strip cut into rows by the control type) and
    // "imgm" with "cols", "rows" and an "img" child, trimmed per cell by
    // "offsets"; files named relative to the "rpath" folders of the
    // enclosing elements.

    // The font of the element: the default font, then the font element of
    // that name on the element or its nearest ancestor, its size variant
    // for the layout and its size scaled while the loader scales. True when
    // a font element was found.
    bool readFont(const qal::base::xml::CXmlElem& node, scl::CFont& font, const qal::base::CStringUtf8& name) const;
    bool loadFont(const qal::base::CStringUtf8& path, scl::CFont& font, const qal::base::CStringUtf8& name) const;
    // The size variants of a font element (one of minimum size 0 x 0 when
    // it has no children of its own name). The element must exist.
    void ParseFontNode(const qal::base::xml::CXmlElem& fontNode, std::vector<fontVariant>& variants) const;
    // The font of one font element, every attribute inherited when missing.
    void ParseSingleFontNode(const qal::base::xml::CXmlElem& fontNode, scl::CFont& font) const;
    // The element's own attribute, else that of the same-named font element
    // (or, for another name than "font", the "font" element) of the nearest
    // enclosing element that has it; a null attribute when none has.
    qal::base::xml::CXmlAttr inheritedFontAttribute(const qal::base::xml::CXmlElem& fontNode,
                                                    const qal::base::CStringUtf8& name) const;

    // One colour per attribute name of the named child, in order; missing
    // ones (or all, without the child) are 0 with zeroDefault, else opaque
    // black.
    void readColors(const qal::base::xml::CXmlElem& node, const qal::base::CStringUtf8& child, bool zeroDefault,
                    std::vector<std::uint32_t>& colors, const std::vector<qal::base::CStringUtf8>& names) const;
    // An image element without "src" whose "w" and "h" are both positive;
    // its "color" too when it has one.
    bool readPlainSize(const qal::base::xml::CXmlElem& node, scl::CSize& size) const;
    bool readColorFill(const qal::base::xml::CXmlElem& node, scl::CSize& size, std::uint32_t& color) const;
    // A linear gradient (the default: top to bottom) replaces the one held;
    // radial and conical ones keep it. The stops go to the gradient held, if
    // any. A null element throws EXmlNullNode.
    bool readGradient(const qal::base::xml::CXmlElem& node, std::unique_ptr<scl::CGradient>& gradient) const;

    // The image of an image element (sourcePath, when not empty, replaces
    // its "src"), rescaled when the layout is scaled and its "resize" rule
    // has "apply-to-scaled".
    bool readImage(const qal::base::xml::CXmlElem& node, scl::CImage& image,
                   const qal::base::CStringUtf8& sourcePath) const;
    // readImage of the named child of the element at the path; false
    // without the child.
    bool loadImage(const qal::base::CStringUtf8& path, scl::CImage& image, const qal::base::CStringUtf8& child,
                   const qal::base::CStringUtf8& sourcePath) const;
    // The "img" child's image placed at the "pos" child's aligned corner.
    bool readImageWithPoint(const qal::base::xml::CXmlElem& node, scl::CImageWithPoint& image) const;
    bool loadImageWithPoint(const qal::base::CStringUtf8& path, scl::CImageWithPoint& image) const;
    // The image cut into cols x rows cells, trimmed by the "offsets" beside
    // the image element and rescaled like readImage. Both counts must be at
    // least 1.
    bool readMatrixCells(const qal::base::xml::CXmlElem& node, scl::CImageMatrix& matrix, std::int32_t cols,
                         std::int32_t rows, const qal::base::CStringUtf8& sourcePath) const;
    // An "imgm" element: its "cols", "rows" and "img" child.
    bool readImageMatrix(const qal::base::xml::CXmlElem& node, scl::CImageMatrix& matrix,
                         const qal::base::CStringUtf8& sourcePath) const;
    bool loadImageMatrix(const qal::base::CStringUtf8& path, scl::CImageMatrix& matrix,
                         const qal::base::CStringUtf8& child, const qal::base::CStringUtf8& sourcePath) const;
    // The design size of an image element without loading it: a plain
    // size, the size of sourcePath's file, "w" and "h", its "pos" child's
    // size, else the size of its file. False for a null element.
    bool readImageSize(const qal::base::xml::CXmlElem& node, scl::CSize& size,
                       const qal::base::CStringUtf8& sourcePath) const;
    // The image of "/icon"'s "img" child; an empty image without one.
    void loadFormIcon(scl::CImage& image) const;
    // Position, font, capitalization and text of a graphics text from the
    // element at the path; true when it has a "pos" child and a font was
    // found for it.
    bool loadGraphicsText(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& text,
                          scl::CGraphicsText& graphicsText) const;
    // Moves an end- or centre-aligned anchor whose size was given to the
    // start of its box.
    static void anchorByAlignment(scl::CPosition& position);

    // The folder prefix of the "rpath" children of the element and its
    // ancestors ("src-override" before "src" with useOverrides), up to the
    // first absolute one.
    qal::base::CStringUtf8 resourceFolder(const qal::base::xml::CXmlElem& node, bool useOverrides) const;
    qal::base::CStringUtf8 resourceFolderOf(const qal::base::CStringUtf8& path) const;
    qal::base::CStringUtf8 resourceFullPath(const qal::base::xml::CXmlElem& node, bool useOverrides) const;
    // The skin path of a file named by an element inside the parent: an
    // absolute name as it is; else in the parent's folder with overrides
    // when that file exists, else in the one without.
    qal::base::CStringUtf8 resolvedSource(const qal::base::xml::CXmlElem& parent,
                                          const qal::base::CStringUtf8& source) const;
    // The theme folder name and the background folder of this loader's
    // skins manager; false for a loader of another manager.
    bool backgroundThemeFolder(qal::base::CStringUtf8& themeFolder, qal::base::CStringUtf8& backgroundFolder) const;
    // The text of the file named by the element's "text", in the language
    // of the texts when the skin has that variant.
    qal::base::CStringUtf8 loadTextResource(const qal::base::CStringUtf8& path) const;
    // The whole skin file into a new buffer replacing the caller's; its
    // size. A missing, empty or unreadable file throws EOSError.
    std::int32_t loadResToBuffer(std::unique_ptr<char[]>& buffer, const qal::base::CStringUtf8& name) const;

    // ---- Image sources and card images (ResLoaderImageSources.cpp) ----
    //
    // An image element becomes pixels here: a colour fill ("w", "h" and
    // "color" without "src"), or the file its "src" names. While the layout
    // is scaled and a "resize" rule applies, the prepared variant of the
    // file closest to the scaled size is chosen: the aspect class's
    // ("bg.16x9.png"), numbered sizes ("bg.1.png" ...) and densities
    // ("bg@2x.png"), judged by the image itself or by the rule's
    // "scaling-template" image (a "minicard.png" template stands for the
    // small card back of the current card-back skin). A "pos" child then
    // crops the image, "w" and "h" give its size.

    // scaled tells whether a variant was chosen or the fill resized for the
    // scaled layout; size receives the image's design size. A non-empty
    // sourceOverride replaces "src" and turns off the colour fill, "pos",
    // "w" and "h". Columns and rows (at least 1) are how the image will be
    // cut: sizes are compared per cell.
    bool loadElementImage(const qal::base::xml::CXmlElem& element, scl::CImage& image, bool& scaled,
                          scl::CSize& size, const qal::base::CStringUtf8& sourceOverride, std::int32_t columns,
                          std::int32_t rows) const;
    bool loadColorFillImage(const qal::base::xml::CXmlElem& element, scl::CImage& image) const;
    qal::base::CStringUtf8 fullPath(const qal::base::CStringUtf8& relative) const;
    // The variant suffix of the loader's scale mode.
    const char* aspectSuffix() const;
    // The folder of the card images: "../../../cards" when the skin has it,
    // else "/Cards".
    qal::base::CStringUtf8 cardsFolder() const;

    // ---- Control loaders: buttons, check boxes, labels, hyperlinks, edits ----
    // Each reads the control's element at the path, creates the control
    // under the parent with the position, fonts, style and id it read and
    // applies the rest of the element. A missing element throws as node().
    // The ...Ref forms take the form's member that holds the control.
    void loadButton(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                    const qal::base::CStringUtf8& text, scl::IButton* button, const qal::base::CStringUtf8& caption,
                    bool loadImages);
    void loadActionButton(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                          IActionButton* button);
    void loadCheckBox(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                      const qal::base::CStringUtf8& text, scl::ICheckBox* checkBox);
    void loadStatic(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                    const qal::base::CStringUtf8& text, scl::IStatic* label);
    void loadStaticFromNode(scl::IWindow* parent, int id, const qal::base::xml::CXmlElem& element,
                            std::uint32_t style, const qal::base::CStringUtf8& text, scl::IStatic* label);
    void loadInfoTip(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                     const qal::base::CStringUtf8& text, scl::IInfoTip* tip);
    void loadHyperLink(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       const qal::base::CStringUtf8& text, scl::IHyperLink* link);
    void loadEdit(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                  const qal::base::CStringUtf8& text, scl::IEdit* edit);
    // The text of the named child of the element at the path (upper-cased
    // when the child says "capitalize"); false, the text untouched, when
    // the element or the child is missing.
    bool readTextChild(const qal::base::CStringUtf8& path, qal::base::CStringUtf8& text,
                       const qal::base::CStringUtf8& childName) const;

    template <class Member>
    void loadButtonRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       const qal::base::CStringUtf8& text, Member& button, const qal::base::CStringUtf8& caption,
                       bool loadImages)
    {
        loadButton(parent, id, path, style, text, rawPointer(button), caption, loadImages);
    }
    template <class Member>
    void loadActionButtonRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                             Member& button)
    {
        loadActionButton(parent, id, path, style, rawPointer(button));
    }
    template <class Member>
    void loadCheckBoxRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                         const qal::base::CStringUtf8& text, Member& checkBox)
    {
        loadCheckBox(parent, id, path, style, text, rawPointer(checkBox));
    }
    template <class Member>
    void loadStaticRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       const qal::base::CStringUtf8& text, Member& label)
    {
        loadStatic(parent, id, path, style, text, rawPointer(label));
    }
    template <class Member>
    void loadStaticFromNodeRef(scl::IWindow* parent, int id, const qal::base::xml::CXmlElem& element,
                               std::uint32_t style, const qal::base::CStringUtf8& text, Member& label)
    {
        loadStaticFromNode(parent, id, element, style, text, rawPointer(label));
    }
    template <class Member>
    void loadInfoTipRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                        const qal::base::CStringUtf8& text, Member& tip)
    {
        loadInfoTip(parent, id, path, style, text, rawPointer(tip));
    }
    template <class Member>
    void loadHyperLinkRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                          const qal::base::CStringUtf8& text, Member& link)
    {
        loadHyperLink(parent, id, path, style, text, rawPointer(link));
    }
    template <class Member>
    void loadEditRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                     const qal::base::CStringUtf8& text, Member& edit)
    {
        loadEdit(parent, id, path, style, text, rawPointer(edit));
    }

    // ---- Control loaders: sliders, progress bars, combo boxes, pickers, swipe views, banners ----
    void loadTrackBar(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                      scl::ITrackBar* trackBar, bool buttons);
    void loadProgressBar(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                         scl::IProgressBar* progressBar);
    void loadComboBox(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                      scl::IComboBox* comboBox);
    void loadDateTimePicker(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                            scl::IDateTimePicker* picker);
    void loadSwipeView(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       scl::ISwipeView* swipeView);
    void loadBanner(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                    scl::IBanner* banner);

    template <class Member>
    void loadTrackBarRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                         Member& trackBar, bool buttons)
    {
        loadTrackBar(parent, id, path, style, rawPointer(trackBar), buttons);
    }
    template <class Member>
    void loadProgressBarRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                            Member& progressBar)
    {
        loadProgressBar(parent, id, path, style, rawPointer(progressBar));
    }
    template <class Member>
    void loadComboBoxRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                         Member& comboBox)
    {
        loadComboBox(parent, id, path, style, rawPointer(comboBox));
    }
    template <class Member>
    void loadDateTimePickerRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path,
                               std::uint32_t style, Member& picker)
    {
        loadDateTimePicker(parent, id, path, style, rawPointer(picker));
    }
    template <class Member>
    void loadSwipeViewRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                          Member& swipeView)
    {
        loadSwipeView(parent, id, path, style, rawPointer(swipeView));
    }
    template <class Member>
    void loadBannerRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       Member& banner)
    {
        loadBanner(parent, id, path, style, rawPointer(banner));
    }

    // Empties the icon images, size and positions of a button and gives it
    // the default rules.
    void resetButtonIcon(scl::IButton& button) const;

    // ---- Item descriptions of touch-list cells, icon lists and named images ----
    // Fills one item of a cell (or header cell) description from its
    // element; an empty name takes the element's "id", which is required
    // then.
    void readCellItem(const CListItemContext& context, scl::CTouchedListViewCellDesc& desc,
                      const qal::base::xml::CXmlElem& item, const qal::base::CStringUtf8& name) const;
    void readHeaderCellItem(const CListItemContext& context, scl::CTouchedListViewHeaderCellDesc& desc,
                            const qal::base::xml::CXmlElem& item, const qal::base::CStringUtf8& name) const;
    // The list is filled anew; entries whose image does not load are left out.
    void readIconList(const qal::base::xml::CXmlElem& element, NamedImages& list) const;
    void loadIconList(const qal::base::CStringUtf8& path, NamedImages& list) const;
    // One entry per child with "id" and "imgIndex": the matrix cell of that
    // row; an index outside the matrix leaves the entry out.
    void readNamedImages(const qal::base::xml::CXmlElem& element, NamedImages& list) const;
    // readNamedImages of the element at the path; an empty list without it.
    void loadNamedImages(const qal::base::CStringUtf8& path, NamedImages& list) const;

    // ---- List views, headers and grids (ResLoaderListViews.cpp) ----
    // The widget grid: position, cell font and, from "header", the header
    // font and looks; "bkgnd-color"; then, once created, its "col" columns
    // (widths scaled while the loader scales), its background "img", the
    // row colours of "item", the "icons" and the heights and paddings of
    // "settings". Loading a grid again replaces its columns and icons.
    void loadGrid(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                  scl::CGrid* grid);
    // The touch list: its background ("img" or "imgm", over the skin's
    // background theme with "bg-theme"), scaling rules, and the cell and
    // header-cell descriptions of its "cell" and "header-cell" children,
    // found by name and updated in place, before it is created. A cell or
    // header cell without "bg" throws, and the list is not created then.
    void loadTouchedListView(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path,
                             std::uint32_t style, scl::ITouchedListView* listView);

    template <class Member>
    void loadGridRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                     Member& grid)
    {
        loadGrid(parent, id, path, style, rawPointer(grid));
    }
    template <class Member>
    void loadTouchedListViewRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path,
                                std::uint32_t style, Member& listView)
    {
        loadTouchedListView(parent, id, path, style, rawPointer(listView));
    }

    // ---- Widget-only controls: list boxes, calendars, status bars ----
    void loadListBox(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                     scl::CListBox* listBox);
    void loadCalendar(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                      scl::CCalendar* calendar);
    void loadStatusBar(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                       scl::CStatusBar* statusBar);

    // ---- Rich edits, colour sets and skin lists ----
    // The colour names are C texts ended by a null pointer.
    template <class... Names>
    void loadRichEdit(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                      scl::IRichEdit* richEdit, Names... names)
    {
        loadRichEditWithColorNames(parent, id, path, style, richEdit, colorNameList({names...}));
    }
    template <class Member, class... Names>
    void loadRichEditRef(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path, std::uint32_t style,
                         Member& richEdit, Names... names)
    {
        loadRichEdit(parent, id, path, style, rawPointer(richEdit), names...);
    }
    void loadRichEditWithColorNames(scl::IWindow* parent, int id, const qal::base::CStringUtf8& path,
                                    std::uint32_t style, scl::IRichEdit* richEdit, const ColorNames& names);
    // Even colour in the low 32 bits, odd colour in the high ones.
    std::uint64_t readBackgroundColors(const qal::base::xml::CXmlElem& element) const;
    // 0 when there is no element at the path.
    std::uint64_t loadBackgroundColors(const qal::base::CStringUtf8& path) const;
    // The insets of the element's "offset" child; all 0 without the element.
    void loadOffsets(const qal::base::CStringUtf8& path, CInsets& offsets) const;
    void loadColors(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& childName, bool zeroDefault,
                    std::vector<std::uint32_t>& colors, const ColorNames& names) const;
    template <class... Names>
    void loadColorsVariadic(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& childName,
                            bool zeroDefault, std::vector<std::uint32_t>& colors, Names... names) const
    {
        loadColors(path, childName, zeroDefault, colors, colorNameList({names...}));
    }
    template <class... Names>
    void readColorsVariadic(const qal::base::xml::CXmlElem& element, const qal::base::CStringUtf8& childName,
                            bool zeroDefault, std::vector<std::uint32_t>& colors, Names... names) const
    {
        readColors(element, childName, zeroDefault, colors, colorNameList({names...}));
    }
    // The lines of the text file the element names, without empty lines,
    // lines starting with a byte-order mark and lines that are not UTF-8.
    std::vector<qal::base::CStringUtf8> loadTextLines(const qal::base::CStringUtf8& path,
                                                      qal::base::CStringUtf8& mainText) const;
    bool loadCharImages(const qal::base::CStringUtf8& path, CharImages& images) const;
    bool loadAttributeMap(const qal::base::CStringUtf8& path, AttributeMap& map) const;
    bool loadChildIntList(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& childName,
                          const qal::base::CStringUtf8& attributeName, std::vector<int>& list) const;
    bool loadColorFill(const qal::base::CStringUtf8& path, scl::CSize& size, std::uint32_t& color) const;
    bool loadScaledImage(const qal::base::CStringUtf8& path, scl::CImage& image,
                         const qal::base::CStringUtf8& fileName) const;

private:
    qal::base::xml::CXmlElem rootElement() const;
    // The path's element or a null one; attempts that throw are passed over
    // when the plain path is still to come.
    qal::base::xml::CXmlElem findVariant(const qal::base::CStringUtf8& path, bool rethrow) const;

    const IResDataProvider* m_dataProvider;
    const INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;

    std::int32_t m_scaleMode = 0;
    std::int32_t m_defaultScaleMode = 0;
    scl::CSize m_designSize;
    scl::CSize m_currentSize;
    CInsets m_margins;
};

// The text of an element name in a path's step: the part before its "[".
qal::base::CStringUtf8 skinPathStepName(const qal::base::CStringUtf8& step);
// The path's steps without their "/"; a "/" inside an attribute test does not
// end a step. Empty steps are dropped.
std::vector<qal::base::CStringUtf8> splitSkinPath(const qal::base::CStringUtf8& path);

} // namespace Vivor::gui
