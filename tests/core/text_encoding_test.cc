/*
 * Checks conversion between byte encodings and UTF-8 in both directions, partly against fixed
 * bytes and partly against ICU's converter. DecodeText writes the result to a separate string,
 * DecodeTextInPlace converts the caller's own buffer and reports where the text starts in it, and
 * EncodeText goes from UTF-8 to the named encoding. Bytes that do not fit the encoding make
 * decoding fail with a cause that gives the offset of the first bad one, and IcuFirstInvalidByte
 * supplies the offset to compare it with. Characters that the target of an encoding lacks are
 * replaced instead.
 */
#include "core/text_encoding.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <memory>
#include <string>
#include <vector>

namespace rankora {
namespace {

// The last letter tells the pages apart: it is 9F in windows-1250, BC in iso-8859-2 and 90 in
// mac_latin2, so a mix-up between them would show.
TEST(TextEncoding, DecodesPolishLettersFromEveryCentralEuropeanPage) {
  // "Łódź" in each encoding.
  struct Case {
    const char* encoding;
    // The letter d is spelled as the escape 64 because it is a hexadecimal digit: written plainly
    // after another escape it would be read as part of it.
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
  // The literal is split because A is a hexadecimal digit and would otherwise extend the escape
  // before it.
  const std::string bytes = "\xEF\xBB\xBF" "A;B";
  std::string text, cause;
  ASSERT_TRUE(DecodeText(bytes, "utf-8-sig", text, cause));
  EXPECT_EQ(text, "A;B");
  ASSERT_TRUE(DecodeText(bytes, "utf-8", text, cause));
  EXPECT_EQ(text, "\xEF\xBB\xBF" "A;B");
  // The mark is optional for utf-8-sig: text without it is read from its first byte.
  ASSERT_TRUE(DecodeText("A;B", "utf-8-sig", text, cause));
  EXPECT_EQ(text, "A;B");
}

TEST(TextEncoding, InvalidBytesAndUnknownNamesFail) {
  std::string text, cause;
  EXPECT_FALSE(DecodeText("ab\xFF", "utf-8", text, cause));
  EXPECT_EQ(cause, "the file is not UTF-8 text: the byte at offset 2 is no UTF-8 character");
  // Offsets count from the start of the file, mark included: the mark fills 0 to 2, the letter a
  // is at 3, and the lead byte C3 at 4 is blamed because no continuation byte follows it.
  EXPECT_FALSE(DecodeText("\xEF\xBB\xBF" "a\xC3(", "utf-8-sig", text, cause));
  EXPECT_NE(cause.find("at offset 4 "), std::string::npos) << cause;
  EXPECT_FALSE(DecodeText("\x80", "utf-8", text, cause));
  EXPECT_NE(cause.find("at offset 0 "), std::string::npos) << cause;
  // A character cut off by the end of the text is refused as well.
  EXPECT_FALSE(DecodeText("\xC3", "utf-8-sig", text, cause));
  EXPECT_FALSE(DecodeText("caf\xE9", "ascii", text, cause));
  EXPECT_FALSE(DecodeText("abc", "no-such-encoding", text, cause));
  EXPECT_NE(cause.find("no-such-encoding"), std::string::npos);
  EXPECT_FALSE(DecodeText("abc", "", text, cause));
  EXPECT_FALSE(IsKnownEncoding("klingon-8"));
  EXPECT_TRUE(IsKnownEncoding("latin1"));
}

// ICU's own converter: the offset of the first byte it refuses, or -1;
// `text` receives what it decodes, in UTF-16.
long IcuFirstInvalidByte(const std::string& bytes, const char* encoding = "UTF-8", std::u16string* text = nullptr) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, void (*)(UConverter*)> converter(ucnv_open(encoding, &status), ucnv_close);
  // By default ICU puts a substitute character in place of bad input and goes on; with the stop
  // callback it halts at the first bad sequence, which makes the offset available.
  ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  // The encodings used here never give more UTF-16 units than they have bytes, so this size is
  // enough; the extra unit keeps the buffer from being empty for an empty input.
  std::vector<UChar> out(bytes.size() + 1);
  UChar* target = out.data();
  const char* source = bytes.data();
  // The flush argument is true, which tells ICU that no more input follows, so a sequence cut
  // short at the end becomes an error and does not wait for more bytes.
  ucnv_toUnicode(converter.get(), &target, out.data() + out.size(), &source, bytes.data() + bytes.size(), nullptr, true,
                 &status);
  // This comes before the status check, so the caller also gets what was decoded ahead of a bad
  // byte.
  if (text != nullptr) text->assign(out.data(), target);
  if (U_SUCCESS(status)) return -1;
  char invalid[32];
  // The length goes in as the capacity of the array and comes back as the number of refused bytes.
  int8_t invalid_length = sizeof(invalid);
  // A second status is needed because ICU calls return at once when handed one that already holds
  // a failure, as status does here.
  UErrorCode ignored = U_ZERO_ERROR;
  ucnv_getInvalidChars(converter.get(), invalid, &invalid_length, &ignored);
  // ICU has read past the refused bytes when it stops, so their number is taken off: for "ab"
  // followed by FF the source stands at 3, one byte was refused, and the result is 2.
  return static_cast<long>(source - bytes.data()) - invalid_length;
}

// The UTF-8 check runs without ICU, so it is held against ICU's converter on
// every short sequence of the bytes where the rules change.
TEST(TextEncoding, Utf8CheckRefusesWhatIcuRefuses) {
  // The values sit on both sides of the limits in the UTF-8 rules: C0, C1, F5 and FF never occur,
  // and after E0, ED, F0 and F4 the second byte has a narrower range, bounded by A0, 9F, 90 and
  // 8F.
  const unsigned char edges[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                 0xC2, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::vector<std::string> sequences = {""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& sequence : sequences) {
      // The list also keeps the shorter sequences, so only those one byte short of the new length
      // are extended. Twenty byte values give 20, 400, 8000 and 160000 sequences, plus the empty
      // one.
      if (static_cast<int>(sequence.size()) != length - 1) continue;
      for (const unsigned char byte : edges) longer.push_back(sequence + static_cast<char>(byte));
    }
    sequences.insert(sequences.end(), longer.begin(), longer.end());
  }
  for (const std::string& sequence : sequences) {
    // Behind ASCII that the check reads eight and thirty-two bytes at a time.
    for (const std::string& text : {sequence, "0123456789" + sequence + "xyz", std::string(37, 'a') + sequence}) {
      // The prefixes put the sequence at offsets 10 and 37, inside a second block of 8 or 32 bytes
      // and not at its edge, and the expected offset moves along with it.
      const long expected = IcuFirstInvalidByte(text);
      const std::size_t found = FindInvalidUtf8(text);
      ASSERT_EQ(found == std::string::npos ? -1L : static_cast<long>(found), expected) << testing::PrintToString(text);
      std::string decoded, cause;
      ASSERT_EQ(DecodeText(text, "utf-8", decoded, cause), expected < 0);
      if (expected >= 0) {
        ASSERT_EQ(cause, "the file is not UTF-8 text: the byte at offset " + std::to_string(expected) +
                             " is no UTF-8 character");
      }
    }
  }
}

// One-byte encodings are decoded through a table that ICU fills; every
// byte, alone and among others, must come out as ICU's converter has it.
TEST(TextEncoding, OneByteEncodingsDecodeAsIcuDoes) {
  std::string every_byte;
  // Zero is left out of this string and is tried on its own in the loop below.
  for (int byte = 1; byte < 256; ++byte) every_byte += static_cast<char>(byte);
  for (const char* encoding : {"windows-1250", "iso-8859-2", "x-mac-centraleurroman", "iso-8859-1", "windows-1251",
                               "windows-1252", "windows-1257", "ascii", "koi8-r", "ibm-852"}) {
    SCOPED_TRACE(encoding);
    // The second text holds bytes 1 to 126 behind "ok", a long run of plain ASCII, while the first
    // also has the bytes from 80 up, which ascii refuses.
    std::vector<std::string> texts = {every_byte, "ok" + every_byte.substr(0, 126)};
    for (int byte = 0; byte < 256; ++byte) texts.push_back("abc" + std::string(1, static_cast<char>(byte)) + "d");
    for (const std::string& bytes : texts) {
      std::u16string expected;
      const long invalid = IcuFirstInvalidByte(bytes, encoding, &expected);
      std::string decoded, cause;
      const bool read = DecodeText(bytes, encoding, decoded, cause);
      ASSERT_EQ(read, invalid < 0) << testing::PrintToString(bytes);
      if (!read) {
        // The cause repeats the encoding's name as the caller spelled it.
        ASSERT_EQ(cause, "the file is not " + std::string(encoding) + " text: the byte at offset " +
                             std::to_string(invalid) + " is no " + std::string(encoding) + " character");
        continue;
      }
      std::string from_utf16, ignored;
      // ICU's units lie in memory in the machine's own byte order, so the matching UTF-16 name is
      // chosen and no mark is needed. Turning them into UTF-8 puts both results in the same form.
      ASSERT_TRUE(DecodeText(std::string(reinterpret_cast<const char*>(expected.data()), expected.size() * 2),
                             U_IS_BIG_ENDIAN ? "utf-16be" : "utf-16le", from_utf16, ignored));
      ASSERT_EQ(decoded, from_utf16) << testing::PrintToString(bytes);
    }
  }
}

TEST(TextEncoding, DecodesInPlace) {
  struct Case {
    const char* encoding;
    std::string bytes;
    // For utf-8-sig the mark stays in the buffer and the start is 3, which skips it without moving
    // the text; the other cases begin at 0.
    std::size_t start;
  } cases[] = {
      {"utf-8-sig", "\xEF\xBB\xBF\xC5\x81\xC3\xB3\x64\xC5\xBA", 3},
      {"UTF8", "\xC5\x81\xC3\xB3\x64\xC5\xBA", 0},
      {"windows-1250", "\xA3\xF3\x64\x9F", 0},
      {"utf-16le", std::string("\x41\x01\xF3\x00\x64\x00\x7A\x01", 8), 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    const char* utf8_text = c.bytes.data();
    // No case expects 99, so a start that was never written would be noticed, even where 0 is
    // right.
    std::size_t start = 99;
    std::string cause;
    ASSERT_TRUE(DecodeTextInPlace(c.bytes, c.encoding, start, cause)) << cause;
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(c.bytes.substr(start), "\xC5\x81\xC3\xB3\x64\xC5\xBA");
    // UTF-8 is checked where it lies.
    if (IsUtf8Encoding(c.encoding)) {
      EXPECT_EQ(c.bytes.data(), utf8_text);
    }
  }
  std::string bytes =
      "\xEF\xBB\xBF"
      "a\xC3(";
  std::size_t start = 0;
  std::string cause;
  // The offset is counted from the start of the buffer here too, not from the end of the mark, and
  // so agrees with DecodeText.
  EXPECT_FALSE(DecodeTextInPlace(bytes, "utf-8-sig", start, cause));
  EXPECT_EQ(cause, "the file is not UTF-8 text: the byte at offset 4 is no UTF-8 character");
  bytes = "ok\xE9";
  EXPECT_FALSE(DecodeTextInPlace(bytes, "ascii", start, cause));
  EXPECT_EQ(cause, "the file is not ascii text: the byte at offset 2 is no ascii character");
}

TEST(TextEncoding, LongTextsConvertWhole) {
  // Far beyond the first guess at the output's size: every letter takes two bytes more.
  std::string letters;
  // Each letter is two bytes in UTF-8 and two in UTF-16, so 200000 bytes are expected below.
  for (int i = 0; i < 100000; ++i) letters += "\xC5\x81";
  std::string bytes, cause, back;
  ASSERT_TRUE(EncodeText(letters, "utf-16le", bytes, cause)) << cause;
  EXPECT_EQ(bytes.size(), 200000u);
  ASSERT_TRUE(DecodeText(bytes, "utf-16le", back, cause)) << cause;
  EXPECT_EQ(back, letters);
  ASSERT_TRUE(EncodeText(letters, "utf-32", bytes, cause)) << cause;
  // UTF-32 takes four bytes a letter, and the plain name adds a four-byte mark in front.
  EXPECT_EQ(bytes.size(), 4u + 400000u);
}

TEST(TextEncoding, UnrepresentableCharactersBecomeQuestionMarks) {
  std::string bytes, cause;
  ASSERT_TRUE(EncodeText("W\xE2\x80\x94L \xC5\x81" "d\xC5\xBA", "iso-8859-1", bytes, cause)) << cause;
  // One question mark stands for one character and not for each of its bytes: the dash takes three
  // bytes in UTF-8 and the two Polish letters two each.
  EXPECT_EQ(bytes, "W?L ?d?");
  ASSERT_TRUE(EncodeText("\xC5\x81" "d\xC5\xBA", "windows-1250", bytes, cause));
  EXPECT_EQ(bytes, "\xA3" "d\x9F");
  ASSERT_TRUE(EncodeText("\xC5\x81", "utf-8", bytes, cause));
  EXPECT_EQ(bytes, "\xC5\x81");  // no byte-order mark
  ASSERT_TRUE(EncodeText("A", "utf-16-le", bytes, cause));
  // The length is given because the second byte is zero, where a plain literal would end.
  EXPECT_EQ(bytes, std::string("A\0", 2));
  // Plain UTF-16 carries the mark that tells its byte order.
  ASSERT_TRUE(EncodeText("A", "utf-16", bytes, cause));
  EXPECT_EQ(bytes.size(), 4u);
  EXPECT_TRUE(bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") << bytes;
  EXPECT_FALSE(EncodeText("x", "no-such-encoding", bytes, cause));
  // Replacement is for characters the target lacks. Input that is not valid UTF-8 is an error
  // instead, even when the target is utf-8 and nothing would need converting.
  EXPECT_FALSE(EncodeText("a\xC3", "utf-8", bytes, cause));
  EXPECT_EQ(cause, "the text could not be written as utf-8");
  EXPECT_FALSE(EncodeText("a\xC3", "windows-1250", bytes, cause));
  EXPECT_EQ(cause, "the text could not be written as windows-1250");
}

}  // namespace
}  // namespace rankora
