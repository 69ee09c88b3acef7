#include "menu/menu.h"

#include <cstddef>

#include "menu/choices.h"

namespace exercitii {

void dispatch(Console& con, Int16 n) {
  const int number = n.value();
  if (number < 1 || number > static_cast<int>(kChoices.size())) return;
  kChoices[static_cast<std::size_t>(number - 1)].run(con);
}

Outcome run_session(Console& con) {
  Outcome outcome;
  try {
    try {
      for (const Choice& choice : kChoices) {
        if (choice.line.empty()) continue;
        con.write(choice.line);
        con.line_break();
      }
      con.write("Ce doriti?=");
      // A choice whose read fails keeps the value 0, which selects nothing.
      Int16 n;
      con.read(n);
      dispatch(con, n);
      con.flush();
    } catch (const RealFault& fault) {
      outcome.ending = Ending::real_fault;
      outcome.real_fault = fault.kind();
      con.report_real_fault(fault.kind());
    } catch (const IntegerDivideFault&) {
      outcome.ending = Ending::integer_divide_fault;
      con.end_by_integer_divide_fault();
    }
  } catch (const OutputError&) {
    outcome.ending = Ending::output_error;
  } catch (const InputError&) {
    // Everything written before the read was already shown: a read flushes before it waits.
    outcome.ending = Ending::input_error;
  }
  return outcome;
}

}  // namespace exercitii
