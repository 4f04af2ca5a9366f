#pragma once
// One element of a loaded XML document, or none (every query on none finds nothing). Valid while its
// document lives.
#include <optional>
#include <string_view>

namespace pugi {
struct xml_node_struct;
}

class XmlElement {
public:
  XmlElement() = default;

  bool Exists() const { return node_ != nullptr; }
  std::string_view Name() const;
  // The first child element of that name (names match exactly, case included).
  XmlElement Child(std::string_view name) const;
  // The attribute's value as written (entities resolved), or none when the element has no such attribute.
  std::optional<std::string_view> Attribute(std::string_view name) const;

private:
  friend class XmlDocument;
  explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

  pugi::xml_node_struct* node_ = nullptr;
};
