// The journey data published to the page: the calendar and the weather view.
export { calendar } from './sim/calendar.js';
export { weatherView } from './sim/weather.js';
// The story pages, the field guide and the date format.
export { story, endingScenes, passingShipScene, letter } from './data/story.js';
export { guide } from './data/guide.js';
export { formatUTC8 } from './sim/utc8.js';
