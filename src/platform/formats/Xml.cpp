#include "platform/formats/Xml.h"

#include "platform/formats/Convert.h"

#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

namespace tessarune {

namespace {

const Xml NO_ELEMENT;
const std::string NO_TEXT;

} // namespace

struct Xml::Reader {
    static Xml read(const pugi::xml_node& source, int depth)
    {
        if (depth > MAX_DEPTH)
            throw FormatError("XML nests too deeply");
        Xml element;
        element.name_ = source.name();
        for (const pugi::xml_attribute& attribute : source.attributes())
            element.attributes_.emplace_back(attribute.name(), attribute.value());
        for (const pugi::xml_node& child : source.children()) {
            if (child.type() == pugi::node_element)
                element.children_.push_back(read(child, depth + 1));
            else
                element.text_ += child.value();
        }
        element.text_ = trim(element.text_);
        return element;
    }
};

Xml Xml::parse(std::string_view text)
{
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw FormatError(fmt::format("malformed XML at byte {}: {}", result.offset, result.description()));
    return Reader::read(document.document_element(), 1);
}

std::string Xml::escape(std::string_view text)
{
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};
    std::string escaped(text);
    for (const auto& [character, entity] : ENTITIES)
        escaped = replaceAll(escaped, character, entity);
    return escaped;
}

bool Xml::hasAttribute(std::string_view name) const
{
    return &attribute(name) != &NO_TEXT;
}

const std::string& Xml::attribute(std::string_view name) const
{
    for (const auto& [key, value] : attributes_) {
        if (key == name)
            return value;
    }
    return NO_TEXT;
}

int Xml::intAttribute(std::string_view name) const
{
    return toInt(attribute(name));
}

double Xml::numberAttribute(std::string_view name) const
{
    return toNumber(attribute(name));
}

const Xml& Xml::child(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &Xml::name_);
    return found == children_.end() ? NO_ELEMENT : *found;
}

std::vector<Xml> Xml::children(std::string_view name) const
{
    std::vector<Xml> named;
    std::ranges::copy_if(children_, std::back_inserter(named),
                         [name](const Xml& element) { return element.name_ == name; });
    return named;
}

} // namespace tessarune
