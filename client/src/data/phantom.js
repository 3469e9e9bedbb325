// The low-spirit phantom's rule row; the main script adds it to the animal
// table at start-up, as the row the expedition data does not carry.
export const shadow = { hp: 90, speed: 44, aggro: 200, bite: 16, loot: { herb: 2 } };
