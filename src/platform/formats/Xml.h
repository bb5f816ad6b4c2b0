#pragma once

#include "platform/formats/FormatError.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarune {

/// An XML element with everything in it. What is absent reads as empty, so lookups can be chained:
/// `for (const Xml& tip : root.child("tinytips").children("tinytip")) use(tip.attribute("text"));`
class Xml {
public:
    static constexpr int MAX_DEPTH = 64;

    /// The root element. Throws `FormatError` when the text is not well-formed or nests too deeply.
    static Xml parse(std::string_view text);
    /// Makes a text safe between tags and inside quotes.
    static std::string escape(std::string_view text);

    bool exists() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    /// The element's own text, without blanks at its ends.
    const std::string& text() const { return text_; }

    bool hasAttribute(std::string_view name) const;
    const std::string& attribute(std::string_view name) const;
    int intAttribute(std::string_view name) const;
    double numberAttribute(std::string_view name) const;

    /// The first child of that name, or an empty element.
    const Xml& child(std::string_view name) const;
    const std::vector<Xml>& children() const { return children_; }
    std::vector<Xml> children(std::string_view name) const;

private:
    struct Reader;

    std::string name_;
    std::string text_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::vector<Xml> children_;
};

} // namespace tessarune
