// Durable tools: which iron tool spares which stone one, and the status
// lines the hotbar shows for a tool.
export const ironFor = { axe: { key: 'ironaxe', name: '铁斧' }, pick: { key: 'ironpick', name: '铁镐' } };

export const toolNoteText = {
  bowOwned: '永久使用',
  bowMissing: '尚未制作 · 制作后永久使用',
  arrows: (n) => ` · 剩余箭矢 ${n} 支`,
  broken: '耐久 0% · 已损坏，点击重新制作',
  neverMade: '尚未制作',
  percent: (n) => `耐久 ${n}%`,
  ironFirst: (name) => ` · 采集优先使用${name}，不消耗此工具耐久`,
  wearsOut: ' · 耗尽后需要重新制作',
};
