#include "base/config/ConfigRegistry.h"

#include "base/config/Configurable.h"
#include "base/errors/Exception.h"
#include "base/files/File.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"

#include <cstring>
#include <exception>
#include <memory>

namespace qal::base::config {

namespace {

logging::CLogger s_logger("Qal.Config");

using xml::CXmlElem;
using xml::CXmlParser;
using xml::CXmlWriter;

void configureItem(const CConfigItem& item, const CXmlElem& root)
{
    try {
        if (item.required || CXmlParser::path(root, item.path, CXmlParser::exists)) {
            if (s_logger.isEnabled(logging::kLogInfo)) {
                CStringUtf8 text = concatenate("Configuring item '", item.name);
                text.append("' from ");
                text.append(item.path);
                s_logger.write(logging::kLogInfo, text);
            }
            const CXmlElem element = CXmlParser::path(root, item.path, CXmlParser::required);
            item.object->configure(element);
            if (s_logger.isEnabled(logging::kLogInfo)) {
                CStringUtf8 text = concatenate("Configured item '", item.name);
                text.append("'");
                s_logger.write(logging::kLogInfo, text);
            }
        } else if (s_logger.isEnabled(logging::kLogWarn)) {
            CStringUtf8 text = concatenate("Configuring item '", item.name);
            text.append("' from ");
            text.append(item.path);
            text.append(" not found, use defaults");
            s_logger.write(logging::kLogWarn, text);
        }
    } catch (const std::exception& e) {
        if (s_logger.isEnabled(logging::kLogError)) {
            CStringUtf8 text = concatenate("Can't configure item '", item.name);
            text.append("' from ");
            text.append(item.path);
            text.append(" [");
            text.append(e.what());
            text.append("]");
            s_logger.write(logging::kLogError, text);
        }
        throw;
    }
}

// One element of the saved document: either an item's object or a branch
// holding further nodes, never both.
struct CPathNode
{
    explicit CPathNode(const CStringUtf8& nodeName) : name(nodeName) {}

    CPathNode& child(const CStringUtf8& childName)
    {
        for (const auto& node : children) {
            if (node->name == childName)
                return *node;
        }
        children.push_back(std::make_unique<CPathNode>(childName));
        return *children.back();
    }

    CStringUtf8 name;
    IConfigurable* object = nullptr;
    CStringUtf8 itemName;
    std::vector<std::unique_ptr<CPathNode>> children; // in creation order
};

void attachItem(CPathNode& root, const CConfigItem& item)
{
    if (!item.path.startsWith("/"))
        throw EConfigException("Item path should start from '/'");

    CPathNode* node = &root;
    for (const CStringUtf8& step : item.path.split("/")) {
        if (step.empty())
            continue;
        if (std::strchr(step.c_str(), '[') != nullptr)
            throw EConfigException("Advanced paths (with []) not supported by save config");
        node = &node->child(step);
    }
    if (node->object != nullptr)
        throw EConfigException("The duplicvated config paths detected");
    node->object = item.object;
    node->itemName = item.name;
}

void writeNode(const CPathNode& node, CXmlWriter& writer)
{
    if (node.object != nullptr) {
        if (!node.children.empty())
            throw EConfigException("Nested root objects not supported, create separate brach for each object");
        writer.writeEmptyLine();
        if (!node.itemName.empty()) {
            CStringUtf8 comment = concatenate("[ ", node.itemName);
            comment.append(" ]");
            writer.writeComment(comment);
        }
        writer.writeStartElement(node.name);
        node.object->save(writer);
        writer.writeEndElement();
        return;
    }
    writer.writeStartElement(node.name);
    for (const auto& child : node.children)
        writeNode(*child, writer);
    writer.writeEndElement();
}

} // namespace

CConfigRegistry& CConfigRegistry::instance()
{
    static CConfigRegistry registry;
    return registry;
}

void CConfigRegistry::add(const CStringUtf8& name, const CStringUtf8& path, IConfigurable* object,
                          bool reconfigurable, bool required)
{
    m_items.push_back(CConfigItem{name, path, object, reconfigurable, required});
}

void CConfigRegistry::remove(const IConfigurable* object)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->object == object) {
            m_items.erase(it);
            return;
        }
    }
}

void CConfigRegistry::configureAll(const CXmlElem& root)
{
    QAL_LOG_INFO(s_logger, "Configuring started");
    for (const CConfigItem& item : m_items)
        configureItem(item, root);
    QAL_LOG_INFO(s_logger, "Configuring finished");
}

void CConfigRegistry::reconfigure(const CXmlElem& root)
{
    QAL_LOG_INFO(s_logger, "Reconfiguring started");
    for (const CConfigItem& item : m_items) {
        if (item.reconfigurable)
            configureItem(item, root);
    }
    QAL_LOG_INFO(s_logger, "Reconfiguring finished");
}

void CConfigRegistry::save(CXmlWriter& writer) const
{
    CPathNode root("config");
    for (const CConfigItem& item : m_items)
        attachItem(root, item);

    writer.writeHeader();
    writeNode(root, writer);
}

void CConfigRegistry::saveToFile(const CStringUtf8& path) const
{
    CXmlWriter writer;
    writer.setIndentation(true, ' ', 2);
    save(writer);
    const CStringUtf8& text = writer.text();

    CFile file;
    file.open(path, CFile::kWrite | CFile::kCreate | CFile::kTruncate);
    const char* data = text.data();
    std::size_t remaining = text.size();
    while (remaining > 0) {
        const std::size_t written = file.write(data, remaining);
        if (written == 0)
            break;
        data += written;
        remaining -= written;
    }
    file.close();
}

} // namespace qal::base::config
