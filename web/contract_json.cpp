// The program's contract with the page (contract.h), written to standard output as JSON: the
// build of the page runs this under node and puts what it writes into the page.
#include <cstdio>
#include <string>

#include "web/contract.h"

int main() {
  const std::string json = exercitii::web::contract_json();
  std::fputs(json.c_str(), stdout);
  std::fputc('\n', stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
