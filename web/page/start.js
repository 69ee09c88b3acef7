// The page's first script, in its head right after the program's WebAssembly and the page's
// packed scripts: the compilation begun while the browser reads the rest of the page, and the
// scripts unpacked, to run once it is read.
import { compile } from './program_wasm.js';
import { unpack } from './page_scripts.js';

compile();
unpack();
