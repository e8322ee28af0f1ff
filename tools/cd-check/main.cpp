// cd-check CD_FOLDER: lists what the guide would find wrong on a CD folder and
// exits 1 when anything is an error (0 when it is sound, 2 on a wrong call).
// cd-check --wrap: breaks each line of its input (a sentence of commentary,
// UTF-8) into lines that fit the commentary box, and ends each sentence's
// lines with an empty line; for authors of speech files. Lines come out as
// they are decided, so a long input shows its first lines at once.
// Lines are measured in the commentary's own font, as the guide draws them.
// cd-check --buttons: lists the menu buttons that flash cues name, a line
// each by index: the index, a tab and the caption, and where the button has a
// second face, a tab and that face's caption (the sample CD builder reads it).
#include <QGuiApplication>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "cd_check.h"
#include "commentary_fit.h"
#include "core/guide/menu_buttons.h"
#include "core/media/scrolly.h"
#include "platform/qt/media/commentary_font.h"

namespace {

int32_t MeasuredWidth(const std::string& line) {
  return orvane::qt::CommentaryLineWidth(QString::fromStdString(line));
}

int Wrap() {
  orvane::cdcheck::SentenceWrapper wrapper(orvane::Scrolly::kTextWidth, MeasuredWidth,
                                           [](const std::string& line) { std::cout << line << '\n'; });
  std::array<char, 64 * 1024> input{};
  ssize_t count = 0;
  // Whatever has arrived is wrapped, and its lines shown before waiting for more.
  while ((count = read(STDIN_FILENO, input.data(), input.size())) != 0) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return 1;
    wrapper.Add({input.data(), static_cast<size_t>(count)});
    std::cout.flush();
  }
  wrapper.Finish();
  std::cout.flush();
  return std::cout.good() ? 0 : 1;
}

int ListButtons() {
  for (int16_t index = 0; index < orvane::kMenuButtonCount; ++index) {
    const orvane::MenuButtonRow& row = orvane::MenuButtonRowOf(orvane::MenuButton(index));
    std::cout << index << '\t' << std::string_view(row.caption);
    if (const std::string_view second = row.secondCaption; !second.empty()) std::cout << '\t' << second;
    std::cout << '\n';
  }
  std::cout.flush();
  return std::cout.good() ? 0 : 1;
}

int Check(const char* folder) {
  const std::filesystem::path root = std::filesystem::absolute(folder);
  const orvane::cdcheck::FindingCount count =
      orvane::cdcheck::CheckCd(root, MeasuredWidth, [](const orvane::cdcheck::Finding& finding) {
        std::printf("%s\n", orvane::cdcheck::Describe(finding).c_str());
      });
  std::printf("cd-check: %zu error(s), %zu warning(s) in %s\n", count.errors, count.warnings, root.string().c_str());
  return count.errors == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cd-check CD_FOLDER | cd-check --wrap | cd-check --buttons\n");
    return 2;
  }
  if (std::strcmp(argv[1], "--buttons") == 0) return ListButtons();
  // Fonts need a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return std::strcmp(argv[1], "--wrap") == 0 ? Wrap() : Check(argv[1]);
}
