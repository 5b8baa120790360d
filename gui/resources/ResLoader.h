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

#include <memory>

class TiXmlDocument;

namespace Vivor::scl {
class CFont;
class CImage;
class CImageMatrix;
class CPosition;
} // namespace Vivor::scl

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

private:
    qal::base::xml::CXmlElem findNode(const qal::base::CStringUtf8& path) const;
    qal::base::xml::CXmlElem findChild(const qal::base::xml::CXmlElem& parent,
                                       const qal::base::xml::CXmlPathStep& step) const;

    const IResDataProvider* m_dataProvider;
    const INLSTagProvider* m_tagProvider;
    std::unique_ptr<TiXmlDocument> m_document;
};

} // namespace Vivor::gui
