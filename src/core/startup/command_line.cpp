/*
 * Decides from the arguments whether to start the guide, print the help or print the version, and
 * builds those two texts. The help is put together from fixed pieces. Between them go the settings
 * file path, the two default network addresses and an example settings file written by the
 * settings writer itself.
 */
#include "core/startup/command_line.h"

#include "core/system/settings_names.h"
#include "core/system/settings_file.h"

namespace orvane {

CommandLineRequest RequestOf(const std::vector<std::string>& arguments) {
  // Any argument count other than one starts the guide, so "--help -i" or no arguments at all
  // start it rather than printing help.
  if (arguments.size() != 1) return CommandLineRequest::Start;
  if (arguments[0] == "--help") return CommandLineRequest::Help;
  if (arguments[0] == "--version") return CommandLineRequest::Version;
  // The comparisons are exact, so a single "-i" or "--HELP" also starts the guide.
  return CommandLineRequest::Start;
}

std::string HelpText(std::string_view settingsFile) {
  // The example is written by the settings file's own writer, so it shows
  // keys as the file spells them ("CD*" is "CD%2A").
  SettingsFile example("");
  example.SetValue(kForceSection, kCdRootKey, "/path/to/cd/");
  std::string text =
      "Usage: orvane-guide [-i]\n"
      "       orvane-guide --help | --version\n"
      "\n"
      "The ORVANE Guide is a multimedia tutor for getting connected to the internet\n"
      "with \"The Telvarro Toolkit\". It docks as a narrow bar on the right edge of the\n"
      "screen and plays its lessons from the Toolkit's CD.\n"
      "\n"
      "  -i         open on the getting-connected menu, as after the free-access\n"
      "             installer; found anywhere on the command line, in any case\n"
      "  --help     print this help and exit\n"
      "  --version  print the version and exit\n"
      "\n"
      "Settings file: ";
  text += settingsFile;
  text +=
      "\n"
      "  ($XDG_CONFIG_HOME/ORVANE/Guide.ini, by default ~/.config/ORVANE/Guide.ini)\n"
      "\n"
      "Section [Force], read by the guide and never written by it:\n"
      "  CD*     the CD folder to play from, ending with \"/\", used as written\n"
      "  CD      a drive letter, used as the folder \"LETTER:/\" when CD* is empty\n"
      "  Modem   True or False: the modem test's result\n"
      "  Phone   True or False: the telephone-line test's result\n"
      "  ISP     True or False: the internet-provider test's result\n"
      "          (a forced result written without lower-case letters, such as TRUE,\n"
      "          is used once and then removed)\n"
      "\n"
      "Section [Network]:\n"
      "  PhoneTestAddress  the address the telephone-line test requests\n"
      "                    (by default ";
  // The defaults are inserted from the named constants rather than copied into the text, so the
  // help shows whatever those constants hold.
  text += kDefaultPhoneTestAddress;
  text +=
      ")\n"
      "  ProviderAddress   the internet provider in the desktop shortcut\n"
      "                    (by default ";
  text += kDefaultProviderAddress;
  text +=
      ")\n"
      "\n"
      "The guide keeps its test results in section [AppData]. To play from a folder\n"
      "instead of a CD, the file holds:\n"
      "\n";
  // The help ends with the settings file text that SetValue produced above, spelled as the file
  // spells its keys.
  text += example.Text();
  return text;
}

std::string VersionText(std::string_view version) {
  // A newline ends the text, so it can be written to the output as it is.
  return "ORVANE Guide " + std::string(version) + "\n";
}

}  // namespace orvane
