// The scenes the page benchmarks play, as edits of a stored run (the body of
// a function of `G`, run on the saved state before it is continued).

const NIGHT = `G.time = 2 * 240 + 0.75 * 240; G.worldTime = G.time; G.dayAnnounced = 3;
  G.p.hp = 100; G.build.fire = true; G.fuel = 300; G.torch = 300;`;

export const SCENES = {
  day: "G.area = 'home'; G.time = 100; G.worldTime = 100; G.p.x = 1038; G.p.y = 1060;",
  // Day 3 after dusk is a rainy night; the night's raid is over, so no pack
  // cuts the walk short.
  night: `${NIGHT} G.raidDay = 3; G.p.x = 1038; G.p.y = 1020;`,
  sea: "G.time = 100; G.worldTime = 100; G.area = 'sea'; G.p.x = 450; G.p.y = 1372; G.build.boat = true;",
  cave: "G.time = 100; G.worldTime = 100; G.area = 'cave'; G.p.x = 1044; G.p.y = 708;",
  // Every shelter kind around the camp, every camp building, the farm sown
  // and ripe, the night of day 6 with its raid not yet come: it comes at once.
  camp: `G.area = 'home'; G.time = 5 * 240 + 0.75 * 240; G.worldTime = G.time; G.dayAnnounced = 6; G.raidDay = 3;
  G.p.x = 1008; G.p.y = 1010; G.p.hp = 100; G.fuel = 300; G.torch = 300;
  Object.assign(G.build, { fire: true, wall: true, bench: true, kiln: true, farm: true });
  G.farms = [{ at: 0 }, { at: G.worldTime - 10 }, { at: 0 }];
  G.shelters = ['tent', 'hut', 'lodge', 'hearth', 'icebox', 'dryer'].map((type, i) => ({
    id: 's-' + i, type, area: 'home', x: 880 + (i % 3) * 125, y: 900 + Math.floor(i / 3) * 190,
    hp: 100, fuel: 300, stock: {}, ages: {}, dry: null }));`,
};
