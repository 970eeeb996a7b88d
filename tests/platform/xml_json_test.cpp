/*
 * Feeds short texts to the XML and JSON parsers and checks the tree or the failure that comes
 * back. Failures are results, not exceptions: XML gives ok as false, an error text and a null
 * root, and JSON gives an empty result that has to be tested before it is dereferenced.
 */
#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/xml.h"

using namespace platform;

TEST(Xml, KeepsCommentsAndElementsInDocumentOrder) {
    auto r = ParseXml("<?xml version=\"1.0\"?><resources><a>one</a><!-- note --><b x=\"1\">t&amp;u</b>"
                      "<c><d>nested</d></c></resources>");
    ASSERT_TRUE(r.ok) << r.error;
    const XmlNode* root = r.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "resources");
    // The comment counts as a child here, while Elements() leaves it out and gives 3.
    ASSERT_EQ(root->children.size(), 4u);
    EXPECT_EQ(root->children[1].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(root->children[1].value, " note ");
    EXPECT_EQ(root->children[2].Text(), "t&u");
    EXPECT_EQ(root->children[2].attributes[0], (std::pair<std::string, std::string>{"x", "1"}));
    EXPECT_EQ(root->children[3].Child("d")->Text(), "nested");
    EXPECT_EQ(root->Elements().size(), 3u);
}

TEST(Xml, NeverExpandsDeclaredOrExternalEntities) {
    const char* text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE resources [<!ENTITY secret SYSTEM \"file:///etc/passwd\"><!ENTITY big \"BIG\">]>\n"
        "<resources><a>&secret;</a><b>&big;</b></resources>";
    auto r = ParseXml(text);
    ASSERT_TRUE(r.ok) << r.error;
    const auto elements = r.Root()->Elements();
    ASSERT_EQ(elements.size(), 2u);
    // A Unix password file normally has a "root:" entry, so finding it would mean the external
    // entity had been read in. The document itself still parses, with both elements present.
    EXPECT_EQ(elements[0]->Text().find("root:"), std::string::npos);
    EXPECT_EQ(elements[1]->Text().find("BIG"), std::string::npos);
}

TEST(Xml, ReportsWhereADocumentIsBroken) {
    auto r = ParseXml("<resources><a>open</resources>");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("byte"), std::string::npos);
    EXPECT_EQ(r.Root(), nullptr);
    EXPECT_FALSE(ParseXml("").ok);
}

TEST(Json, ParsingBadTextGivesNothingInsteadOfThrowing) {
    EXPECT_FALSE(ParseJson(""));
    EXPECT_FALSE(ParseJson("{\"success\":"));
    EXPECT_FALSE(ParseJson("<html>"));
    auto doc = ParseJson("{\"success\":1,\"user\":\"a\"}");
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc)["success"], 1);
    EXPECT_EQ(DumpJson(Json{{"b", 1}}), "{\"b\":1}");
}
