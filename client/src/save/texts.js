// Every player-facing line of saving, exporting and importing.

export const LABEL = {
  start: '自动存档',
  saved: '✓ 已存档',
  failed: '保存失败：请导出存档文件',
  deleted: '自动存档已删除',
  elsewhere: '未存档：游戏已在其他页面打开',
};

export const TEXT = {
  slotSaved: '已保存到槽位 ',
  slotFailed: '保存失败，请导出存档文件',
  nothingToExport: '没有可导出的进度。可以先导入存档，或开始第一次冒险。',
  exportedState: '已导出JSON存档。在其他电脑的首页选择“读取 / 导入存档”即可恢复。',
  exportedRaw: '已导出原始数据；它暂不可直接读取，请保留此文件供恢复排查。',
  exportFailed: '导出失败：这份进度无法写成文件，当前存档未改变。',
  fileTooLarge: '文件过大，请选择游戏导出的JSON存档。',
  fileInvalid: '存档格式无效，当前进度未改变。',
  fallbackTitle: '暂时无法保存进度',
  fallbackClose: '返回',
  unsavedStamp: '保存时间未记录',
  fileStem: '螺湾长夜-',
  rawFile: '原始数据备份',
};

export const IMPORT_DIALOG = {
  eyebrow: 'BRING YOUR ADVENTURE HOME',
  title: '读取导入的冒险？',
  replaces: '当前旅程会先另存为“读取前备份”，三个手动槽位不会被覆盖。',
  first: '这是此浏览器的第一段旅程，读取后将保存在本地。',
  confirm: '确认读取这段旅程',
  cancel: '返回存档',
};

// Status lines of the dialogs a save message can land in.
export const STATUS = {
  files: 'saveFileStatus',
  restart: 'restartStatus',
  delete: 'deleteSaveStatus',
};

// Refusals of a load that would replace the progress in play.
export const LOAD_TEXT = {
  unreadable: '无法读取此存档，当前进度未改变。',
  backupFailed: '无法写入读取前备份，已停止读取，当前旅程未改变。请先导出存档。',
  writeFailed: '无法保存读取的进度，当前旅程未改变。请检查浏览器存储或先导出备份。',
  elsewhere: '另一个页面保存了更新的进度。请先继续较新的进度，再读取其他存档。',
};
