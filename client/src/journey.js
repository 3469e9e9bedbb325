// The journey data published to the page: the calendar, the weather view,
// the run identity and the run records with their provider contract, the
// footer with its quotes and the UTC+8 date format, the story pages and the
// field guide.
export { calendar } from './sim/calendar.js';
export { weatherView } from './sim/weather.js';
export { createRun, ensureRun } from './sim/run.js';
export {
  HISTORY_KEY, MAX_RECORDS, outcomes, providers, recordFromState, validRecord, sortRecords, mergeRecords,
  createStore, localProvider, registerOnlineProvider, rememberRun,
} from './sim/records.js';
export { quotes } from './data/footer.js';
export { formatUTC8 } from './sim/utc8.js';
export { startFooter } from './shell/footer.js';
export { story, endingScenes, passingShipScene, letter } from './data/story.js';
export { guide } from './data/guide.js';
