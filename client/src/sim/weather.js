// The weather icon and label record shown by the HUD, a pure function of
// five flags.
import { weatherLabels, cycleLabels, WEATHER_DIR } from '../data/calendar.js';

export function weatherView({ underground = false, raining = false, foggy = false, windy = false, dark = false } = {}) {
  const key = underground ? 'cave' : raining ? 'rain' : windy ? 'wind' : foggy ? 'fog' : 'clear';
  const cycleKey = dark ? 'night' : 'day';
  return {
    key,
    label: weatherLabels[key],
    alt: weatherLabels[key],
    src: `${WEATHER_DIR}weather-${key}.svg`,
    cycleKey,
    cycleAlt: cycleLabels[cycleKey],
    cycleSrc: `${WEATHER_DIR}cycle-${cycleKey}.svg`,
  };
}
