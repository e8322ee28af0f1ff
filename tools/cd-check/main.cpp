// cd-check CD_FOLDER: lists what the guide would find wrong on a CD folder and
// exits 1 when anything is an error (0 when it is sound, 2 on a wrong call).
#include <cstdio>
#include <filesystem>

#include "cd_check.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cd-check CD_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = std::filesystem::absolute(argv[1]);
  int errors = 0;
  int warnings = 0;
  for (const orvane::cdcheck::Finding& finding : orvane::cdcheck::CheckCd(root)) {
    std::printf("%s\n", orvane::cdcheck::Describe(finding).c_str());
    (finding.severity == orvane::cdcheck::Severity::kError ? errors : warnings) += 1;
  }
  std::printf("cd-check: %d error(s), %d warning(s) in %s\n", errors, warnings, root.string().c_str());
  return errors == 0 ? 0 : 1;
}
