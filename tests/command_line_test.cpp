// The command line: --help and --version write to standard output and end with status 0 without
// reading input; every other argument is ignored, so such a run is byte for byte a run without
// arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_runner.h"

namespace exercitii::testing {
namespace {

const std::string kUsage =
    "Utilizare: exercitii [--pasi] [--help | --version]\n"
    "\n"
    "Exercitii de aritmetica, algebra si geometrie: douazeci si patru de exercitii\n"
    "scolare la consola. O rulare este un exercitiu: programul scrie meniul, intreaba\n"
    "\"Ce doriti?=\", citeste numarul exercitiului, cere pe rand datele lui si scrie\n"
    "raspunsul.\n"
    "\n"
    "Interactiv: porniti exercitii, scrieti numarul exercitiului, apoi fiecare numar\n"
    "cerut, urmat de Enter.\n"
    "Cu raspunsuri pregatite: scrieti intr-un fisier numarul exercitiului si datele\n"
    "lui, cate unul pe rand, si porniti exercitii < raspunsuri.txt\n"
    "\n"
    "  --pasi     scrie la iesirea de eroare pasii rezolvarii, in romana, dupa\n"
    "             raspuns: exercitii --pasi < raspunsuri.txt 2> pasi.txt\n"
    "  --help     afiseaza acest ajutor si iese\n"
    "  --version  afiseaza numele si versiunea si iese\n"
    "\n"
    "Manualul, cu exemple pentru profesori: man exercitii\n";

const std::string kVersion =
    "exercitii " EXERCITII_VERSION
    "\n"
    "Copyright (c) 2026 exercitii maintainers\n"
    "Licenta MIT: programul poate fi folosit, schimbat si dat mai departe liber;\n"
    "nu are nicio garantie.\n";

struct Case {
  std::vector<std::string> args;
  const std::string* out;  // nullptr: the run of the input, as without arguments
};

// A run whose input is an answer, so that a run that read it would show it.
const std::string kInput = "18\n7\n2\n";

TEST(CommandLine, HelpAndVersionOrARunAsWithoutArguments) {
  const ProgramRun plain = run_program(kInput);
  ASSERT_EQ(plain.out, kMenuText + "a=b=r=1c=3");
  const Case cases[] = {
      {{"--help"}, &kUsage},
      {{"--version"}, &kVersion},
      {{"file.txt", "--help"}, &kUsage},     // options after other arguments count
      {{"--version", "--help"}, &kVersion},  // the first of the two decides
      {{"--help", "--version"}, &kUsage},
      {{"--", "--help"}, nullptr},  // "--" ends the options
      {{"--pasi", "--help"}, &kUsage},
      {{"--", "--pasi"}, nullptr},
      {{"--PASI"}, nullptr},
      {{"-h"}, nullptr},            // no short options, no abbreviations
      {{"--vers"}, nullptr},
      {{"--HELP"}, nullptr},
      {{"--help=1"}, nullptr},
      {{""}, nullptr},
      {{"25", "x", "-"}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ProgramRun run = run_program(kInput, c.args);
    EXPECT_EQ(run.out, c.out != nullptr ? *c.out : plain.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.signal, 0);
  }
}

}  // namespace
}  // namespace exercitii::testing
