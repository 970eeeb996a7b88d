#include <pugixml.hpp>

#include "platform/xml.h"

namespace platform {
namespace {
void Convert(const pugi::xml_node& from, XmlNode& to) {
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

XmlParseResult ParseXml(std::string_view text) {
    XmlParseResult result;
    pugi::xml_document doc;
    // No parse_doctype: a DOCTYPE is skipped whole, and pugixml never loads external entities.
    const unsigned flags = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), flags, pugi::encoding_utf8);
    result.offset = static_cast<long>(parsed.offset);
    if (!parsed) {
        result.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return result;
    }
    result.ok = true;
    Convert(doc, result.document);
    return result;
}

}  // namespace platform
