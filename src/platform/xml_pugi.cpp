#include <pugixml.hpp>

#include "platform/xml.h"

namespace platform {
namespace {
// Whether no node lies deeper than the limit under the document, walked without recursion.
bool DepthWithin(const pugi::xml_node& document, std::size_t limit) {
    std::size_t depth = 0;
    pugi::xml_node node = document.first_child();
    if (node) depth = 1;
    while (node) {
        if (depth > limit) return false;
        if (node.first_child()) {
            node = node.first_child();
            ++depth;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
            if (node == document) return true;
        }
        if (node) node = node.next_sibling();
    }
    return true;
}

// Recursive, which the depth check before it keeps shallow.
void Convert(const pugi::xml_node& from, XmlNode& to) {
    std::size_t count = 0;
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) ++count;
    to.children.reserve(count);
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        XmlNode node;
        switch (child.type()) {
            case pugi::node_element: node.kind = XmlNode::Kind::Element; break;
            case pugi::node_pcdata: node.kind = XmlNode::Kind::Text; break;
            case pugi::node_cdata: node.kind = XmlNode::Kind::CData; break;
            case pugi::node_comment: node.kind = XmlNode::Kind::Comment; break;
            case pugi::node_pi: node.kind = XmlNode::Kind::ProcessingInstruction; break;
            default: continue;  // declarations and document types are not content
        }
        node.name = child.name();
        node.value = child.value();
        for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
            node.attributes.emplace_back(a.name(), a.value());
        if (node.kind == XmlNode::Kind::Element) Convert(child, node);
        to.children.push_back(std::move(node));
    }
}
}  // namespace

std::string XmlNode::Text() const {
    std::string out;
    for (const auto& c : children)
        if (c.kind == Kind::Text || c.kind == Kind::CData) out += c.value;
    return out;
}

const XmlNode* XmlNode::Child(std::string_view elementName) const {
    for (const auto& c : children)
        if (c.kind == Kind::Element && c.name == elementName) return &c;
    return nullptr;
}

std::vector<const XmlNode*> XmlNode::Elements() const {
    std::vector<const XmlNode*> out;
    for (const auto& c : children)
        if (c.kind == Kind::Element) out.push_back(&c);
    return out;
}

const XmlNode* XmlParseResult::Root() const {
    for (const auto& c : document.children)
        if (c.kind == XmlNode::Kind::Element) return &c;
    return nullptr;
}

namespace {
// Parses into the document; false, with the result telling why, when it cannot be used.
bool Load(std::string_view text, pugi::xml_document& doc, XmlParseResult& result) {
    // No parse_doctype: a DOCTYPE is skipped whole, and pugixml never loads external entities.
    const unsigned flags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    result.offset = static_cast<long>(parsed.offset);
    if (!parsed) {
        result.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return false;
    }
    // The plain tree is built, searched and destroyed recursively: the file must not choose how deep.
    if (!DepthWithin(doc, kMaxXmlDepth)) {
        result.tooDeep = true;
        result.error = "elements are nested deeper than " + std::to_string(kMaxXmlDepth);
        return false;
    }
    return true;
}

// Recursive, which the depth check before it keeps shallow; one attribute list serves every element.
void Walk(const pugi::xml_node& from, XmlVisitor& visitor, XmlVisitor::Attributes& attributes) {
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_element:
                attributes.clear();
                for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
                    attributes.emplace_back(a.name(), a.value());
                visitor.Open(child.name(), attributes);
                Walk(child, visitor, attributes);
                visitor.Close();
                break;
            case pugi::node_pcdata: visitor.Leaf(XmlNode::Kind::Text, child.value()); break;
            case pugi::node_cdata: visitor.Leaf(XmlNode::Kind::CData, child.value()); break;
            case pugi::node_comment: visitor.Leaf(XmlNode::Kind::Comment, child.value()); break;
            case pugi::node_pi: visitor.Leaf(XmlNode::Kind::ProcessingInstruction, child.value()); break;
            default: break;  // declarations and document types are not content
        }
    }
}
}  // namespace

XmlParseResult ParseXml(std::string_view text) {
    XmlParseResult result;
    pugi::xml_document doc;
    if (!Load(text, doc, result)) return result;
    result.ok = true;
    Convert(doc, result.document);
    return result;
}

XmlParseResult WalkXml(std::string_view text, XmlVisitor& visitor) {
    XmlParseResult result;
    pugi::xml_document doc;
    if (!Load(text, doc, result)) return result;
    result.ok = true;
    XmlVisitor::Attributes attributes;
    Walk(doc, visitor, attributes);
    return result;
}

}  // namespace platform
