/*
 * Answers queries about one element by scanning pugixml's tree in document order, so the first
 * match counts; a null node gives empty or none before pugixml is asked.
 */
#include "platform/xml/XmlElement.h"

#include <pugixml.hpp>

namespace {
pugi::xml_node NodeOf(pugi::xml_node_struct* node) { return pugi::xml_node(node); }
}  // namespace

std::string_view XmlElement::Name() const { return node_ ? NodeOf(node_).name() : std::string_view(); }

XmlElement XmlElement::Child(std::string_view name) const {
  if (!node_) return {};
  // Elements only: pugixml's own child lookup would let an empty name find a text node.
  for (const pugi::xml_node& child : NodeOf(node_).children())
    if (child.type() == pugi::node_element && name == child.name()) return XmlElement(child.internal_object());
  return {};
}

// An attribute that is present but empty gives an empty view, not none.
std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (const pugi::xml_attribute& attribute : NodeOf(node_).attributes())
    if (name == attribute.name()) return std::string_view(attribute.value());
  return std::nullopt;
}
