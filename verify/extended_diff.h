// The differential check of the extended format: one operation run by the software format and
// by the x87 unit on the same operand bits, the result bits and the faults compared.
//
// API, for any driver of the check (the quick test, the long run, a fuzz target):
//   - `operations()` (operations.h): the table of the operations compared, with their names and
//     what they take; a driver numbers them by their place in it.
//   - `Operands` (operands.h): two extended operands, or the source bits of a widening.
//   - `compare(op, operands)`: runs both and returns the mismatch, or nothing when every bit and
//     every fault agree, or when the operation is not compared on the operands (`compared_on`).
//     Two levels are compared: the bare operation (result bits and the fault flags, as the unit
//     sets them) on every encoding, and what each implementation of `Ext` makes where the
//     contract asks the two to agree (`ext_faults_agree`): the fault it throws, and for an
//     operation that only `Ext` has, its result.
//   - `run_software` (operations.h), `run_hardware`: each side alone, as the cases replayed by a
//     build without the unit are written (case_file.h).
//   - `describe(op, operands, mismatch)` (operations.h): one line for a report.
//   - `Generator` and the edge values (operand_generator.h): the operands of each class.
// Only where the x87 unit exists (x86, with its 80-bit extended format); distinct threads may run
// it at once (the unit's status is per thread).
#pragma once

#include <optional>

#include "verify/operand_generator.h"  // IWYU pragma: export
#include "verify/operands.h"           // IWYU pragma: export
#include "verify/operations.h"         // IWYU pragma: export

namespace exercitii::verify {

// What the x87 unit makes of the operands.
Result run_hardware(const Operation& op, const Operands& operands);
std::optional<Mismatch> compare(const Operation& op, const Operands& operands);

}  // namespace exercitii::verify
