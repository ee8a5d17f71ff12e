// The page's copies of the save folder to the browser's storage, with the storage stubbed:
// every request is served by a copy that starts after it, one copy at a time.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const vm = require('node:vm');

function loadPage() {
  const copies = [];
  const context = {
    Module: {},
    FS: { syncfs(populate, finish) { copies.push(finish); } },
    document: { addEventListener() {} },
    window: { addEventListener() {} },
    console: { warn() {} },
  };
  vm.runInNewContext(fs.readFileSync(process.argv[2], 'utf8'), context);
  return { Module: context.Module, copies };
}

const cases = {
  'a request during a copy is answered after the copy that follows it'() {
    const { Module, copies } = loadPage();
    const answered = [];
    Module.persistStorage();
    Module.persistStorage((error) => answered.push(error));
    assert.strictEqual(copies.length, 1);
    copies[0](null);
    assert.deepStrictEqual(answered, []);
    assert.strictEqual(copies.length, 2);
    copies[1](null);
    assert.deepStrictEqual(answered, [null]);
  },
  'requests during one copy share the next one'() {
    const { Module, copies } = loadPage();
    const answered = [];
    Module.persistStorage();
    Module.persistStorage(() => answered.push('first'));
    Module.persistStorage();
    Module.persistStorage(() => answered.push('second'));
    copies[0](null);
    copies[1](null);
    assert.strictEqual(copies.length, 2);
    assert.deepStrictEqual(answered, ['first', 'second']);
  },
  'a failed copy is reported to its callers'() {
    const { Module, copies } = loadPage();
    let answer;
    Module.persistStorage((error) => { answer = error; });
    copies[0]('quota exceeded');
    assert.strictEqual(answer, 'quota exceeded');
  },
  'a frozen save copies only for an import'() {
    const { Module, copies } = loadPage();
    Module.saveFrozen = true;
    Module.persistStorage();
    assert.strictEqual(copies.length, 0);
    let answer = 'none';
    Module.persistStorage((error) => { answer = error; });
    copies[0](null);
    assert.strictEqual(answer, null);
  },
};

for (const [name, run] of Object.entries(cases)) {
  run();
  console.log('ok: ' + name);
}
