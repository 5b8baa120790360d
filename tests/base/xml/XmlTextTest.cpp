#include "base/xml/XmlText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qal::base::CStringUtf8;
using qal::base::xml::hasNoControlChars;
using qal::base::xml::xmlEscaped;

TEST(CXmlTextTest, EscapesMarkupAndLineBreaks)
{
    const struct
    {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a\nb", "a&#10;b"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"\"q\" & 'a' <t>", "&quot;q&quot; &amp; 'a' &lt;t&gt;"},
        {"&amp;", "&amp;amp;"},
        {"ünï\tcode", "ünï\tcode"},
        // Grows well past the starting capacity.
        {"<<<<<<<<<<<<", "&lt;&lt;&lt;&lt;&lt;&lt;"
                         "&lt;&lt;&lt;&lt;&lt;&lt;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStringUtf8(c.escaped), xmlEscaped(CStringUtf8(c.text)));
    }
}

TEST(CXmlTextTest, ControlCharacters)
{
    EXPECT_TRUE(hasNoControlChars(CStringUtf8("")));
    EXPECT_TRUE(hasNoControlChars(CStringUtf8("plain text ünï ~")));
    EXPECT_FALSE(hasNoControlChars(CStringUtf8("tab\there")));
    EXPECT_FALSE(hasNoControlChars(CStringUtf8("line\n")));
    EXPECT_FALSE(hasNoControlChars(CStringUtf8("\r")));
    EXPECT_FALSE(hasNoControlChars(CStringUtf8("bell\x07")));
    EXPECT_TRUE(hasNoControlChars(CStringUtf8("space \x7f")));
}

} // namespace
