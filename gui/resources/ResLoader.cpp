#include "gui/resources/ResLoader.h"

#include "base/logging/Logger.h"
#include "base/xml/XmlParser.h"

#include <tinyxml.h>

namespace Vivor::gui {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;

namespace {

// Registered for the skin tools; the loader itself reports by exceptions.
qal::base::logging::CLogger s_logger("ResLoader");

} // namespace

CResLoader::CResLoader(const IResDataProvider* dataProvider, const INLSTagProvider* tagProvider)
    : m_dataProvider(dataProvider), m_tagProvider(tagProvider), m_document(std::make_unique<TiXmlDocument>())
{
}

CResLoader::~CResLoader() = default;

void CResLoader::loadXml(const CStringUtf8& text)
{
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    m_document = std::make_unique<TiXmlDocument>();
    qal::base::xml::checkXmlDocument(*document);
    m_document = std::move(document);
}

CXmlElem CResLoader::rootElement() const
{
    return CXmlElem(m_document->RootElement());
}

} // namespace Vivor::gui
