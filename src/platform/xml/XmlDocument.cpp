#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

// Finds the first element that names one attribute twice. A walker, as pugixml's own traversal does
// not recurse, so a deeply nested text cannot exhaust the stack; the names seen are kept in a set, so
// an element with many attributes costs no more than reading them.
class RepeatedAttributeFinder : public pugi::xml_tree_walker {
public:
  bool for_each(pugi::xml_node& node) override {
    names_.clear();
    for (pugi::xml_attribute attribute : node.attributes())
      if (!names_.insert(attribute.name()).second) {
        problem = "element " + std::string(node.name()) + " has the attribute " + attribute.name() + " twice";
        return false;
      }
    return true;
  }

  std::string problem;

private:
  std::unordered_set<std::string_view> names_;
};

// What pugixml lets through but no XML document may have: no root element or several, and an
// attribute given twice on one element.
std::string WellFormednessProblem(pugi::xml_document& document) {
  int roots = 0;
  for (const pugi::xml_node& node : document.children())
    if (node.type() == pugi::node_element) ++roots;
  if (roots == 0) return "the text has no root element";
  if (roots > 1) return "the text has " + std::to_string(roots) + " root elements, a document has one";
  RepeatedAttributeFinder finder;
  document.traverse(finder);
  return finder.problem;
}

}  // namespace

XmlDocument::XmlDocument(std::unique_ptr<pugi::xml_document> document) : document_(std::move(document)) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

XmlDocument::LoadResult XmlDocument::Load(std::string_view text) {
  auto document = std::make_unique<pugi::xml_document>();
  const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
  LoadResult result;
  if (!parsed) {
    // The tree pugixml built up to the error is dropped with the document.
    result.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
    return result;
  }
  result.error = WellFormednessProblem(*document);
  if (result.error.empty()) result.document = XmlDocument(std::move(document));
  return result;
}

XmlElement XmlDocument::Root() const {
  for (const pugi::xml_node& node : document_->children())
    if (node.type() == pugi::node_element) return XmlElement(node.internal_object());
  return {};
}

XmlElement XmlDocument::Find(std::string_view path) const {
  std::size_t slash = path.find('/');
  XmlElement element = Root();
  if (element.Name() != path.substr(0, slash)) return {};
  while (element.Exists() && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    element = element.Child(path.substr(0, slash));
  }
  return element;
}
