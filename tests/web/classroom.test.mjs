// The page in a classroom, in Chromium: the scenarios of classroom.mjs, which run in Firefox too.
import { chromiumScenarios } from './engines.mjs';
import { classroomScenarios } from './classroom.mjs';
import { register } from './scenarios.mjs';

register(classroomScenarios, chromiumScenarios());
