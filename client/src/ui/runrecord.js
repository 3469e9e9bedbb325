// The one place an ended run enters the run records: defeat and rescue call
// it; the records store connects through the hook when it is installed.
import { S } from '../shell/context.js';
import { uiHooks } from './state.js';

export function recordRun(outcome) {
  if (S.G) uiHooks.rememberRun?.(outcome, S.G);
}
