#include "core/text_encoding.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(TextEncoding, DecodesPolishLettersFromEveryCentralEuropeanPage) {
  // "Łódź" in each encoding.
  struct Case {
    const char* encoding;
    std::string bytes;
  } cases[] = {
      {"windows-1250", "\xA3\xF3\x64\x9F"},
      {"iso-8859-2", "\xA3\xF3\x64\xBC"},
      {"mac_latin2", "\xFC\x97\x64\x90"},
      {"cp1250", "\xA3\xF3\x64\x9F"},
      {"utf-8", "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    std::string text, cause;
    ASSERT_TRUE(DecodeText(c.bytes, c.encoding, text, cause)) << cause;
    EXPECT_EQ(text, "\xC5\x81\xC3\xB3\x64\xC5\xBA");
  }
}

TEST(TextEncoding, ByteOrderMarkIsDroppedOnlyByUtf8Sig) {
  const std::string bytes = "\xEF\xBB\xBF" "A;B";
  std::string text, cause;
  ASSERT_TRUE(DecodeText(bytes, "utf-8-sig", text, cause));
  EXPECT_EQ(text, "A;B");
  ASSERT_TRUE(DecodeText(bytes, "utf-8", text, cause));
  EXPECT_EQ(text, "\xEF\xBB\xBF" "A;B");
  ASSERT_TRUE(DecodeText("A;B", "utf-8-sig", text, cause));
  EXPECT_EQ(text, "A;B");
}

TEST(TextEncoding, InvalidBytesAndUnknownNamesFail) {
  std::string text, cause;
  EXPECT_FALSE(DecodeText("ab\xFF", "utf-8", text, cause));
  EXPECT_NE(cause.find("not valid utf-8 text (byte 3)"), std::string::npos) << cause;
  EXPECT_FALSE(DecodeText("\xEF\xBB\xBF" "a\xC3(", "utf-8-sig", text, cause));
  EXPECT_NE(cause.find("(byte 5)"), std::string::npos) << cause;
  EXPECT_FALSE(DecodeText("\x80", "utf-8", text, cause));
  EXPECT_NE(cause.find("(byte 1)"), std::string::npos) << cause;
  EXPECT_FALSE(DecodeText("\xC3", "utf-8-sig", text, cause));
  EXPECT_FALSE(DecodeText("caf\xE9", "ascii", text, cause));
  EXPECT_FALSE(DecodeText("abc", "no-such-encoding", text, cause));
  EXPECT_NE(cause.find("no-such-encoding"), std::string::npos);
  EXPECT_FALSE(DecodeText("abc", "", text, cause));
  EXPECT_FALSE(IsKnownEncoding("klingon-8"));
  EXPECT_TRUE(IsKnownEncoding("latin1"));
}

TEST(TextEncoding, UnrepresentableCharactersBecomeQuestionMarks) {
  std::string bytes, cause;
  ASSERT_TRUE(EncodeText("W\xE2\x80\x94L \xC5\x81" "d\xC5\xBA", "iso-8859-1", bytes, cause)) << cause;
  EXPECT_EQ(bytes, "W?L ?d?");
  ASSERT_TRUE(EncodeText("\xC5\x81" "d\xC5\xBA", "windows-1250", bytes, cause));
  EXPECT_EQ(bytes, "\xA3" "d\x9F");
  ASSERT_TRUE(EncodeText("\xC5\x81", "utf-8", bytes, cause));
  EXPECT_EQ(bytes, "\xC5\x81");  // no byte-order mark
  ASSERT_TRUE(EncodeText("A", "utf-16-le", bytes, cause));
  EXPECT_EQ(bytes, std::string("A\0", 2));
  // Plain UTF-16 carries the mark that tells its byte order.
  ASSERT_TRUE(EncodeText("A", "utf-16", bytes, cause));
  EXPECT_EQ(bytes.size(), 4u);
  EXPECT_TRUE(bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") << bytes;
  EXPECT_FALSE(EncodeText("x", "no-such-encoding", bytes, cause));
}

}  // namespace
}  // namespace rankora
