#include "core/system/settings_file.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The README tells users to write the CD folder by hand; whatever the folder
// is called, it reads back exactly as written.
TEST(SettingsFileTest, HandWrittenValuesReadExactlyAsWritten) {
  for (const std::string value :
       {"/srv/cd, image/", "/srv/cd;1/", "C:\\cdimage\\", "/srv/\"quoted\" 'cd'/", "/srv/cd image/",
        "a=b", "100%41", "#5", "@Escaped", "\\n", "caf\u00e9"}) {
    EXPECT_EQ(SettingsFile("[Force]\nCD%2A=" + value + "\n").Value("Force", "CD*"), value) << value;
    EXPECT_EQ(SettingsFile("; mine\r\n[Force]\r\nCD* = " + value + " \r\n").Value("Force", "CD*"), value)
        << value;
  }
}

TEST(SettingsFileTest, StoredValuesReadBackByteForByte) {
  for (const std::string& value :
       {std::string(), std::string("a,b;c"), std::string("C:\\x\\"), std::string("\"q\""),
        std::string(" lead"), std::string("trail\t"), std::string("two\nlines"), std::string("cr\r"),
        std::string("\\n"), std::string("@Escaped(x)"), std::string("@Escaped("), std::string("[Force]"),
        std::string("k=v"), std::string("nul\0byte", 8), std::string("\xff\xfe")}) {
    SettingsFile file("[Force]\nCD=E\n");
    file.SetValue("AppData", "Manu", value);
    EXPECT_EQ(SettingsFile(file.Text()).Value("AppData", "Manu"), value) << file.Text();
    EXPECT_EQ(SettingsFile(file.Text()).Value("Force", "CD"), "E") << file.Text();
  }
}

TEST(SettingsFileTest, PlainValuesAreWrittenAsTheyAreAndNamesEscaped) {
  SettingsFile file("");
  file.SetValue("Force", "CD*", "/srv/cd, 1;\\");
  file.SetValue("App Data", "Manu", " padded ");
  EXPECT_EQ(file.Text(), "[Force]\nCD%2A=/srv/cd, 1;\\\n\n[App%20Data]\nManu=@Escaped( padded )\n");
}

TEST(SettingsFileTest, EditingKeepsEveryOtherLine) {
  SettingsFile file(
      "; written by hand\n[Force]\nCD=E\n\n[AppData]\nModem=True\n# note\nnot a setting\n[Force]\nISP=x\n");
  file.SetValue("Force", "CD", "F");
  file.SetValue("Force", "Phone", "False");
  file.SetValue("AppData", "TestsDone", "TRUE");
  file.RemoveValue("Force", "ISP");
  EXPECT_EQ(file.Text(),
            "; written by hand\n[Force]\nCD=F\nPhone=False\n\n[AppData]\nModem=True\nTestsDone=TRUE\n"
            "# note\nnot a setting\n[Force]\n");
}

TEST(SettingsFileTest, TheFirstLineOfAKeyIsReadAndRemovalTakesThemAll) {
  SettingsFile file("[Force]\nCD=E\nCD=F\n[Other]\nCD=G\n[Force]\nCD=H\n");
  EXPECT_EQ(file.Value("Force", "CD"), "E");
  EXPECT_EQ(file.Value("Force", "Modem"), std::nullopt);
  EXPECT_EQ(file.Value("AppData", "CD"), std::nullopt);
  file.RemoveValue("Force", "CD");
  EXPECT_EQ(file.Value("Force", "CD"), std::nullopt);
  EXPECT_EQ(file.Value("Other", "CD"), "G");
}

// Some editors save a byte-order mark before the first line; without care it
// would become part of the first section's name.
TEST(SettingsFileTest, AByteOrderMarkBeforeTheFirstSectionIsSkippedAndKept) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const std::string& lineEnd : std::initializer_list<std::string>{"\n", "\r\n"}) {
    SettingsFile file(bom + "[Force]" + lineEnd + "CD%2A=/srv/cd/" + lineEnd);
    EXPECT_EQ(file.Value("Force", "CD*"), "/srv/cd/");
    file.SetValue("Force", "Modem", "TRUE");
    EXPECT_EQ(file.Text(), bom + "[Force]\nCD%2A=/srv/cd/\nModem=TRUE\n");
  }
  EXPECT_EQ(SettingsFile(bom + "CD=E\n[Force]\nCD=F\n").Value("Force", "CD"), "F");
  // Only at the very start is it a mark; elsewhere it is text like any other.
  EXPECT_EQ(SettingsFile("\n" + bom + "[Force]\nCD=E\n").Value("Force", "CD"), std::nullopt);
  EXPECT_EQ(SettingsFile(bom).Text(), bom);
}

}  // namespace
}  // namespace orvane
