'use strict';
// The program's WebAssembly, compiled once for all the runs of the page. The page holds it in
// #program-wasm, in the zlib format and in base64, under half its size; the browser inflates it
// (DecompressionStream), or inflate.js where the browser cannot.
const inflate = require('./inflate.js');

let compiled = null;

function base64Bytes(text) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(text);
  const binary = window.atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

async function inflated(bytes) {
  if (typeof DecompressionStream !== 'function') return inflate(bytes);
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The compiled module, its compilation begun at the first call.
function compile() {
  if (!compiled) {
    const text = document.getElementById('program-wasm').textContent.trim();
    compiled = inflated(base64Bytes(text)).then((bytes) => WebAssembly.compile(bytes));
  }
  return compiled;
}

// Emscripten's hook for a new instance of the program (`instantiateWasm`): an instance of the
// compiled module with the imports of this instance, handed to `receive`.
function instantiate(module) {
  return (imports, receive) => {
    WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
    return {};
  };
}

module.exports = { compile, instantiate };
