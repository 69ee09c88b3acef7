'use strict';
// The page's scripts are CommonJS modules, as node loads them in the tests. The assembly of the
// page wraps each one in `PageModules.define(name, function (module, exports, require) {...})`,
// with its path below web/page/ as its name; `PageModules.require` runs a module the first time
// it is asked for and hands out its exports. A module asks for another by a path relative to its
// own folder ("./svg.js", "../window.js").
// eslint-disable-next-line no-unused-vars
const PageModules = (() => {
  const factories = new Map();
  const loaded = new Map();

  // The name of the module that `request` means from within the module `from`.
  function resolve(from, request) {
    if (!request.startsWith('./') && !request.startsWith('../')) {
      throw new Error(`module ${from}: "${request}" is not a path relative to its folder`);
    }
    const parts = from.split('/').slice(0, -1);
    for (const part of request.split('/')) {
      if (part === '..') parts.pop();
      else if (part !== '.') parts.push(part);
    }
    return parts.join('/');
  }

  function load(name) {
    if (loaded.has(name)) return loaded.get(name).exports;
    const factory = factories.get(name);
    if (!factory) throw new Error(`no module ${name} in the page`);
    const module = { exports: {} };
    loaded.set(name, module);
    factory(module, module.exports, (request) => load(resolve(name, request)));
    return module.exports;
  }

  return {
    define: (name, factory) => factories.set(name, factory),
    require: load,
  };
})();
