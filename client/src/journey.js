// The journey data published to the page: the calendar and the weather view.
export { calendar } from './sim/calendar.js';
export { weatherView } from './sim/weather.js';
