// Writes rankora-cli(1) from its template: the lines ".\" %OPTIONS%" and
// ".\" %SETTINGS%" become the options and the settings of rankora-cli --help,
// taken from the same tables, so the page cannot fall behind the program.
//
//   rankora_man_page TEMPLATE OUTPUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/cli_options.h"

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "usage: rankora_man_page TEMPLATE OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "rankora_man_page: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream page;
  for (std::string line; std::getline(in, line);) {
    if (line == ".\\\" %OPTIONS%") {
      page << rankora::ManPageOptions();
    } else if (line == ".\\\" %SETTINGS%") {
      page << rankora::ManPageSettings();
    } else {
      page << line << "\n";
    }
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << page.str();
  out.close();
  if (!out) {
    std::cerr << "rankora_man_page: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
