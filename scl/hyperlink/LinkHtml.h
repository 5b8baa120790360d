#pragma once

// The HTML a link label shows: one anchor with the label's colour style, and
// reading the link back out of it.

#include "base/strings/StringUtf8.h"

#include <QString>

namespace Vivor::scl {

struct CLabelLink
{
    // The target of the first anchor; empty when there is none.
    qal::base::CStringUtf8 address;
    // The text of the paragraph that holds it, or the whole HTML when there
    // is no link text.
    qal::base::CStringUtf8 text;
};

// Reads the HTML as a rich-text document: the first anchor, in paragraph
// order, gives the address, and its paragraph the text; the first paragraph
// with a link text ends the search.
CLabelLink readLabelLink(const qal::base::CStringUtf8& html);

// What a link label shows for a text and an address. A text that already
// holds an anchor, given with no address, is shown as it is. Otherwise the
// address (the text when none is given) becomes one anchor around the text
// (the address when the text is empty), escaped, its spaces made
// non-breaking; an address that is no URL is replaced by
// defaultLinkAddress. The style goes into "a { }" before it.
qal::base::CStringUtf8 composeLinkHtml(const QString& style, const qal::base::CStringUtf8& text,
                                       const qal::base::CStringUtf8& address);

// Where a link with an unusable address leads.
extern const char* const defaultLinkAddress;

} // namespace Vivor::scl
