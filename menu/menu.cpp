#include "menu/menu.h"

#include <cstddef>
#include <string>

#include "menu/choices.h"

namespace exercitii {

void dispatch(Console& con, Int16 n) {
  const int number = n.value();
  if (number < 1 || number > static_cast<int>(kChoices.size())) {
    con.step<StepKind::no_choice>(n);
    return;
  }
  const Choice& choice = kChoices[static_cast<std::size_t>(number - 1)];
  if (choice.line.empty()) {
    con.step<StepKind::credits>();
  } else {
    con.step<StepKind::choice>(n);
  }
  choice.run(con);
}

namespace {

// The answer: what the run wrote after its last read.
void tell_answer(Console& con) {
  con.explain([&] {
    const std::string answer = con.written_since_read();
    if (answer.empty()) {
      con.step<StepKind::no_answer>();
    } else {
      con.step<StepKind::answer>(answer);
    }
  });
}

// What a run wrote after its last read, before a fault ended it.
void tell_written_before_fault(Console& con) {
  con.explain([&] {
    const std::string written = con.written_since_read();
    if (!written.empty()) con.step<StepKind::written_before_fault>(written);
  });
}

// What a real fault means, with the status that the run ends with.
void tell_real_fault(Console& con, RealFaultKind kind) {
  tell_written_before_fault(con);
  const std::string report = real_fault_report(kind);
  const Int32 status = row_of(Ending::real_fault).status;
  switch (kind) {
    case RealFaultKind::invalid:
      con.step<StepKind::fault_invalid>(report, status);
      break;
    case RealFaultKind::divide_by_zero:
      con.step<StepKind::fault_divide_by_zero>(report, status);
      break;
    case RealFaultKind::overflow:
      con.step<StepKind::fault_overflow>(report, status);
      break;
  }
}

}  // namespace

Outcome run_session(Console& con) {
  Outcome outcome;
  try {
    try {
      for (const Choice& choice : kChoices) {
        if (choice.line.empty()) continue;
        con.write(choice.line);
        con.line_break();
      }
      con.write(kChoicePrompt);
      // A choice whose read fails keeps the value 0, which selects nothing.
      Int16 n;
      con.read(n);
      dispatch(con, n);
      tell_answer(con);
      con.flush();
    } catch (const RealFault& fault) {
      outcome.ending = Ending::real_fault;
      outcome.real_fault = fault.kind();
      con.explain([&] { tell_real_fault(con, fault.kind()); });
      con.report_real_fault(fault.kind());
    } catch (const IntegerDivideFault&) {
      outcome.ending = Ending::integer_divide_fault;
      tell_written_before_fault(con);
      con.step<StepKind::fault_integer_divide>();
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
