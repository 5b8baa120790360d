#pragma once

// An object whose settings are read from and written back to an XML element.

namespace qal::base::xml {
class CXmlElem;
class CXmlWriter;
} // namespace qal::base::xml

namespace qal::base::config {

class IConfigurable
{
public:
    virtual ~IConfigurable() = default;

    // Reads the object's settings from the element; unknown elements or bad
    // values throw.
    virtual void configure(const qal::base::xml::CXmlElem& element) = 0;

    // Restores the built-in defaults.
    virtual void reset() = 0;

    // Writes the object's settings as the content of its element; the caller
    // writes the element itself (start and end).
    virtual void save(qal::base::xml::CXmlWriter& writer) = 0;
};

} // namespace qal::base::config
