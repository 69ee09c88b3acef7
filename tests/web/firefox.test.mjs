// The page in Firefox, the system's firefox-esr driven through WebDriver BiDi by puppeteer-core:
// the scenarios shared with the Chromium tests (scenarios.mjs), the menu, typed dialogues, the
// line editing, a paste, every fault's box, the phone's screen and the figure of each dialogue,
// and the page in a classroom (classroom.mjs).
// Skipped, with the reason, where Firefox or puppeteer-core is not installed.
import { describe, test } from 'node:test';

import { classroomScenarios } from './classroom.mjs';
import { firefoxScenarios } from './engines.mjs';
import { figureScenarios, pageScenarios, register } from './scenarios.mjs';

const firefox = await firefoxScenarios();

if (firefox.available) {
  describe('in Firefox', () => {
    register(
      [...pageScenarios, ...figureScenarios, ...classroomScenarios],
      firefox.withPage,
      firefox.lacks,
    );
  });
} else {
  test('in Firefox', { skip: firefox.reason }, () => {});
}
