#pragma once
// An XML document read from text, through pugixml. A text that is not a whole, well-formed document
// with exactly one root element gives no document: the tree pugixml keeps up to an error is never
// used. Elements are found by paths of names, "Root/Child", where the first element of each name
// counts.
#include "platform/xml/XmlElement.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

class XmlDocument {
public:
  struct LoadResult;

  static LoadResult Load(std::string_view text);

  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  ~XmlDocument();

  XmlElement Root() const;
  // The element at a path from the document: "ZorvoGames/MenuAd" is the first MenuAd child of the root
  // element, if the root is named ZorvoGames. None when any step is missing.
  XmlElement Find(std::string_view path) const;

private:
  explicit XmlDocument(std::unique_ptr<pugi::xml_document> document);

  std::unique_ptr<pugi::xml_document> document_;
};

struct XmlDocument::LoadResult {
  std::optional<XmlDocument> document;  // none when the text is not a document
  std::string error;                    // why not, with the place in the text
};
