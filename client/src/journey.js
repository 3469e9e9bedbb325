// The journey data published to the page: the calendar, the weather view,
// and the footer with its quotes and the UTC+8 date format.
export { calendar } from './sim/calendar.js';
export { weatherView } from './sim/weather.js';
export { quotes } from './data/footer.js';
export { formatUTC8 } from './sim/utc8.js';
export { startFooter } from './shell/footer.js';
