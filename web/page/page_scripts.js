// The page's scripts stand in #page-scripts packed as the program's WebAssembly is (deflated,
// seven bits to a character), some three times smaller than as text: the program's contract,
// Emscripten's script and the page's main script, apart by NUL. Once the page is read, the
// contract goes into #program-contract and each script runs, in that order, as the scripts at the
// end of the page's body would.
import { inflated } from './program_wasm.js';
import { sevenBitBytes } from './seven_bits.js';

const read = () =>
  document.readyState !== 'loading'
    ? Promise.resolve()
    : new Promise((resolve) => {
        document.addEventListener('DOMContentLoaded', resolve, { once: true });
      });

// A browser that cannot inflate them (none that the page supports) gets a line that says so
// in place of a page that does nothing.
const UNPACK_FAILED =
  'Pagina nu poate porni în acest browser: folosiți Chromium, Edge, Firefox sau Safari, ' +
  'o versiune mai nouă.';

async function unpack() {
  try {
    const text = document.getElementById('page-scripts').textContent;
    const bytes = await inflated(sevenBitBytes(text));
    const [contract, ...scripts] = new TextDecoder().decode(bytes).split('\0');
    await read();
    document.getElementById('program-contract').textContent = contract;
    for (const source of scripts) {
      const script = document.createElement('script');
      script.textContent = source;
      document.body.append(script);
    }
  } catch (error) {
    await read();
    const message = document.getElementById('page-message');
    message.textContent = UNPACK_FAILED;
    message.hidden = false;
    throw error;
  }
}

export { unpack };
