// The names of the program's values that the page's scripts use. The program's contract with the
// page (web/contract.h, put into the page by its build: page_contract.js) holds each list of
// names, such as the event kinds, as its own enums name them. A script declares here the names it uses of a list, and uses them
// through what `names` gives back instead of spelling them again; `check` then finds each name
// declared by any script in the program's list, so that a name that the program does not have
// (misspelt, or renamed in the program) stops the page at once instead of matching nothing.

// The names declared so far, for each list of the contract, and the contract last checked: a
// script that the page loads after the check has its names checked as it declares them.
const declared = new Map();
let checked = null;

// Declares that a script uses `wanted` of the contract's list `list`, and gives them as an object
// whose property `n` is the name `n`; reading a name that was not declared throws. The names are
// the object's own properties, read as fast as any; only a name that is not among them reaches
// the check, on the object's prototype.
function names(list, ...wanted) {
  if (!declared.has(list)) declared.set(list, new Set());
  const table = Object.create(undeclared(list));
  for (const name of wanted) {
    declared.get(list).add(name);
    table[name] = name;
  }
  if (checked) checkList(checked, list, wanted);
  return Object.freeze(table);
}

// What a table of `list` finds behind its own names: the properties of every object, and for any
// other name an error.
function undeclared(list) {
  return new Proxy(Object.prototype, {
    get(target, key, receiver) {
      if (typeof key === 'string' && !(key in target))
        throw new Error(`"${key}" is not among the names of ${list} declared here`);
      return Reflect.get(target, key, receiver);
    },
  });
}

// The names of one of the contract's lists: a list of names or of rows with a name each, or an
// object keyed by them; "list.row" names the values of the row `row` of `list`, such as those of
// a kind of fact ("fact_kinds.two_roots").
function namesIn(contract, list) {
  const [top, row] = list.split('.');
  let given = contract[top];
  if (given !== undefined && row !== undefined)
    given = Array.isArray(given) ? given.find((r) => r.name === row)?.values : undefined;
  if (given === undefined) throw new Error(`the program's contract has no list "${list}"`);
  if (!Array.isArray(given)) return Object.keys(given);
  return given.map((entry) => (typeof entry === 'string' ? entry : entry.name));
}

function checkList(contract, list, wanted) {
  const given = namesIn(contract, list);
  for (const name of wanted) {
    if (!given.includes(name))
      throw new Error(
        `the page uses the name "${name}" of ${list}, which the program does not have`,
      );
  }
}

// Throws unless every name that a script of the page has declared is in the program's contract;
// the names that scripts declare from then on are checked against it too.
function check(contract) {
  for (const [list, wanted] of declared) checkList(contract, list, wanted);
  checked = contract;
}

export { names, check };
