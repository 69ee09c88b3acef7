// The program's contract with the page, as the program writes it (web/contract.h), which the
// build put into the page: the lists that both share, the choices, the prompt of the choice and
// the grid of the window. The page has it before its program is compiled, and checks it as it
// starts against the names that its scripts use (contract.js).
import * as Contract from './contract.js';

const CONTRACT = JSON.parse(document.getElementById('program-contract').textContent);
Contract.check(CONTRACT);

export default CONTRACT;
