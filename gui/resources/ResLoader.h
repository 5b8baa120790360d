#pragma once

// The resource loader of a skin: owns the parsed layout document ("res.xml")
// and finds its elements by "/"-separated paths, trying each step's language
// variant ("btn-ok.ru") before the plain name. It reads the few descriptions
// that the skin's pictures need: an image or an image grid named by a file of
// the skin, a position, and a font.
//
// The skin's own conventions for those descriptions:
//   image        <name src="img/file.svg" [w="64" h="64"]/>  (w/h: the size to render at)
//   image grid   <name src="img/file.svg" cols="3" rows="5"/>
//   position     <name x="0" y="0" [w="20" h="20"] align="left|center|right" valign="top|middle|bottom"/>
//   font         <font face="Roboto" size="12" [bold="true"] [italic="true"] [color="#RRGGBB"]/>
// GUI thread only.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"

#include "scl/fonts/Font.h"
#include "scl/geometry/Size.h"
#include "scl/images/Image.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class TiXmlDocument;

namespace Vivor::scl {
class CFont;
class CImage;
class CImageMatrix;
class CPosition;
} // namespace Vivor::scl

namespace Vivor::scl {
class CCalendar;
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

class CResLoader
{
public:
    // Both providers are borrowed; the tag provider may be null.
    CResLoader(const IResDataProvider* dataProvider, const INLSTagProvider* tagProvider);
    ~CResLoader();
    CResLoader(const CResLoader&) = delete;
    CResLoader& operator=(const CResLoader&) = delete;

    // Parses the layout file at the path, replacing the document; a parse
    // error throws EXmlException with TinyXML's text and the row and column,
    // a document without a root element EXmlNullNode. A failed parse leaves
    // an empty document.
    void loadDocument(const qal::base::CStringUtf8& path);
    bool hasDocument() const;

    // Whether the document has an element at the path; false for an empty path.
    bool hasNode(const qal::base::CStringUtf8& path) const;
    // The element at the path; EElementNotFound when there is none.
    qal::base::xml::CXmlElem node(const qal::base::CStringUtf8& path) const;

    // When the element at the path has the child, loads the image it names
    // and returns whether that worked; false, the image untouched, without
    // the child. A missing element at the path throws as node().
    bool loadImage(const qal::base::CStringUtf8& path, scl::CImage& image, const qal::base::CStringUtf8& child,
                   const qal::base::CStringUtf8& extra) const;
    bool loadImageMatrix(const qal::base::CStringUtf8& path, scl::CImageMatrix& matrix,
                         const qal::base::CStringUtf8& child, const qal::base::CStringUtf8& extra) const;
    // Resets the position, then reads the child's position when there is one.
    bool loadPos(const qal::base::CStringUtf8& path, scl::CPosition& position,
                 const qal::base::CStringUtf8& child) const;
    // Reads the element's own position attributes; false for a null element.
    bool loadPosOfElement(const qal::base::xml::CXmlElem& element, scl::CPosition& position,
                          const qal::base::CStringUtf8& name) const;
    // Starts from the default font and reads the child of that name of the
    // element or of its nearest ancestor that has one; true when found.
    bool loadFontOfElement(const qal::base::xml::CXmlElem& element, scl::CFont& font,
                           const qal::base::CStringUtf8& child) const;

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
    qal::base::xml::CXmlElem findNode(const qal::base::CStringUtf8& path) const;
    qal::base::xml::CXmlElem findChild(const qal::base::xml::CXmlElem& parent,
                                       const qal::base::xml::CXmlPathStep& step) const;

    const IResDataProvider* m_dataProvider;
    const INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
};

} // namespace Vivor::gui
