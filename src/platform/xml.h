#pragma once
// XML documents (pugixml underneath), read into a plain tree. Document type declarations are
// skipped and no entity beyond the five predefined ones and character references is expanded,
// so a document can never pull in another file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct XmlNode {
    enum class Kind { Document, Element, Text, CData, Comment, ProcessingInstruction };
    Kind kind = Kind::Document;
    std::string name;   // element or instruction name
    std::string value;  // text, CDATA or comment content
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;

    // The text and CDATA directly inside this node, joined.
    std::string Text() const;
    // The first child element with this name, or nullptr.
    const XmlNode* Child(std::string_view elementName) const;
    // The element children only.
    std::vector<const XmlNode*> Elements() const;
};

struct XmlParseResult {
    bool ok = false;
    std::string error;       // what is wrong, with the byte offset
    long offset = 0;
    bool tooDeep = false;    // well-formed, but nested deeper than kMaxXmlDepth
    XmlNode document;        // the document node; its element children are the roots
    const XmlNode* Root() const;  // the first element, or nullptr
};

// A document nested deeper than this is refused, as deep JSON is.
inline constexpr std::size_t kMaxXmlDepth = 200;

XmlParseResult ParseXml(std::string_view text);

// A document read as ParseXml reads it, handed to the visitor node by node in document order
// instead of being built into a tree. The views point into the parser's copy of the text and
// last only for the call they are passed to.
class XmlVisitor {
public:
    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;
    virtual ~XmlVisitor() = default;
    virtual void Open(std::string_view elementName, const Attributes& attributes) = 0;
    virtual void Close() = 0;
    // Text, CDATA, a comment or a processing instruction (its content).
    virtual void Leaf(XmlNode::Kind kind, std::string_view value) = 0;
};

// The result as ParseXml gives it, with an empty document; the visitor sees nothing of a
// document that is not well-formed or is nested too deep.
XmlParseResult WalkXml(std::string_view text, XmlVisitor& visitor);

}  // namespace platform
