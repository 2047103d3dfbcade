// Writes the manual page. Arguments: output file, version, date (YYYY-MM-DD).
#include <cstdio>
#include <fstream>

#include "app/Options.h"
#include "packaging/manpage/ManPage.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT VERSION DATE\n", argv[0]);
    return 2;
  }
  const ManPageInfo info{"binomial", argv[2], argv[3], ProgramSummary(), ProgramOptions()};
  std::ofstream out(argv[1], std::ios::binary);
  out << ManPage(info);
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
