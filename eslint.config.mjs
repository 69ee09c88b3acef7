// The lint rules of every script of the page and of its tests: ESLint's recommended rules, with
// the globals of where each runs.
import js from '@eslint/js';

const browser = Object.fromEntries(
  [
    'window',
    'document',
    'navigator',
    'performance',
    'requestAnimationFrame',
    'cancelAnimationFrame',
    'getComputedStyle',
    'CustomEvent',
    'DataTransfer',
    'ClipboardEvent',
    'InputEvent',
    'MutationObserver',
    'KeyboardEvent',
    'Blob',
    'File',
    'FileReader',
    'DragEvent',
    'AudioContext',
    'WebAssembly',
    'setTimeout',
    'clearTimeout',
    'console',
    'HTMLElement',
    'MessageChannel',
    'DecompressionStream',
    'TextDecoder',
    'Response',
    'URL',
    'localStorage',
  ].map((name) => [name, 'readonly']),
);
const node = Object.fromEntries(
  [
    'process',
    'console',
    'setTimeout',
    'clearTimeout',
    'Buffer',
    '__dirname',
    'performance',
    'URL',
    'TextDecoder',
  ].map((name) => [name, 'readonly']),
);
// What the page's own scripts put on `window`, which the browser tests read in the page.
const page = Object.fromEntries(
  [
    'ExercitiiPage',
    'ExercitiiBeep',
    'ExercitiiErrorBox',
    'ExercitiiFigurePanel',
    'ExercitiiSteps',
    'ExercitiiHistory',
    'ExercitiiContract',
    'ExercitiiFigures',
    'ExercitiiNames',
    'Navigator',
    'AudioContext',
    'axe',
  ].map((name) => [name, 'readonly']),
);

export default [
  { ignores: ['build*/**', 'node_modules/**', 'fuzz-out/**'] },
  js.configs.recommended,
  {
    rules: {
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    // The page's modules (ES modules, bundled by esbuild for the page, imported by node in the
    // tests).
    files: ['web/page/**/*.js'],
    languageOptions: { sourceType: 'module', globals: browser },
  },
  {
    // The page's assembly, run by node in the build.
    files: ['web/tools/*.mjs'],
    languageOptions: { sourceType: 'module', globals: node },
  },
  {
    files: ['tests/web/**/*.cjs'],
    languageOptions: { sourceType: 'commonjs', globals: node },
  },
  {
    // The session of the installed page that autopkgtest runs, under Debian's node.
    files: ['debian/tests/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: node },
  },
  {
    files: ['tests/web/**/*.mjs', '*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...node, ...browser, ...page } },
  },
];
