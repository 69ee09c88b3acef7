// The page's program against the terminal program on generated sessions: every choice, typed,
// pasted and edited, with failed reads and faults (see sessions.mjs for what is compared). The
// suite runs a quick form; `make web-compare` a long one (EXERCITII_COMPARE_SESSIONS sessions
// from the seed EXERCITII_COMPARE_SEED).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';

import { openPage, pagePath, programPath, sharedBrowser } from './harness.mjs';
import { compareSession, nativeBytes, session } from './sessions.mjs';

const count = Number(process.env.EXERCITII_COMPARE_SESSIONS || 80);
const firstSeed = Number(process.env.EXERCITII_COMPARE_SEED || 1);
const title = decodeURIComponent(new URL(`file://${pagePath}`).pathname);

// The ways a run ends and the reports it shows; every one of them is among the sessions
// compared, the rarer ones found among the later seeds when the first do not have them.
const KINDS = [
  'normal',
  'integer_divide_fault',
  'Floating Point: Divide by Zero',
  'Floating Point: Invalid',
  'Floating Point: Overflow',
  'sqrt: DOMAIN error',
];

// The kinds of a session as the terminal program shows them, its input piped in at once.
function nativeKinds(s) {
  const input = s.lines.map((l) => `${nativeBytes(l)}\n`).join('') + nativeBytes(s.rest);
  return new Promise((resolve) => {
    const child = spawn(programPath, [], { stdio: ['pipe', 'ignore', 'pipe'] });
    let err = '';
    child.stderr.on('data', (d) => {
      err += d;
    });
    child.on('close', (status, signal) => {
      const kinds = KINDS.filter((k) => err.includes(`exercitii: ${k}\n`));
      if (signal === 'SIGFPE') kinds.push('integer_divide_fault');
      if (status === 0) kinds.push('normal');
      resolve(kinds);
    });
    child.stdin.end(Buffer.from(input, 'latin1'));
  });
}

const shared = sharedBrowser();

describe('the page against the terminal program', () => {
  test(
    `${count} generated sessions from seed ${firstSeed}, and every way a run ends`,
    { timeout: 120000 + count * 2000 },
    async () => {
      const page = await openPage(shared.browser);
      try {
        const tally = {};
        const compare = async (s) => {
          const { ending, boxes } = await compareSession(page, s, title);
          for (const what of [ending, ...boxes.map((b) => b.trim())]) {
            tally[what] = (tally[what] || 0) + 1;
          }
        };
        const started = performance.now();
        for (let i = 0; i < count; i += 1) {
          // The first sessions take each choice in turn.
          await compare(session(firstSeed + i, i < 26 ? String(i) : undefined));
        }
        // The later seeds, sixteen at a time, classified by the terminal program alone.
        const last = firstSeed + count + 20000;
        for (let seed = firstSeed + count; seed < last; seed += 16) {
          if (KINDS.every((k) => k in tally)) break;
          const batch = Array.from({ length: 16 }, (_, i) => session(seed + i));
          const kinds = await Promise.all(batch.map(nativeKinds));
          for (let i = 0; i < batch.length; i += 1) {
            if (kinds[i].some((k) => !(k in tally))) await compare(batch[i]);
          }
        }
        assert.deepEqual(
          KINDS.filter((k) => !(k in tally)),
          [],
        );
        assert.deepEqual(page.errors.map(String), []);
        const seconds = ((performance.now() - started) / 1000).toFixed(1);
        console.log(
          `${count} sessions and the rarer endings in ${seconds} s: ${JSON.stringify(tally)}`,
        );
      } finally {
        await page.context().close();
      }
    },
  );
});
