// The program's WebAssembly, compiled once for all the runs of the page. The page holds it in
// #program-wasm, in the zlib format and seven bits to a character (seven_bits.js), under half its
// size; the browser inflates it (DecompressionStream, which every browser that the page supports
// has).
import { sevenBitBytes } from './seven_bits.js';

// The compilation is begun by the page's first script (start.js, in its head) while the rest of
// the page is read, and awaited by its main script for each run. The two are bundled apart, so
// the one promise is kept on `window`, under this name, where both find it.
const COMPILED = 'exercitiiCompiledProgram';

async function inflated(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The compiled module, its compilation begun at the first call.
function compile() {
  if (!window[COMPILED]) {
    const text = document.getElementById('program-wasm').textContent;
    // Begun in a promise, so that a browser without DecompressionStream fails the run that
    // awaits it, not the script that begins it.
    window[COMPILED] = Promise.resolve(text)
      .then((t) => inflated(sevenBitBytes(t)))
      .then((bytes) => WebAssembly.compile(bytes));
  }
  return window[COMPILED];
}

// Emscripten's hook for a new instance of the program (`instantiateWasm`): an instance of the
// compiled module with the imports of this instance, handed to `receive`.
function instantiate(module) {
  return (imports, receive) => {
    WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
    return {};
  };
}

export { compile, instantiate };
