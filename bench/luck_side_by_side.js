// Reads "Y M D h m sex" lines (sex 1 male, 0 female) and prints, per line, the start of the luck by
// lunar-javascript (its two methods) and by tyme4ts (its default and minute methods) as JSON, and
// with --terms Y1 Y2 the moments of all 24 terms of those years by both packages.
const { Solar, Lunar } = require(process.env.LUNAR_JS || "lunar-javascript");
const tyme = require(process.env.TYME4TS || "tyme4ts");
const args = process.argv.slice(2);
if (args[0] === "--terms") {
  const names = "小寒 大寒 立春 雨水 惊蛰 春分 清明 谷雨 立夏 小满 芒种 夏至 小暑 大暑 立秋 处暑 白露 秋分 寒露 霜降 立冬 小雪 大雪 冬至".split(" ");
  for (let y = +args[1]; y <= +args[2]; y++) {
    const table = Lunar.fromYmd(y, 6, 1).getJieQiTable();
    names.forEach((n, i) => {
      // tyme4ts numbers the terms from 冬至 of the year before: 小寒 is index 1.
      const t = tyme.SolarTerm.fromIndex(y, i + 1).getJulianDay().getSolarTime();
      const pad = (v) => String(v).padStart(2, "0");
      const tymeText = `${t.getYear()}-${pad(t.getMonth())}-${pad(t.getDay())} ${pad(t.getHour())}:${pad(t.getMinute())}:${pad(t.getSecond())}`;
      // The lunar year's table holds the terms around it under their names and, for those of the
      // next solar year, under pinyin keys: take the one in year y.
      const inYear = Object.values(table).filter((s) => s.getYear() === y).map((s) => s.toYmdHms());
      const own = [table[n], ...Object.keys(table).filter((k) => /^[A-Z_]+$/.test(k)).map((k) => table[k])]
        .filter((s) => s && s.getYear() === y && Lunar.fromYmd(y, 6, 1) && s.getLunar().getJieQi() === n);
      console.log([y, n, own.length ? own[0].toYmdHms() : inYear[0], tymeText].join("\t"));
    });
  }
  process.exit(0);
}
const lines = require("fs").readFileSync(0, "utf8").trim().split("\n");
for (const line of lines) {
  const [Y, M, D, h, m, sex] = line.split(/\s+/).map(Number);
  const ec = Solar.fromYmdHms(Y, M, D, h, m, 0).getLunar().getEightChar();
  const lj = (sect) => { const y = ec.getYun(sex, sect); return [y.getStartYear(), y.getStartMonth(), y.getStartDay(), y.getStartHour(), y.getStartSolar().toYmd()]; };
  const st = tyme.SolarTime.fromYmdHms(Y, M, D, h, m, 0);
  const ty = (provider) => {
    if (provider) tyme.ChildLimit.provider = provider;
    const c = tyme.ChildLimit.fromSolarTime(st, sex ? tyme.Gender.MAN : tyme.Gender.WOMAN);
    const e = c.getEndTime();
    return [c.getYearCount(), c.getMonthCount(), c.getDayCount(), c.getHourCount(), `${e.getYear()}-${String(e.getMonth()).padStart(2, "0")}-${String(e.getDay()).padStart(2, "0")}`];
  };
  console.log(JSON.stringify({ line, lj1: lj(1), lj2: lj(2), tyDefault: ty(new tyme.DefaultChildLimitProvider()), tySect2: ty(new tyme.LunarSect2ChildLimitProvider()) }));
}
