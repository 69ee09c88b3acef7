// The page's first script, in its head right after the program's WebAssembly: the compilation
// begun while the browser reads the rest of the page.
import { compile } from './program_wasm.js';

compile();
