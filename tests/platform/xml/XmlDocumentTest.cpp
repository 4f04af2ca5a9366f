/*
 * Checks that XmlDocument::Load gives either a whole document or a reason for refusing it, and
 * that paths and attributes then find exactly what the text holds. The lookup tests go through
 * Loaded, which turns a failed load into a test failure. Find starts at the root's own name and
 * gives an element that may not exist; asking such an element for an attribute gives nullopt, so
 * lookups can be chained unchecked.
 */
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

XmlDocument Loaded(const std::string& text) {
  XmlDocument::LoadResult result = XmlDocument::Load(text);
  if (!result.document) ADD_FAILURE() << "expected '" << text << "' to load, got: " << result.error;
  return std::move(result.document).value_or(XmlDocument::Load("<Empty/>").document.value());
}

TEST(XmlDocumentTest, TextsThatAreNoWholeDocumentGiveNoDocumentAndSayWhy) {
  // Dropping the last 5 characters leaves the closing tag as "</ZorvoG", so the cut falls after
  // all the data. The other texts include an element left open, an unclosed quote, two roots and
  // an attribute given twice.
  const std::string complete = R"(<ZorvoGames><MenuAd MenuAdImageurl="a" MenuAdImgLink="b"/></ZorvoGames>)";
  const std::string texts[] = {
      "",
      "   ",
      "not xml at all",
      "{\"json\": true}",
      // Cut short: pugixml keeps the tree up to the cut, which must not count.
      complete.substr(0, complete.size() - 5),
      R"(<ZorvoGames><MenuAd MenuAdImageurl="a"></ZorvoGames>)",
      R"(<ZorvoGames><MenuAd MenuAdImageurl="a/></ZorvoGames>)",
      R"(<ZorvoGames/><ZorvoGames/>)",
      R"(<ZorvoGames><MenuAd a="1" a="2"/></ZorvoGames>)",
      "<!-- only a comment -->",
  };
  for (const std::string& text : texts) {
    const XmlDocument::LoadResult result = XmlDocument::Load(text);
    EXPECT_FALSE(result.document) << "expected no document from '" << text << "'";
    EXPECT_NE(result.error, "") << "expected a reason for '" << text << "'";
  }
}

TEST(XmlDocumentTest, ARepeatedAttributeIsFoundAmongManyOnOneElement) {
  // Every attribute is compared with those before it on its element; a document of this size once
  // took seconds to check when each was compared with every later one.
  constexpr int kAttributes = 20000;
  std::string attributes;
  for (int i = 0; i < kAttributes; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  const std::string distinct = "<ZorvoGames><MenuAd" + attributes + "/></ZorvoGames>";
  EXPECT_TRUE(XmlDocument::Load(distinct).document) << "expected " << kAttributes << " distinct attributes to load";

  // The second a7 comes after a0 to a19999, so the match lies nearly the whole list back.
  const XmlDocument::LoadResult repeated =
      XmlDocument::Load("<ZorvoGames><MenuAd" + attributes + " a7=\"x\"/></ZorvoGames>");
  EXPECT_FALSE(repeated.document) << "expected a7 given twice to refuse the document";
  EXPECT_EQ(repeated.error, "element MenuAd has the attribute a7 twice");
}

TEST(XmlDocumentTest, PathsFindTheFirstElementOfEachNameWithNamesMatchedExactly) {
  // The text starts right after the bracket because an XML declaration must be the very first
  // thing in a document.
  const XmlDocument document = Loaded(R"(<?xml version="1.0" encoding="utf-8"?>
<ZorvoGames>
  <!-- a comment between the rows -->
  <Other><MenuAd which="nested"/></Other>
  <MenuAd which="first"/>
  <MenuAd which="second"/>
  <menuad which="lower case"/>
</ZorvoGames>)");

  EXPECT_EQ(document.Root().Name(), "ZorvoGames");
  // The nested MenuAd comes earlier in the text but is a child of Other, so this path passes it
  // over and takes the first direct child.
  EXPECT_EQ(document.Find("ZorvoGames/MenuAd").Attribute("which"), "first");
  EXPECT_EQ(document.Find("ZorvoGames/menuad").Attribute("which"), "lower case");
  EXPECT_EQ(document.Find("ZorvoGames/Other/MenuAd").Attribute("which"), "nested");
  EXPECT_TRUE(document.Find("ZorvoGames").Exists());
  // "Other/MenuAd" is missing because a path must start with the root's name, and "ZorvoGames/"
  // because the empty piece after the slash names no element.
  for (const char* missing : {"ZorvoGames/MENUAD", "ZorvoGames/ExitAd", "zorvogames/MenuAd", "Other/MenuAd",
                              "ZorvoGames/MenuAd/Child", "", "ZorvoGames/"}) {
    EXPECT_FALSE(document.Find(missing).Exists()) << "expected nothing at '" << missing << "'";
    EXPECT_EQ(document.Find(missing).Attribute("which"), std::nullopt) << "at '" << missing << "'";
  }
}

TEST(XmlDocumentTest, AttributesAreTheirValuesAsWrittenWithEntitiesResolved) {
  const XmlDocument document = Loaded(
      R"(<ZorvoGames><Row url="https://x.test/a?b=1&amp;c=2" empty="" spaced=" 1 " Case="upper"/></ZorvoGames>)");
  const XmlElement row = document.Find("ZorvoGames/Row");

  EXPECT_EQ(row.Attribute("url"), "https://x.test/a?b=1&c=2");
  // Present but empty is "", while a missing attribute is nullopt; callers can tell the two apart.
  EXPECT_EQ(row.Attribute("empty"), "") << "expected an empty value to be present";
  EXPECT_EQ(row.Attribute("spaced"), " 1 ");
  EXPECT_EQ(row.Attribute("Case"), "upper");
  EXPECT_EQ(row.Attribute("case"), std::nullopt);
  EXPECT_EQ(row.Attribute("missing"), std::nullopt);
}

}  // namespace
