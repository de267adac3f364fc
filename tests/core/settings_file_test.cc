/*
 * Tests how settings are loaded from an INI-style file, changed in memory and saved again. A load
 * fills two objects side by side: Settings with the typed values, and SettingsImage with the
 * ordered sections and entries that a save writes out. Most tests send a text along that path and
 * compare fields, image and saved bytes, often loading the result once more to show that nothing
 * drifts. Others cover failing writes, unreadable files, leftover temporary files and links, and
 * the last group stores numbered point adjustments in a section of their own. The image also
 * remembers a path that could not be read, and a later save to that path fails.
 */
#include "core/settings_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "support/test_support.h"

namespace rankora {
namespace {

using testing::FileSizeLimit;
using testing::ReadFileBytes;
using testing::ScratchDir;
using testing::TestDataDir;

// The four empty sections that a first start writes, in their fixed order. The adjustment tests
// begin from the same text, so that no stored key is in their way.
constexpr std::string_view kSkeleton = "[System punktacji]\n[Kryteria]\n[Tabele]\n[Oznaczenia]\n";

// Loads `ini` as the settings file and saves the image straight back.
struct RoundTrip {
  // Members are built before this body runs, so `dir` exists when the file is written, and
  // `settings` and `image` exist when the load fills them.
  explicit RoundTrip(std::string_view ini) {
    path = dir.Write("rankora.ini", ini);
    LoadSettings(settings, image, path);
  }
  // Saves over the loaded file and returns its bytes. A failed save is recorded with its message
  // but does not stop the test, because an ASSERT needs a function returning void; the caller then
  // compares whatever the file holds.
  std::string Saved() {
    std::string error;
    EXPECT_TRUE(SaveSettings(image, error, path)) << error;
    return ReadFileBytes(path);
  }
  ScratchDir dir;
  std::string path;
  Settings settings;
  SettingsImage image;
};

// Joins the entries of each section with exactly this name as "key=value" lines, without the
// blanks that the saved file puts around "=". An absent section gives an empty text, the same as
// one without entries.
std::string Section(const SettingsImage& image, std::string_view name) {
  std::string text;
  for (const auto& section : image.sections) {
    if (section.name != name) continue;
    for (const auto& [key, value] : section.entries) text += key + "=" + value + "\n";
  }
  return text;
}

// Keeps the order of the image and any duplicates, since the tests check where a section was found
// or added.
std::vector<std::string> SectionNames(const SettingsImage& image) {
  std::vector<std::string> names;
  for (const auto& section : image.sections) names.push_back(section.name);
  return names;
}

TEST(SettingsFile, FirstStartCreatesSkeletonAndSavesEveryKeyInOrder) {
  ScratchDir dir;
  const std::string path = (dir.path() / "rankora.ini").string();
  Settings settings;
  settings.draw_limit = 77;  // the load puts every field to its default
  SettingsImage image;
  LoadSettings(settings, image, path);
  // The load alone has written this file, and it holds no keys yet; they come with the save below.
  EXPECT_EQ(ReadFileBytes(path), kSkeleton);
  EXPECT_EQ(settings.draw_limit, 10);
  EXPECT_EQ(settings.data_separator, ";");
  EXPECT_EQ(settings.output_encoding, "utf-8");

  std::string error;
  ASSERT_TRUE(SaveSettings(image, error, path)) << error;
  // Compared byte for byte with a stored sample, so a changed default, key order or spacing fails
  // here.
  EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataDir() / "first_start_saved.ini"));

  // The saved file reads back to the same image.
  SettingsImage reread;
  LoadSettings(settings, reread, path);
  ASSERT_TRUE(SaveSettings(reread, error, path)) << error;
  EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(TestDataDir() / "first_start_saved.ini"));
}

TEST(SettingsFile, LoadWithoutCreatingLeavesNoFile) {
  ScratchDir dir;
  const std::string path = (dir.path() / "rankora.ini").string();
  Settings settings;
  SettingsImage image;
  LoadSettings(settings, image, path, /*create_when_missing=*/false);
  EXPECT_FALSE(std::filesystem::exists(path));
  // Without a file the image still gets the four sections and the settings their defaults, so the
  // result can be used like that of a created file.
  EXPECT_EQ(SectionNames(image), (std::vector<std::string>{"System punktacji", "Kryteria", "Tabele", "Oznaczenia"}));
  EXPECT_EQ(settings.points_for_win, 3);
}

TEST(SettingsFile, UnreadableIntegerTakesItsDefaultInPlace) {
  struct Case {
    const char* name;
    // The longest number is 2^63, one above the greatest signed 64-bit value, 9223372036854775807.
    const char* text;
  } cases[] = {
      {"word", "ten"},        {"fraction", "1.5"}, {"empty", ""}, {"too large for 64 bits", "9223372036854775808"},
      {"lone percent", "5%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bad text stands between two good keys. The case thus also shows that reading goes on
    // after it and that the default 10 is saved at the key's own place, not at the end.
    RoundTrip trip(std::string("[System punktacji]\npunkty_za_zwyciestwo = 2\nlimit_remisow = ") + c.text +
                   "\nsystem_polski = 1\n");
    EXPECT_EQ(trip.settings.draw_limit, 10);
    EXPECT_EQ(trip.settings.polish_system, 1);
    const std::string saved = trip.Saved();
    // An empty line ends a section, so the cut at the first "\n\n" leaves just this one, without
    // its last line break. The keys that the file lacked follow the three it had.
    EXPECT_EQ(saved.substr(0, saved.find("\n\n")),
              "[System punktacji]\npunkty_za_zwyciestwo = 2\nlimit_remisow = 10\nsystem_polski = 1\n"
              "system_albanski = 0\nsystem_bulgarski = 0\nsystem_francuski = 0\nsystem_grecki = 0\n"
              "system_iracki = 0\nsystem_irlandzki = 0\nsystem_radziecki = 0");
  }
}

TEST(SettingsFile, IntegersKeepTheirTextAndAnyValue) {
  RoundTrip trip(
      "[System punktacji]\nlimit_remisow =  -0042 \nsystem_polski = 1\nsystem_grecki = 1\n"
      "[Tabele]\nwynik_jako_tabela_pelna = 2\n"
      "[Kryteria]\nliczba_punktow = 0\n");
  EXPECT_EQ(trip.settings.draw_limit, -42);
  // No ranges and no combinations are checked: two national flags stay on,
  // no basic rule is on, and a flag stored as 2 loads as 2.
  EXPECT_EQ(trip.settings.polish_system, 1);
  EXPECT_EQ(trip.settings.greek_system, 1);
  EXPECT_EQ(trip.settings.rank_by_points, 0);
  EXPECT_EQ(trip.settings.show_full_table, 2);
  // On() gives false for 2, although a plain integer test would take it as true, so a flag has to
  // be asked through On() to get this answer.
  EXPECT_FALSE(On(trip.settings.show_full_table));
  const std::string saved = trip.Saved();
  // The image keeps the digits as typed once the blanks around them are dropped: the file gets
  // -0042 back, not the -42 that the field holds.
  EXPECT_NE(saved.find("limit_remisow = -0042\n"), std::string::npos);
  EXPECT_NE(saved.find("wynik_jako_tabela_pelna = 2\n"), std::string::npos);
}

TEST(SettingsFile, OneSectionWithOneKeyGetsTheRestInFixedOrder) {
  RoundTrip trip("[Tabele]\nwynik_jako_tabela_pelna = 0\n");
  EXPECT_EQ(trip.settings.show_full_table, 0);
  // The section found in the file keeps the first place, and the three absent ones are appended in
  // the order of the skeleton.
  EXPECT_EQ(SectionNames(trip.image),
            (std::vector<std::string>{"Tabele", "System punktacji", "Kryteria", "Oznaczenia"}));
  const std::string saved = trip.Saved();
  // The + 2 takes in the empty line after the section, so a key added behind the last expected one
  // fails the comparison.
  EXPECT_EQ(saved.substr(0, saved.find("\n\n") + 2),
            "[Tabele]\nwynik_jako_tabela_pelna = 0\nwynik_jako_tabela_istotna = 1\n"
            "wynik_jako_tabela_standardowa = 1\nwynik_jako_posortowana_tabela_krzyzowa = 0\n"
            "zapis_wyniku_do_pliku_txt = 1\nzapis_wyniku_do_pliku_csv = 1\nwynik_jako_wyjasnienie_remisow = 1\n"
            "zapis_wyniku_do_pliku_html = 0\nzapis_wyniku_do_pliku_xlsx = 0\nwynik_jako_postep_sezonu = 0\n"
            "wynik_jako_ranking_miejsca_w_grupach = 0\nmiejsce_w_rankingu_grup = 3\n"
            "liczba_awansujacych_z_rankingu_grup = 0\ntylko_mecze_z_pierwszymi_w_grupie = 0\n"
            "tytul_ligi = \nstrefy_tabeli = \njezyk_wynikow = en\nzapis_wyniku_do_pliku_json = 0\n\n");
  EXPECT_NE(saved.find("\n\n[System punktacji]\npunkty_za_zwyciestwo = 3\n"), std::string::npos);
}

TEST(SettingsFile, TextValues) {
  struct Case {
    const char* name;
    const char* line;
    const char* value;
  } cases[] = {
      {"semicolon is a value, not a comment", "separator_danych_w_pliku_csv_z_danymi = ;", ";"},
      {"hash inside a value", "separator_danych_w_pliku_csv_z_danymi = #;", "#;"},
      {"blanks around are dropped", "separator_danych_w_pliku_csv_z_danymi =   , \t", ","},
      {"blanks only read empty", "separator_danych_w_pliku_csv_z_danymi =    ", ""},
      {"colon as the separator", "separator_danych_w_pliku_csv_z_danymi : |", "|"},
      {"only the first separator splits", "separator_danych_w_pliku_csv_z_danymi = a=b:c", "a=b:c"},
      {"empty value kept", "separator_danych_w_pliku_csv_z_danymi =", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The line ends with CRLF, so each row also shows that the carriage return does not become
    // part of the value.
    RoundTrip trip(std::string("[Oznaczenia]\n") + c.line + "\r\n");
    EXPECT_EQ(trip.settings.data_separator, c.value);
    // Read back after a save, the value stays the same.
    const std::string saved = trip.Saved();
    // The save writes " = " for each row, also for the one that used a colon. An empty value
    // leaves the blank after the equals sign.
    EXPECT_NE(saved.find("separator_danych_w_pliku_csv_z_danymi = " + std::string(c.value) + "\n"), std::string::npos);
    Settings again;
    SettingsImage image;
    LoadSettings(again, image, trip.path);
    EXPECT_EQ(again.data_separator, c.value);
  }
}

TEST(SettingsFile, KeyCaseIsIgnoredSectionCaseIsNot) {
  RoundTrip trip(
      "[System punktacji]\nLimit_REMISOW = 7\n"
      "[tabele]\nwynik_jako_tabela_pelna = 0\n");
  EXPECT_EQ(trip.settings.draw_limit, 7);
  // [tabele] counts as a foreign section, so its 0 does not reach the field, which stays at the
  // default 1.
  EXPECT_EQ(trip.settings.show_full_table, 1);
  // The foreign section keeps its place from the file, and the real [Tabele] is added after it,
  // since the two names differ for the load.
  EXPECT_EQ(SectionNames(trip.image),
            (std::vector<std::string>{"System punktacji", "tabele", "Kryteria", "Tabele", "Oznaczenia"}));
  const std::string saved = trip.Saved();
  // The key was typed as Limit_REMISOW but is saved in lower case. A find() result of 0 means that
  // the file begins with this text.
  EXPECT_EQ(saved.find("[System punktacji]\nlimit_remisow = 7\npunkty_za_zwyciestwo = 3\n"), 0u);
  EXPECT_NE(saved.find("\n[tabele]\nwynik_jako_tabela_pelna = 0\n\n[Kryteria]\n"), std::string::npos);
  EXPECT_NE(saved.find("\n[Tabele]\nwynik_jako_tabela_istotna = 1\n"), std::string::npos);
}

TEST(SettingsFile, CommentsAreDroppedForeignEntriesKept) {
  RoundTrip trip(
      "# written by hand\n"
      "[Oznaczenia]\n"
      "  ; the data separator\n"
      "moj_klucz = moja wartosc\n"
      "separator_wyniku = :\n"
      "stray line of no kind\n"
      "[Inne]\n"
      "kolor = 50% niebieski\n"
      "limit_remisow = 3\n");
  EXPECT_EQ(trip.settings.result_separator, ":");
  EXPECT_EQ(trip.settings.draw_limit, 10);  // it stands in a section not its own
  const std::string saved = trip.Saved();
  EXPECT_EQ(saved.find('#'), std::string::npos);
  EXPECT_EQ(saved.find("the data separator"), std::string::npos);
  EXPECT_EQ(saved.find("stray"), std::string::npos);
  // The unknown moj_klucz keeps its place before the known key. Known keys that the file lacked
  // are added after all entries it had, so a hand-made order survives.
  EXPECT_EQ(saved.find("[Oznaczenia]\nmoj_klucz = moja wartosc\nseparator_wyniku = :\noznaczenie_walkowera = *\n"), 0u);
  // Foreign values are written back as they stood, "%" included.
  EXPECT_NE(saved.find("\n[Inne]\nkolor = 50% niebieski\nlimit_remisow = 3\n\n"), std::string::npos);
}

TEST(SettingsFile, PercentEscapesInStoredValues) {
  struct Case {
    const char* name;
    const char* line;
    const char* value;  // what the load reads; the default "-" when unreadable
  } cases[] = {
      {"doubled", "separator_wyniku = 100%%", "100%"},
      {"reference", "separator_wyniku = <%(znak)s>", "<:>"},
      {"reference in other case", "separator_wyniku = %(ZNAK)s", ":"},
      {"reference through a reference", "separator_wyniku = %(dalej)s%(dalej)s", "::"},
      {"reference to a stored key", "separator_wyniku = %(kodowanie_znakow)s", "ascii"},
      {"lone percent", "separator_wyniku = 5%", "-"},
      {"other letter after the name", "separator_wyniku = %(znak)d", "-"},
      {"missing key", "separator_wyniku = %(brak)s", "-"},
      {"unclosed name", "separator_wyniku = %(znak", "-"},
      {"referred value unreadable", "separator_wyniku = %(zly)s", "-"},
      {"cycle", "separator_wyniku = %(petla)s", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The helper entries are foreign, so their bad values matter only when the tested line refers
    // to them. For example, %(dalej)s%(dalej)s leads to %(znak)s twice and reads as "::", while
    // zly holds a lone percent sign and petla names itself.
    RoundTrip trip(std::string("[Oznaczenia]\nznak = :\ndalej = %(znak)s\nzly = 7%\npetla = %(petla)s\n") +
                   "kodowanie_znakow = ascii\n" + c.line + "\n");
    EXPECT_EQ(trip.settings.result_separator, c.value);
    // Foreign values stay raw.
    EXPECT_NE(Section(trip.image, "Oznaczenia").find("dalej=%(znak)s\n"), std::string::npos);
  }
}

TEST(SettingsFile, TypedValuesWithPercentReadBackAsTyped) {
  // The save has to escape these texts. Written raw, "%%" would read back as "%", and the fourth
  // one, which names a real key of the section, would come back as that key's value "-".
  const char* typed[] = {"%", "%%", "50%", "%(separator_wyniku)s", "a%b%%c%"};
  for (const char* value : typed) {
    SCOPED_TRACE(value);
    RoundTrip trip("");
    ChangeSetting(trip.settings, trip.image, "Oznaczenia", "oznaczenie_walkowera", std::string_view(value));
    EXPECT_EQ(trip.settings.forfeit_mark, value);
    trip.Saved();
    Settings again;
    SettingsImage image;
    LoadSettings(again, image, trip.path);
    EXPECT_EQ(again.forfeit_mark, value);
    // The reloaded image holds the text as typed too, not its escaped form, so another save starts
    // from the same value and does not double the percent signs again.
    EXPECT_NE(Section(image, "Oznaczenia").find("oznaczenie_walkowera=" + std::string(value) + "\n"),
              std::string::npos);
  }
}

// Every stored field as "key=value" lines, the derived encoding last.
std::string Fields(const Settings& settings) {
  std::string text;
  // Walking the key table means that a key added to it is compared without a change here. The
  // adjustments are not among these lines.
  for (const SettingKey& key : kSettingKeys) {
    text += std::string(key.key) + "=";
    // A null pointer means that the key has no field of that type, so an integer key takes its
    // value from this lookup and a text key from the next.
    if (const std::int64_t* number = IntegerField(settings, key)) text += std::to_string(*number);
    if (const std::string* value = TextField(settings, key)) text += *value;
    text += "\n";
  }
  return text + "output=" + settings.output_encoding + "\n";
}

// Ten levels, each naming the one below `repeats` times, and the result
// separator naming the top one as often: repeats^10 characters.
std::string NestedReferences(int repeats, std::string_view bottom = "x") {
  std::string ini = "[Oznaczenia]\nk0 = " + std::string(bottom) + "\n";
  for (int level = 1; level <= 10; ++level) {
    // The top level takes the name of a known key, so the load has to resolve it; k0 to k9 are
    // foreign entries reached through it. Ten references in a row are still followed, and an
    // eleventh would fail on depth instead of length.
    const std::string name = level == 10 ? "separator_wyniku" : "k" + std::to_string(level);
    ini += name + " = ";
    for (int i = 0; i < repeats; ++i) ini += "%(k" + std::to_string(level - 1) + ")s";
    ini += "\n";
  }
  return ini;
}

TEST(SettingsFile, ReferencesThatWouldGrowPastTheLimitAreUnreadable) {
  struct Case {
    const char* name;
    std::string ini;
    std::string value;  // what the result separator reads as
  } cases[] = {
      {"8^10 characters", NestedReferences(8), "-"},
      {"10^10 characters", NestedReferences(10), "-"},
      {"2^10 characters fit", NestedReferences(2), std::string(1024, 'x')},
      // Nothing grows, but walking every reference afresh would take 8^10 steps.
      {"8^10 references to nothing", NestedReferences(8, ""), ""},
      {"a typed value of the limit", "[Oznaczenia]\nseparator_wyniku = " + std::string(kMaxSettingValueBytes, 'y'),
       std::string(kMaxSettingValueBytes, 'y')},
      {"one byte more", "[Oznaczenia]\nseparator_wyniku = " + std::string(kMaxSettingValueBytes + 1, 'y'), "-"},
      {"the limit through references",
       "[Oznaczenia]\nhalf = " + std::string(kMaxSettingValueBytes / 2, 'z') + "\nseparator_wyniku = %(half)s%(half)s",
       std::string(kMaxSettingValueBytes, 'z')},
      {"one byte more through references",
       "[Oznaczenia]\nhalf = " + std::string(kMaxSettingValueBytes / 2, 'z') +
           "\nseparator_wyniku = %(half)s%(half)s%%",
       "-"},
  };
  // In the last row the closing "%%" reads as a single "%": two halves of 32768 bytes and that one
  // make 65537, one above the limit of 65536. The length is thus counted after the references and
  // escapes are resolved, not in the raw line.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    SettingsImage image;
    const SettingsLoadReport report = LoadSettingsText(c.ini, settings, image);
    EXPECT_EQ(settings.result_separator, c.value);
    // A value of "-" marks the rows that fell back to the default. The row that reads as empty is
    // a good reading and must not be reported.
    EXPECT_EQ(report.unreadable.size(), c.value == "-" ? 1u : 0u);
    // `failure` is about the file as a whole; a single bad value does not set it.
    EXPECT_TRUE(report.failure.empty());
    // The image holds what the field holds, so the next save is small.
    EXPECT_NE(Section(image, "Oznaczenia").find("separator_wyniku=" + c.value + "\n"), std::string::npos);
  }
}

TEST(SettingsFile, LoadReportNamesEachUnreadableValueAndWhy) {
  // The generated text ends inside [Oznaczenia], so the lines appended here belong to that section
  // until [System punktacji] opens.
  const std::string ini = NestedReferences(8) +
                          "oznaczenie_walkowera = 5%\n"
                          "kodowanie_znakow = %(brak)s\n"
                          "separator_danych_w_pliku_csv_z_danymi = %(zly)s\n"
                          "zly = 7%\n"
                          "petla = %(petla)s\n"
                          "pomin_1_linie_w_pliku_csv_z_danymi = %(petla)s\n"
                          "pomin_1_kolumne_w_pliku_csv_z_danymi = tak\n"
                          "takie_samo_kodowanie_wynikowe = \xC5\n"
                          "[System punktacji]\n"
                          "limit_remisow = 99999999999999999999\n";
  Settings settings;
  SettingsImage image;
  // With eight references a level, k5 has 8^5 = 32768 bytes and fits, while k6 would have 8^6 =
  // 262144 and does not. The message therefore names k6, where the growth stopped, and not the
  // separator that led there.
  const SettingsLoadReport report = LoadSettingsText(ini, settings, image);
  // The report does not follow the order of the file: limit_remisow stands last in the text but
  // comes first here, and kodowanie_znakow comes after both pomin_1 keys. The foreign zly and
  // petla get no line of their own, although their values are bad.
  const std::vector<std::string> expected = {
      "dir/rankora.ini: [System punktacji] limit_remisow = \"99999999999999999999\" cannot be read: it is not a whole "
      "number within the range of 64 bits; its default \"10\" is used.",
      "dir/rankora.ini: [Oznaczenia] separator_wyniku = \"%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s\" cannot be "
      "read: the value of \"k6\" would be longer than 65536 bytes; its default \"-\" is used.",
      "dir/rankora.ini: [Oznaczenia] oznaczenie_walkowera = \"5%\" cannot be read: it holds a \"%\" that is neither "
      "\"%%\" nor \"%(key)s\"; its default \"*\" is used.",
      "dir/rankora.ini: [Oznaczenia] separator_danych_w_pliku_csv_z_danymi = \"%(zly)s\" cannot be read: the value of "
      "\"zly\" holds a \"%\" that is neither \"%%\" nor \"%(key)s\"; its default \";\" is used.",
      "dir/rankora.ini: [Oznaczenia] pomin_1_linie_w_pliku_csv_z_danymi = \"%(petla)s\" cannot be read: its "
      "\"%(key)s\" references loop or lead more than 10 deep; its default \"0\" is used.",
      "dir/rankora.ini: [Oznaczenia] pomin_1_kolumne_w_pliku_csv_z_danymi = \"tak\" cannot be read: it is not a whole "
      "number within the range of 64 bits; its default \"0\" is used.",
      "dir/rankora.ini: [Oznaczenia] kodowanie_znakow = \"%(brak)s\" cannot be read: it names \"%(brak)s\", which is "
      "not a key of its section; its default \"utf-8-sig\" is used.",
      "dir/rankora.ini: [Oznaczenia] takie_samo_kodowanie_wynikowe = \"\\xc5\" cannot be read: it is not valid UTF-8 "
      "text; its default \"0\" is used.",
  };
  // The name put in front of each message is the caller's choice; here the load came from a text
  // and no such file exists.
  EXPECT_EQ(DescribeLoadReport(report, "dir/rankora.ini"), expected);
  // Missing keys and foreign values are no news.
  EXPECT_TRUE(DescribeLoadReport(LoadSettingsText("[Inne]\nk = 5%\n", settings, image), "rankora.ini").empty());
}

// Whatever a file holds, saving what was loaded and loading that again must
// give the same settings and write the same file.
TEST(SettingsFile, LoadSaveLoadGivesTheSameSettings) {
  struct Case {
    const char* name;
    std::string ini;
  } cases[] = {
      {"carriage return inside a value", "[Oznaczenia]\nseparator_wyniku = a\rb\noznaczenie_walkowera = c\r\n"},
      {"carriage return inside a foreign value", "[Inne]\nk = a\rb = c\n[Oznaczenia]\nseparator_wyniku = %(x)s\rx=1\n"},
      {"blank at the end from a reference", "[Oznaczenia]\ne =\nseparator_wyniku = :%(e)s %(e)s\n"},
      {"blank at the start from a reference", "[Oznaczenia]\ne =\noznaczenie_walkowera = %(e)s\t%(e)s*\n"},
      {"blank only from a reference", "[Oznaczenia]\ne =\nseparator_danych_w_pliku_csv_z_danymi = %(e)s %(e)s\n"},
      {"number with blanks from a reference", "[Tabele]\ne =\nwynik_jako_tabela_pelna = %(e)s 0 %(e)s\n"},
      {"vertical tab inside", "[Oznaczenia]\nseparator_wyniku = a\vb\n"},
      {"section name of blanks and brackets", "[ a]b ]\nk = v\n[]\n"},
      {"percent signs typed and foreign", "[Oznaczenia]\nseparator_wyniku = %%(x)s%%\n[Inne]\nk = 5%\n"},
  };
  // An empty reference keeps a blank away from the trimming: with `e` empty, ":%(e)s %(e)s" can
  // resolve to a colon and a blank, but a saved line ending in that blank would lose it on the
  // next load. Whatever value the first load settles on, the second has to agree with it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings first;
    SettingsImage first_image;
    LoadSettingsText(c.ini, first, first_image);
    const std::string saved = SettingsText(first_image);
    Settings second;
    SettingsImage second_image;
    LoadSettingsText(saved, second, second_image);
    EXPECT_EQ(Fields(second), Fields(first));
    // Compared with the first save, not with c.ini: that save may add missing keys and drop
    // comments or blanks, but the next one must change nothing more.
    EXPECT_EQ(SettingsText(second_image), saved);
  }
}

// The order of the tie-breakers is a text with a form: a list that breaks
// it is reported and replaced by the order that used to be fixed.
TEST(SettingsFile, TieOrderIsReadSavedAndCheckedAsAList) {
  // Written out here instead of being taken from the key table, so a changed default fails this
  // test.
  constexpr std::string_view kDefault =
      "head-to-head,goal-average,goal-difference,goals-scored,wins,away-wins,ranking,lots";
  struct Case {
    const char* value;
    // A good list is kept as typed, blanks around the commas included, and an empty one is valid
    // and not replaced. A bad list is replaced as a whole: "wins,goals" does not keep its "wins".
    std::string_view read;  // the order in force after the load
    const char* reason;     // empty when the value is read
  } cases[] = {
      {"goal-difference, goals-scored ,head-to-head,away-goals",
       "goal-difference, goals-scored ,head-to-head,away-goals", ""},
      {"fewest-points-lost,goal-difference,goals-scored,head-to-head,alphabetical",
       "fewest-points-lost,goal-difference,goals-scored,head-to-head,alphabetical", ""},
      {"", "", ""},
      {"wins,goals", kDefault, "it is not a list of tie-breakers: \"goals\" is not a criterion"},
      {"wins,lots,goal-difference", kDefault, "it is not a list of tie-breakers: nothing can follow \"lots\""},
      {"alphabetical,lots", kDefault, "it is not a list of tie-breakers: nothing can follow \"alphabetical\""},
      {"wins,,lots", kDefault, "it is not a list of tie-breakers: a criterion name is missing between two commas"},
      {"wins,away-wins,wins", kDefault, "it is not a list of tie-breakers: \"wins\" is named twice"},
      {"Wins", kDefault, "it is not a list of tie-breakers: \"Wins\" is not a criterion"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Settings settings;
    SettingsImage image;
    const SettingsLoadReport report =
        LoadSettingsText(std::string("[Kryteria]\nkolejnosc_kryteriow = ") + c.value + "\n", settings, image);
    EXPECT_EQ(settings.tie_order, c.read);
    if (*c.reason == '\0') {
      EXPECT_TRUE(report.unreadable.empty());
    } else {
      // ASSERT, because the index below would be out of range if nothing had been reported.
      ASSERT_EQ(report.unreadable.size(), 1u);
      EXPECT_EQ(report.unreadable[0].reason, c.reason);
    }
    // What was loaded saves and loads again to the same order.
    Settings again;
    SettingsImage again_image;
    // A refused list was replaced in the image as well as in the field, so the second load has
    // nothing left to report.
    EXPECT_TRUE(LoadSettingsText(SettingsText(image), again, again_image).unreadable.empty());
    EXPECT_EQ(again.tie_order, settings.tie_order);
  }
}

TEST(SettingsFile, OlderFileWithoutTheOrderTakesTheFixedOneAtTheEndOfItsSection) {
  Settings settings;
  SettingsImage image;
  const SettingsLoadReport report =
      LoadSettingsText("[Kryteria]\nkryterium_liczby_zwyciestw = 0\n[Tabele]\n", settings, image);
  // A missing key is not an unreadable value: it takes its default without a word in the report.
  EXPECT_TRUE(report.unreadable.empty());
  EXPECT_EQ(settings.tie_order, Setting(SettingId::kTieOrder).default_text);
  const std::string text = SettingsText(image);
  // The two adjoining lines prove the place: the order follows the other keys added to the section
  // and is not put next to the one key that the file had.
  EXPECT_NE(text.find("kryterium_bramek_zdobytych_w_minitabelce_dla_3 = 0\nkolejnosc_kryteriow = head-to-head,"),
            std::string::npos)
      << text;
}

TEST(SettingsFile, ChangeRefusesAnOrderThatCannotBeRead) {
  Settings settings;
  SettingsImage image;
  LoadSettingsText("", settings, image);
  ChangeSetting(settings, image, SettingId::kTieOrder, "goal-difference,head-to-head");
  EXPECT_EQ(settings.tie_order, "goal-difference,head-to-head");
  // Something follows "lots", so the list is invalid. A change then keeps the order set before,
  // whereas a load would fall back to the default.
  ChangeSetting(settings, image, SettingId::kTieOrder, "lots,wins");
  EXPECT_EQ(settings.tie_order, "goal-difference,head-to-head");
  EXPECT_NE(SettingsText(image).find("kolejnosc_kryteriow = goal-difference,head-to-head\n"), std::string::npos);
}

TEST(SettingsFile, RepeatedSectionsAndKeys) {
  RoundTrip trip(
      "system_polski = 1\n"  // before any section: ignored
      "[System punktacji]\nlimit_remisow = 5\nsystem_grecki = 1\n"
      "[Kryteria]\nliczba_punktow = 1\n"
      "[System punktacji]\nlimit_remisow = 6\nobcy = x\n");
  EXPECT_EQ(trip.settings.polish_system, 0);
  EXPECT_EQ(trip.settings.draw_limit, 6);
  EXPECT_EQ(SectionNames(trip.image),
            (std::vector<std::string>{"System punktacji", "Kryteria", "Tabele", "Oznaczenia"}));
  // Both blocks of the section merge where the first one stood. limit_remisow keeps its first
  // position but takes the later value 6, the foreign obcy joins behind the entries already there,
  // and the missing keys come last.
  EXPECT_EQ(Section(trip.image, "System punktacji")
                .find("limit_remisow=6\nsystem_grecki=1\nobcy=x\npunkty_za_zwyciestwo=3\n"),
            0u);
}

TEST(SettingsFile, UndecodableBytesLoseNothing) {
  // \x63 is the letter c in the section name: written plainly, it would count as a hex digit and
  // join the escape before it.
  RoundTrip trip(
      "\xEF\xBB\xBF[Oznaczenia]\n"
      "separator_wyniku = \xFF\n"
      "oznaczenie_walkowera = \xC5\x82\n"
      "[Ob\xE9\x63y]\nklucz = warto\xB6\xE6\n");
  // The byte FF cannot occur in UTF-8, so the known key falls back to its default, while the valid
  // pair C5 82 on the next line is read as it stands.
  EXPECT_EQ(trip.settings.result_separator, "-");
  EXPECT_EQ(trip.settings.forfeit_mark, "\xC5\x82");
  const std::string saved = trip.Saved();
  // The text starts at position 0, so the byte order mark in front of the loaded file neither hid
  // the first section header nor returned with the save.
  EXPECT_EQ(saved.find("[Oznaczenia]\nseparator_wyniku = -\noznaczenie_walkowera = \xC5\x82\n"), 0u);
  // No setting depends on this section, so its name and value go back byte for byte, although
  // neither is valid UTF-8.
  EXPECT_NE(saved.find("\n[Ob\xE9\x63y]\nklucz = warto\xB6\xE6\n\n"), std::string::npos);
}

TEST(SettingsFile, ChangeKeepsSettingsAndImageInStep) {
  Settings settings;
  SettingsImage image;
  // The image is filled by hand instead of by a load, so the test sees just what ChangeSetting
  // itself replaces or adds.
  image.sections.push_back({"Kryteria", {{"obcy", "1"}, {"kryterium_rankingu", "0"}}});
  // The type of the value is spelled out because it has to suit the key: a 64-bit integer for a
  // number, a string_view for a text.
  ChangeSetting(settings, image, "Kryteria", "kryterium_rankingu", std::int64_t{1});
  ChangeSetting(settings, image, "Kryteria", "kryterium_bramek_zdobytych_w_minitabelce_dla_3", std::int64_t{1});
  ChangeSetting(settings, image, "System punktacji", "limit_remisow", std::int64_t{-3});
  ChangeSetting(settings, image, "Oznaczenia", "separator_wyniku", std::string_view(" : "));
  EXPECT_EQ(settings.by_ranking, 1);
  EXPECT_EQ(settings.mini_by_goals_scored[0], 0);
  // The key ending in dla_3 belongs to index 1; index 0 is another setting and must stay as it
  // was.
  EXPECT_EQ(settings.mini_by_goals_scored[1], 1);
  EXPECT_EQ(settings.draw_limit, -3);
  EXPECT_EQ(settings.result_separator, " : ");
  EXPECT_EQ(Section(image, "Kryteria"),
            "obcy=1\nkryterium_rankingu=1\nkryterium_bramek_zdobytych_w_minitabelce_dla_3=1\n");
  // A change adds the section and the key it needs, in the order of the calls, and nothing more.
  // The remaining sections and keys are filled in by a load, so this image stays short.
  EXPECT_EQ(SectionNames(image), (std::vector<std::string>{"Kryteria", "System punktacji", "Oznaczenia"}));
  EXPECT_EQ(Section(image, "System punktacji"), "limit_remisow=-3\n");
  EXPECT_EQ(Section(image, "Oznaczenia"), "separator_wyniku= : \n");

  // What is not a stored key of that section changes nothing.
  const SettingsImage before = image;
  ChangeSetting(settings, image, "Kryteria", "no_such_key", std::int64_t{1});
  ChangeSetting(settings, image, "Tabele", "limit_remisow", std::int64_t{1});
  // Section and key are right this time; it is the text "ten" that gets the change refused,
  // because the key holds an integer.
  ChangeSetting(settings, image, "System punktacji", "limit_remisow", std::string_view("ten"));
  EXPECT_EQ(settings.draw_limit, -3);
  EXPECT_EQ(SectionNames(image), SectionNames(before));
  EXPECT_EQ(Section(image, "Kryteria"), Section(before, "Kryteria"));
}

TEST(SettingsFile, LineBreakInAValueCannotSplitTheFile) {
  RoundTrip trip("");
  // Written raw, the middle line would open a second [Tabele] section, and the separator would be
  // cut down to "a".
  ChangeSetting(trip.settings, trip.image, "Oznaczenia", "separator_wyniku", std::string_view("a\n[Tabele]\nb"));
  trip.Saved();
  Settings again;
  SettingsImage image;
  LoadSettings(again, image, trip.path);
  // Each line break has become a blank, which keeps the header text inside the value on one line.
  EXPECT_EQ(again.result_separator, "a [Tabele] b");
  EXPECT_EQ(SectionNames(image), (std::vector<std::string>{"System punktacji", "Kryteria", "Tabele", "Oznaczenia"}));
}

TEST(SettingsFile, SaveThatCannotBeginReportsWhy) {
  ScratchDir dir;
  // A plain file stands where the path needs a folder, so nothing can be created below it. Unlike
  // a missing permission, this also stops a test run as root.
  const std::string blocker = dir.Write("plik", "not a folder");
  SettingsImage image;
  image.sections.push_back({"Tabele", {}});
  std::string error;
  EXPECT_FALSE(SaveSettings(image, error, blocker + "/rankora.ini"));
  EXPECT_EQ(error, "Cannot save the settings to \"" + blocker +
                       "/rankora.ini\": cannot create a file beside it: Not a directory");
  EXPECT_EQ(ReadFileBytes(blocker), "not a folder");
}

TEST(SettingsFile, SaveThatCannotCompleteLeavesTheOldFileIntact) {
  const std::string old_file = "[Tabele]\nwynik_jako_tabela_pelna = 0\n";
  RoundTrip trip(old_file);
  std::string error;
  bool saved = true;
  {
    // The limit lasts for this block only, so the checks below run without it. The save writes all
    // keys of all sections, far more than 64 bytes, and so fails after it has begun to write.
    FileSizeLimit limit(64);
    saved = SaveSettings(trip.image, error, trip.path);
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(error, "Cannot save the settings to \"" + trip.path + "\": cannot write it: File too large");
  EXPECT_EQ(ReadFileBytes(trip.path), old_file);
  // The half-written temporary file is gone too.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(trip.dir.path()), {}), 1);
}

// A start killed while it wrote the first file must leave no empty or cut
// settings file behind; a write that fails does the same.
TEST(SettingsFile, FirstSkeletonIsWrittenWholeOrNotAtAll) {
  ScratchDir dir;
  const std::string path = (dir.path() / "rankora.ini").string();
  Settings settings;
  SettingsImage image;
  {
    // Ten bytes do not even hold the first header of the skeleton, so the write breaks off inside
    // its first line.
    FileSizeLimit limit(10);
    LoadSettings(settings, image, path);
  }
  EXPECT_EQ(settings.draw_limit, 10);
  // The empty braces build the end iterator, so the distance is the number of entries: neither a
  // cut settings file nor a temporary one may remain.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
  // With the limit gone, the same load again finds no file and writes the skeleton as on a first
  // start.
  LoadSettings(settings, image, path);
  EXPECT_EQ(ReadFileBytes(path), kSkeleton);
}

// Returns a set because a directory is listed in no particular order, so the names can be compared
// with an expected set directly.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// The id of a process that has ended.
// A settings file of megabytes is no settings file: refused unread, named
// in the report, and never replaced by a save.
TEST(SettingsFile, AFileOverAMegabyteIsRefusedAndKept) {
  testing::ScratchDir dir;
  // The loop below adds lines until the text passes 2^20 = 1048576 bytes. The current length is
  // part of each key, which keeps the keys distinct.
  std::string huge = "[Tabele]\n";
  while (huge.size() <= (std::size_t{1} << 20)) huge += "unknown_key_" + std::to_string(huge.size()) + " = 1\n";
  const std::string path = dir.Write("rankora.ini", huge);
  Settings settings;
  SettingsImage image;
  const SettingsLoadReport report = LoadSettings(settings, image, path, false);
  EXPECT_EQ(report.failure, "it is larger than 1 MB, which no settings file is");
  EXPECT_EQ(DescribeLoadReport(report, "rankora.ini"),
            std::vector<std::string>{"rankora.ini: the settings file could not be read (it is larger than 1 MB, "
                                     "which no settings file is); every setting takes its default."});
  std::string error;
  // The load gave defaults only, and a save of those would wipe out what the user has in the file.
  // The image therefore carries the refused path, and the save checks it before writing.
  EXPECT_FALSE(SaveSettings(image, error, path));
  EXPECT_EQ(error, path + " could not be read at the start, so it is left as it is");
  // Compared inside EXPECT_TRUE, so a failure does not print two texts of a megabyte each.
  EXPECT_TRUE(testing::ReadFileBytes(path) == huge);
  // Another file can still be saved from the same settings.
  EXPECT_TRUE(SaveSettings(image, error, (dir.path() / "other.ini").string())) << error;
}

// A settings file that is there but cannot be read says why and is kept.
// Root reads every file, so the load runs in a child as an ordinary user.
TEST(SettingsFile, AnUnreadableFileIsReportedAndKept) {
  testing::ScratchDir dir;
  const std::string path = dir.Write("rankora.ini", "[Tabele]\nwynik_jako_tabela_pelna = 0\n");
  // The folder is open to everybody, so the child could create and rename files in it. Its load
  // can then fail only because of the mode of the file, and its refused save cannot be put down to
  // the folder.
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(path, std::filesystem::perms::none);
  const pid_t child = ::fork();
  // The child leaves through _exit on each path, so it does not go on with the other tests, and
  // the destructor of `dir` runs in the parent alone.
  if (child == 0) {
    // The group has to change first, because after setuid the process has no right left to change
    // it. Exit code 3 tells a failed change of user from a failed check, which gives 1.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    Settings settings;
    SettingsImage image;
    // Creating is allowed here, so the case also shows that a file that is closed to the user is
    // not taken for a missing one and replaced by a skeleton.
    const SettingsLoadReport report = LoadSettings(settings, image, path, true);
    std::string error;
    const bool saved = SaveSettings(image, error, path);
    ::_exit(report.failure == "Permission denied" && image.unread_file == path && !saved ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // WEXITSTATUS has a meaning only for a child that ended by exiting, not for one killed by a
  // signal, so this is checked first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The parent may run as an ordinary user too and needs the read permission back to look at the
  // contents.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(testing::ReadFileBytes(path), "[Tabele]\nwynik_jako_tabela_pelna = 0\n");
}

// Returns the id of a child that exits at once. The waitpid is needed: until its parent collects
// it, an ended child still holds its id and can look alive to a check by signal.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Saves killed before their rename leave their temporary files; the next
// save removes those, and only those.
TEST(SettingsFile, SaveRemovesTemporaryFilesOfEarlierSaves) {
  RoundTrip trip("[Tabele]\n");
  const std::string ended = std::to_string(EndedProcess());
  // The parent of the test process stands for a save still in progress, so the temporary file with
  // its id must stay.
  const std::string running = std::to_string(::getppid());
  // Just the first two names should go: one number after "tmp-", or the id of an ended process and
  // a second number. The rest belong to a running process, do not fit that form, or start with the
  // name of another file.
  const std::vector<std::string> names = {"rankora.ini.tmp-3141592653",
                                          "rankora.ini.tmp-" + ended + "-27",
                                          "rankora.ini.tmp-" + running + "-27",
                                          "rankora.ini.tmp-",
                                          "rankora.ini.tmp-12a",
                                          "rankora.ini.tmp-1-2-3",
                                          "other.ini.tmp-5",
                                          "xrankora.ini.tmp-5"};
  for (const std::string& name : names) {
    trip.dir.Write(name, "[Tabele]\n");
  }
  // The name fits the form of a leftover, but it is a directory, and the cleaning must leave it in
  // place.
  std::filesystem::create_directory(trip.dir.path() / "rankora.ini.tmp-6");
  trip.Saved();
  const std::set<std::string> kept = {"rankora.ini",           "rankora.ini.tmp-" + running + "-27",
                                      "rankora.ini.tmp-",      "rankora.ini.tmp-12a",
                                      "rankora.ini.tmp-1-2-3", "other.ini.tmp-5",
                                      "xrankora.ini.tmp-5",    "rankora.ini.tmp-6"};
  EXPECT_EQ(NamesIn(trip.dir.path()), kept);
}

TEST(SettingsFile, SaveThroughALinkReplacesTheFileItPointsTo) {
  RoundTrip trip("[Tabele]\n");
  const auto link = trip.dir.path() / "link.ini";
  std::filesystem::create_symlink(trip.path, link);
  std::string error;
  // A rename onto the link's own name would turn the link into a plain file and leave the old
  // settings behind it. The save has to find the target first and replace that.
  ASSERT_TRUE(SaveSettings(trip.image, error, link.string())) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  // The target had no keys before, so this first added key proves that the save reached it.
  EXPECT_EQ(ReadFileBytes(trip.path).find("[Tabele]\nwynik_jako_tabela_istotna = 1\n"), 0u);
}

TEST(SettingsFile, SomethingElseOfThatNameIsReadAsEmpty) {
  ScratchDir dir;
  const auto path = dir.path() / "rankora.ini";
  std::filesystem::create_directory(path);
  Settings settings;
  SettingsImage image;
  LoadSettings(settings, image, path.string());
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(settings.draw_limit, 10);
  std::string error;
  // The load got by with defaults, but the save has to fail instead of putting a file in the place
  // of the directory.
  EXPECT_FALSE(SaveSettings(image, error, path.string()));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace rankora

namespace rankora {
namespace {

// Rows whose texts could be misread in the file: separators, quotes, blanks at either end, percent
// signs and a reason left empty. The points include the smallest and the largest signed 64-bit
// value.
std::vector<PointAdjustment> AwkwardAdjustments() {
  // The smallest value is written as a subtraction because the literal 9223372036854775808 does
  // not fit a signed 64-bit type before the minus is applied.
  return {
      {"Málaga CF", -3, "unpaid wages", "2025-01-31"},
      {"A=B:C;D", 2, "fined; \"late\" = 2:0", ""},
      {"\"Red\" Stars", 1, "\"", ""},
      {"  Spaced  ", 0, " both ends ", "2024-02-29"},
      {"100% Club %(x)s", -9223372036854775807 - 1, "50%%", ""},
      {"Łódź \"KS\" ;", 9223372036854775807, "", "1999-12-31"},
      {"\"\"", -1, "\"quoted\"", ""},
  };
}

TEST(AdjustmentStorage, AwkwardNamesAndReasonsComeBackExactly) {
  Settings settings;
  SettingsImage image;
  LoadSettingsText(kSkeleton, settings, image);
  ChangeAdjustments(settings, image, AwkwardAdjustments());
  const std::string saved = SettingsText(image);

  Settings loaded;
  SettingsImage loaded_image;
  const SettingsLoadReport report = LoadSettingsText(saved, loaded, loaded_image);
  EXPECT_TRUE(report.unreadable_adjustments.empty());
  EXPECT_EQ(loaded.adjustments, AwkwardAdjustments());
  // The loaded image saves to the same bytes, so quoting that was added once is not added again on
  // each round.
  EXPECT_EQ(SettingsText(loaded_image), saved);
}

TEST(AdjustmentStorage, EachFieldHasItsOwnNumberedKey) {
  Settings settings;
  SettingsImage image;
  LoadSettingsText(kSkeleton, settings, image);
  ChangeAdjustments(settings, image, {{"Málaga CF", -3, "unpaid wages", "2025-01-31"}, {"North", 1, "", ""}});
  // The number ties the keys of one adjustment together. An empty reason or date gets no key at
  // all, so the second team has two entries instead of four.
  EXPECT_EQ(Section(image, "Korekty"),
            "druzyna_1=Málaga CF\npunkty_1=-3\npowod_1=unpaid wages\ndata_1=2025-01-31\n"
            "druzyna_2=North\npunkty_2=1\n");
}

// A file that never had adjustments is written as before, and one whose
// adjustments are all removed loses their section, not what else it holds.
TEST(AdjustmentStorage, NoAdjustmentsLeaveTheFileAsItWas) {
  Settings settings;
  SettingsImage image;
  LoadSettingsText(kSkeleton, settings, image);
  const std::string before = SettingsText(image);
  ChangeAdjustments(settings, image, {});
  EXPECT_EQ(SettingsText(image), before);

  ChangeAdjustments(settings, image, {{"North", 1, "", ""}});
  ChangeAdjustments(settings, image, {});
  EXPECT_EQ(SettingsText(image), before);

  LoadSettingsText(std::string(kSkeleton) + "[Korekty]\nuwaga = kept\ndruzyna_1 = North\npunkty_1 = 1\n", settings,
                   image);
  // The key uwaga has no number and is no part of an adjustment, so it survives and keeps its
  // section in the file.
  ChangeAdjustments(settings, image, {});
  EXPECT_EQ(Section(image, "Korekty"), "uwaga=kept\n");
}

TEST(AdjustmentStorage, HandEditedEntriesReadInNumberOrderAndFaultsAreTold) {
  const std::string ini = std::string(kSkeleton) +
                          "[Korekty]\n"
                          "punkty_10 = 4\n"
                          "druzyna_10 = Late\n"
                          "druzyna_2 = Second\n"
                          "punkty_2 = +2\n"
                          "data_2 = 2025-02-30\n"
                          "druzyna_3 = No points\n"
                          "punkty_3 = three\n"
                          "punkty_4 = 5\n"
                          "druzyna_05 = Not an entry\n"
                          "punkty_05 = 1\n"
                          "druzyna_1 = \"Quoted \"\"one\"\"\"\n"
                          "punkty_1 = -1\n"
                          "powod_1 = \"unclosed\n";
  Settings settings;
  SettingsImage image;
  const SettingsLoadReport report = LoadSettingsText(ini, settings, image);
  // Entries are sorted by the value of their number: 1, 2, 10, although 10 stands first in the
  // file and would come before 2 as text. "+2" reads as 2, a doubled quote inside a quoted text
  // stands for one, and a quote that is never closed is kept as an ordinary character.
  EXPECT_EQ(settings.adjustments,
            (std::vector<PointAdjustment>{
                {"Quoted \"one\"", -1, "\"unclosed", ""}, {"Second", 2, "", ""}, {"Late", 4, "", ""}}));
  // A bad date costs the adjustment only its date, while bad points or a missing team leave it
  // out. The keys ending in 05 draw no message, since a number with a leading zero does not make
  // an entry.
  EXPECT_EQ(DescribeLoadReport(report, "rankora.ini"),
            (std::vector<std::string>{
                "rankora.ini: [Korekty] data_2 = \"2025-02-30\" cannot be read: it is not a date written YYYY-MM-DD; "
                "adjustment 2 counts without a date.",
                "rankora.ini: [Korekty] punkty_3 = \"three\" cannot be read: it is not a whole number within the range "
                "of 64 bits; adjustment 3 is left out.",
                "rankora.ini: [Korekty] druzyna_4 = \"\" cannot be read: the adjustment names no team; adjustment 4 is "
                "left out.",
            }));
  // What the load could not use stays in the file until the adjustments change.
  EXPECT_NE(Section(image, "Korekty").find("punkty_3=three"), std::string::npos);
}

TEST(AdjustmentDate, IsEmptyOrARealDay) {
  struct Case {
    // The leap year rows cover each part of the rule: 2024 divides by 4, 1900 by 100 but not by
    // 400, and 2000 by 400, so 1900 alone among them has no 29 February.
    const char* date;
    bool valid;
  } cases[] = {
      {"", true},
      {"2025-01-31", true},
      {"2024-02-29", true},
      {"2000-02-29", true},
      {"1900-02-29", false},
      {"2025-02-29", false},
      {"2025-04-31", false},
      {"2025-13-01", false},
      {"2025-00-10", false},
      {"2025-01-00", false},
      {"2025-1-31", false},
      {"31.01.2025", false},
      {" 2025-01-31", false},
      {"2025-01-3x", false},
  };
  // The form is held as strictly as the calendar: a one-digit month, another order of the parts or
  // a blank in front is refused, even where the day itself exists.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(IsAdjustmentDate(c.date), c.valid);
  }
}

}  // namespace
}  // namespace rankora
