#pragma once

// Reading the run's published files back as the programs that open them
// would, for the outputs fuzz target: XML through expat, the workbook's zip
// archive through zlib, and the HTML page by its tags. Each check returns
// an empty text when the file passes, else what is wrong with it.

#include <string>
#include <string_view>
#include <vector>

namespace rankora::fuzzing {

/// Whether `text` is a well-formed XML document; when `root` is not empty,
/// also that its root element has that name and no element is a script.
std::string CheckXml(std::string_view text, std::string_view root = {});

/// One member of a zip archive, inflated.
struct ZipMember {
  std::string name;
  std::string bytes;
};

/// Reads every member of the zip archive `archive` from its central
/// directory: each must be stored or deflated, whole, and match its CRC.
std::string ReadZip(std::string_view archive, std::vector<ZipMember>& members);

/// Whether the workbook `archive` is a zip whose XML members (".xml",
/// ".rels") are all well-formed.
std::string CheckWorkbook(std::string_view archive);

/// Whether the tags of the HTML page `text` balance: every element that is
/// not void is closed in order, text and attributes hold no raw "<", and
/// each inline SVG is well-formed XML.
std::string CheckHtmlTags(std::string_view text);

}  // namespace rankora::fuzzing
