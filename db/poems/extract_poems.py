#!/usr/bin/env python3
"""Extracts the poem library (table sg of KelBirth.dll) from the npm package chinese-poetry (MIT).

Development time only; the build reads the text files this writes. Needs the Debian package opencc
(for t2s) and two versions of the package, unpacked outside the repository:

    mkdir -p /tmp/poetry && cd /tmp/poetry
    npm pack chinese-poetry@1.4.1 chinese-poetry@2.0.1
    tar xzf chinese-poetry-1.4.1.tgz && mv package v1 && tar xzf chinese-poetry-2.0.1.tgz && mv package v2
    python3 db/poems/extract_poems.py /tmp/poetry    # from the repository root

Version 1.4.1 holds the 诗经, 唐诗三百首, 宋词三百首 and 千家诗; version 2.0.1 holds the 楚辞, the 花间集
and the lyrics of the two Southern Tang rulers (南唐二主词).

Each collection becomes one file db/poems/<collection>.txt. A poem is a header line
    @<TAB>d_num<TAB>cd_num<TAB>dynasty<TAB>au_num<TAB>author<TAB>title
followed by its verse lines, one per text line, and an empty line. Dynasties are numbered in time
order; authors are numbered in tree order (by dynasty, then in order of first appearance); poems in
the order of the collections.
"""
import bisect
import gzip
import json
import statistics
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# Time order of the dynasties; cd_num is the position in this list, from 1.
DYNASTIES = ["先秦", "汉", "魏晋", "南北朝", "隋", "唐", "五代", "宋", "元", "明", "清"]

# The 楚辞 poems after the Warring States are by Han authors.
CHUCI_PRE_QIN = {"屈原", "宋玉", "景差"}

# Author names cut short in the source (a character outside its encoding was dropped), found from
# the first lines of their poems.
AUTHOR_FIXES = {
    ("陆", "湿云黏雁影。"): "陆叡",
    ("韩", "频听银签，重燃绛蜡，年华衮衮惊心。"): "韩疁",
    ("赵令", "欲减罗衣寒未去。"): "赵令畤",
    ("张", "幽梦初回，重阴未开，晓色吹成疏雨。"): "张肎",
    ("张", "月洗高梧，露幽草，宝钗楼外秋深。"): "张镃",
}
# Characters the source dropped or mangled.
TEXT_FIXES = [
    ("月洗高梧，露幽草，", "月洗高梧，露漙幽草，"),
]

# Conversions that t2s gets wrong in verse, checked by hand against the poems: 沈 as "sink" is 沉
# except in names; 祇/衹 meaning "only" is 只; 閤 in verse is mostly 阁 (楼阁, 闺阁), which t2s
# turns into 合; 彊 is 强.
T2S_FIXES_BEFORE = [("閤", "阁"), ("衹", "只"), ("彊", "强")]
SHEN_NAMES = ("沈郎", "沈约", "沈侯", "沈园", "沈佺期", "沈氏", "沈家")


def read_conversion_list():
    """db/poems/conversions.tsv: the reviewed words whose simplified form t2s gets wrong in verse and
    names. Each row: the traditional word, the simplified form it must take, why."""
    rows = []
    with open(os.path.join(HERE, "conversions.tsv"), encoding="utf-8") as fh:
        for line in fh:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            word, simplified, _why = line.split("\t")
            rows.append((word, simplified))
    # Longer words first, so 終日乾乾 is kept before 乾乾 is looked at.
    return sorted(rows, key=lambda r: -len(r[0]))


CONVERSIONS = read_conversion_list()
# Placeholders for the protected words: private-use characters, which t2s leaves alone.
PLACEHOLDER_BASE = 0xF0000


def protect(text):
    for i, (word, _) in enumerate(CONVERSIONS):
        if word in text:
            text = text.replace(word, chr(PLACEHOLDER_BASE + i))
    return text


def restore(text):
    if not any(ord(c) >= PLACEHOLDER_BASE for c in text):
        return text
    return "".join(CONVERSIONS[ord(c) - PLACEHOLDER_BASE][1] if ord(c) >= PLACEHOLDER_BASE else c for c in text)


# After t2s, 瞭 outside 瞭望 (protected before) is 了 (clear-eyed, liǎo). 著 stays as t2s leaves it:
# editions of classical verse in simplified characters keep 著 both for zhù (名岂文章著) and for
# zhuó (寒梅著花未); only the colloquial endings of the Song lyrics listed are 着.
def fix_zhe_liao(text):
    return text.replace("瞭", "了")


def t2s(texts):
    """Converts a list of texts with OpenCC's t2s in one run of the opencc tool."""
    joined = "\n\u241e\n".join(protect(t) for t in texts)
    for a, b in T2S_FIXES_BEFORE:
        joined = joined.replace(a, b)
    out = subprocess.run(["opencc", "-c", "t2s.json"], input=joined, capture_output=True, text=True,
                         check=True).stdout
    if out.endswith("\n") and not joined.endswith("\n"):
        out = out[:-1]
    parts = out.split("\n\u241e\n")
    assert len(parts) == len(texts), "opencc changed the number of texts"
    return [restore(fix_zhe_liao(keep_gbk(protect(before), after))) for before, after in zip(texts, parts)]


def in_gbk(ch):
    try:
        ch.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def keep_gbk(before, after):
    """t2s gives a few rare characters forms from the newest extensions (絺 → 𫄨), which the program's
    GBK text cannot hold: such a character keeps its form from before the conversion."""
    if len(before) != len(after):
        return after
    return "".join(b if not in_gbk(a) else a for b, a in zip(before, after))


def fix_verse_after_t2s(text):
    text = re.sub("祇(?!园)", "只", text.replace("神祇", "神\0"))
    text = text.replace("\0", "祇")
    protected = text
    for i, name in enumerate(SHEN_NAMES):
        protected = protected.replace(name, "\1%d\1" % i)
    protected = protected.replace("沈", "沉")
    for i, name in enumerate(SHEN_NAMES):
        protected = protected.replace("\1%d\1" % i, name)
    return protected


ASCII_TO_WIDE = str.maketrans({",": "，", ":": "：", "?": "？", "!": "！", ";": "；", "・": "·"})


def verse_lines(paragraphs):
    """One verse line per text line: notes in brackets dropped, split after 。！？ ；."""
    text = "\n".join(paragraphs).translate(ASCII_TO_WIDE)
    text = re.sub(r"[(（][^()（）]*[)）]", "", text, flags=re.S)
    text = re.sub(r"<[^>]*>|\[[^\]]*\]", "", text)
    text = re.sub(r"(.)々", r"\1\1", text)
    text = text.replace(" ", "").replace("\u3000", "")
    lines = []
    for para in text.split("\n"):
        for piece in re.findall(r"[^。！？；]+[。！？；]*[”」』]?|[。！？；]+", para):
            piece = piece.strip()
            if not piece:
                continue
            if lines and re.fullmatch(r"[。！？；”」』，、]+", piece):
                lines[-1] += piece
            else:
                lines.append(piece)
    return lines


def first_phrase(lines):
    return re.split(r"[，。！？；、：]", lines[0])[0] if lines else ""


def verse_key(lines):
    """The first verse line without punctuation: with author and title, how a repeated poem is
    recognised (editions differ in a word now and then)."""
    return re.sub(r"[^\u3400-\u9fff]", "", lines[0]) if lines else ""


class Library:
    def __init__(self):
        self.poems = []  # dicts: collection, dynasty, author, title, lines
        self.keys = set()

    def add(self, collection, dynasty, author, title, lines, skip_repeats=False, converted=False, fame=0.0):
        if not lines:
            raise ValueError("empty poem %s %s" % (author, title))
        author, title = " ".join(author.split()), " ".join(title.split())  # a few hold line breaks
        keys = {verse_key(lines), (author, title)}
        if skip_repeats and keys & self.keys:
            return False
        self.keys |= keys
        assert dynasty in DYNASTIES, dynasty
        self.poems.append(dict(collection=collection, dynasty=dynasty, author=author, title=title,
                               lines=lines, converted=converted, fame=fame))
        return True

    def simplify_rest(self):
        """The collections given in simplified characters still hold a few traditional forms (於, 後,
        閒 …): they go through t2s as well."""
        rest = [p for p in self.poems if not p["converted"]]
        texts = []
        for p in rest:
            texts += [p["author"], p["title"], "\n".join(p["lines"])]
        converted = t2s(texts)
        for i, p in enumerate(rest):
            p["author"], p["title"] = converted[3 * i], converted[3 * i + 1]
            p["lines"] = fix_verse_after_t2s(converted[3 * i + 2]).split("\n")

    def rank_by_fame(self):
        """Fame rank 1 … N: the anthologies every reader knows first, in CANON order and their own
        order, then the poems the rank files chose, by their fame score (each collection's score is a
        share, so the collections interleave)."""
        canon = [p for p in self.poems if p["collection"] in CANON]
        # stable: the famous pieces first, then each anthology in its own order
        canon.sort(key=lambda p: (bare_title(p["title"]) not in FAMOUS_PIECES, CANON.index(p["collection"])))
        ranked = sorted((p for p in self.poems if p["collection"] not in CANON), key=lambda p: -p["fame"])
        for rank, p in enumerate(canon + ranked, 1):
            p["rank"] = rank

    def write(self):
        self.rank_by_fame()
        authors = {}
        for p in sorted(self.poems, key=lambda p: DYNASTIES.index(p["dynasty"])):  # stable
            authors.setdefault((p["dynasty"], p["author"]), len(authors) + 1)
        files = {}
        for number, p in enumerate(self.poems, 1):
            cd = DYNASTIES.index(p["dynasty"]) + 1
            au = authors[(p["dynasty"], p["author"])]
            head = "\t".join(["@", str(number), str(cd), p["dynasty"], str(au), p["author"], p["title"], str(p["rank"])])
            for field in (p["author"], p["title"]):
                assert "\t" not in field and "\n" not in field
            files.setdefault(p["collection"], []).append(head + "\n" + "\n".join(p["lines"]) + "\n\n")
        for collection, records in files.items():
            text = ("# %s: %d poems, extracted by db/poems/extract_poems.py from the npm package\n"
                    "# chinese-poetry (MIT). Format: see the script.\n\n" % (collection, len(records)))
            text += "".join(records)
            path = os.path.join(HERE, collection + ".txt")
            if collection in COMPRESSED:
                # mtime 0: the same text always gives the same bytes, so a rerun changes nothing.
                with open(path + ".gz", "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw,
                                                                   compresslevel=9, mtime=0) as out:
                    out.write(text.encode("utf-8"))
            else:
                with open(path, "w", encoding="utf-8", newline="\n") as out:
                    out.write(text)
            print(collection, len(records))


def load(path):
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def add_shijing(lib, v1):
    for p in load(os.path.join(v1, "chinese-poetry/shijing/shijing.json")):
        title = "%s（%s）" % (p["title"], p["section"])
        lib.add("shijing", "先秦", "诗经·" + p["chapter"], title, verse_lines(p["content"]))


def add_chuci(lib, v2):
    poems = load(os.path.join(v2, "dist/chuci/chuci.json"))
    sections = {}
    for p in poems:
        sections[p["section"]] = sections.get(p["section"], 0) + 1
    for p in poems:
        title = p["title"] if sections[p["section"]] == 1 else "%s·%s" % (p["section"], p["title"])
        dynasty = "先秦" if p["author"] in CHUCI_PRE_QIN else "汉"
        lib.add("chuci", dynasty, "楚辞·" + p["author"], title, verse_lines(p["content"]))


def traditional_collection(path):
    """(type, title, author, paragraphs) of a 蒙学 collection, converted to simplified together."""
    data = load(path)
    items = []
    for group in data["content"]:
        for p in group["content"]:
            if p["paragraphs"] and isinstance(p["paragraphs"][0], dict):  # a set of poems: one each
                for part in p["paragraphs"]:
                    items.append((p["author"], "%s·%s" % (p["chapter"], part["subchapter"]), part["paragraphs"]))
            else:
                items.append((p["author"], p["chapter"], p["paragraphs"]))
    texts = []
    for author, title, paragraphs in items:
        texts += [author, title, "\n".join(paragraphs)]
    converted = t2s(texts)
    out = []
    for i in range(len(items)):
        author, title, body = converted[3 * i:3 * i + 3]
        out.append((author, title, verse_lines([fix_verse_after_t2s(body)])))
    return out


def add_tang300(lib, v1):
    for author, title, lines in traditional_collection(os.path.join(v1, "chinese-poetry/mengxue/tangshisanbaishou.json")):
        lib.add("tangshi300", "唐", "无名氏" if author == "佚名" else author, title, lines, converted=True)


def add_songci300(lib, v1):
    for p in load(os.path.join(v1, "chinese-poetry/ci/宋词三百首.json")):
        paragraphs = list(p["paragraphs"])
        for a, b in TEXT_FIXES:
            paragraphs = [line.replace(a, b) for line in paragraphs]
        author = AUTHOR_FIXES.get((p["author"], p["paragraphs"][0]), p["author"])
        lines = verse_lines(paragraphs)
        tune = p["rhythmic"].translate(ASCII_TO_WIDE).split("·")[0]
        title = "%s（%s）" % (tune, first_phrase(lines))
        lib.add("songci300", "宋", author, title, lines)


# 花间集 poets who lived and wrote under the Tang; the others belong to the Five Dynasties.
HUAJIAN_TANG = {"温庭筠", "皇甫松"}


def add_wudai(lib, v2):
    """花间集 (without its preface) and the lyrics of the two Southern Tang rulers."""
    base = os.path.join(v2, "dist/wudaishici")
    books = sorted(f for f in os.listdir(os.path.join(base, "huajianji")) if "juan" in f)
    for book in books:
        for p in load(os.path.join(base, "huajianji", book)):
            lines = verse_lines(p["paragraphs"])
            title = "%s（%s）" % (p["rhythmic"].split("·")[0], first_phrase(lines))
            author = p["author"].split()[0]  # one entry reads "尹鹗 六首"
            dynasty = "唐" if author in HUAJIAN_TANG else "五代"
            lib.add("huajianji", dynasty, author, title, lines)
    for p in load(os.path.join(base, "nantang/poetrys.json")):
        lines = verse_lines(p["paragraphs"])
        lib.add("nantang", "五代", p["author"], "%s（%s）" % (p["rhythmic"].split("·")[0], first_phrase(lines)), lines)


def add_qianjiashi(lib, v1):
    added = skipped = 0
    for author, title, lines in traditional_collection(os.path.join(v1, "chinese-poetry/mengxue/qianjiashi.json")):
        m = re.fullmatch(r"（(.+?)）(.+)", author)
        dynasty, name = (m.group(1), m.group(2)) if m else ("宋", author)
        if lib.add("qianjiashi", dynasty, name, title, lines, skip_repeats=True, converted=True):
            added += 1
        else:
            skipped += 1
    print("千家诗: %d added, %d already present" % (added, skipped))


# The anthologies, most read first: their poems lead the fame order.
CANON = ["tangshi300", "shijing", "songci300", "qianjiashi", "chuci", "nantang", "huajianji"]
# The pieces of the 诗经 and the 楚辞 that every school reader meets (the rank files do not cover them):
# they lead the fame order, before the rest of the anthologies.
FAMOUS_PIECES = set("""关雎 葛覃 卷耳 樛木 螽斯 桃夭 芣苢 汉广 甘棠 摽有梅 小星 燕燕 凯风 击鼓 式微 简兮 北风 静女
柏舟 淇奥 硕人 木瓜 君子于役 采葛 将仲子 女曰鸡鸣 有女同车 子衿 出其东门 野有蔓草 溱洧 风雨 蒹葭 无衣 晨风
月出 泽陂 七月 鹿鸣 常棣 天保 采薇 南有嘉鱼 湛露 菁菁者莪 鹤鸣 斯干 文王 卷阿 离骚 湘君 湘夫人 云中君 少司命
山鬼 东皇太一 橘颂 渔父 九辩""".split())


def bare_title(title):
    """The title without the section in brackets or the book before a ·: 关雎（周南） → 关雎, 九歌·山鬼 → 山鬼."""
    return re.sub(r"（.*?）", "", title).split("·")[-1]


# The collections written gzip-compressed (the large ones chosen by the rank files).
COMPRESSED = {"tangshi", "songshi", "songci"}
# How many poems the rank files choose from each corpus: with the anthologies and the two small
# collections, just over 50,000 poems.
QUOTAS = {"tangshi": 20500, "songshi": 21000, "songci": 8200}
SEARCH_ENGINES = ["baidu", "so360", "bing", "bing_en", "google"]


def is_fragment(title, paragraphs):
    """Couplets kept from lost poems (titled 句), gaps (□, 缺) and one-line pieces: no poem to read."""
    text = "".join(paragraphs)
    return (("句" in title and len(title) <= 4) or not title.strip() or "□" in text + title or "缺" in text
            or len(paragraphs) < 2)


def ranked_corpus(dist, poems_glob, rank_glob):
    """(poem, rank record) of one corpus. The rank files lie beside the poem files, file by file,
    each record naming author and title (rhythmic for ci); a few files are out of step, so records
    are matched by author and title, repeats in order."""
    out = []
    n = 0
    while os.path.exists(os.path.join(dist, poems_glob % n)):
        poems = load(os.path.join(dist, poems_glob % n))
        rank_path = os.path.join(dist, rank_glob % n)
        n += 1000
        if not os.path.exists(rank_path):
            continue
        records = {}
        for r in load(rank_path):
            records.setdefault((r["author"], r.get("title", r.get("rhythmic"))), []).append(r)
        for p in poems:
            found = records.get((p["author"], p.get("title", p.get("rhythmic"))))
            if found:
                out.append((p, found.pop(0) if len(found) > 1 else found[0]))
    return out


def fame_scores(items):
    """How famous each poem is, 0 … 1. The rank files count the pages each search engine finds for
    a poem's author and title; the counts of one engine are turned into shares (the share of poems
    with fewer pages), and the median share over the engines is the poem's share. Short titles that
    are everyday words draw pages that are not about the poem, so an author's standing (how many
    poems of theirs the corpus holds, as a share too) weighs 40 %."""
    n = len(items)
    columns = {e: sorted(r.get(e) or 0 for _, r in items) for e in SEARCH_ENGINES}
    counts = {}
    for p, _ in items:
        counts[p["author"]] = counts.get(p["author"], 0) + 1
    author_counts = sorted(counts.values())
    scores = []
    for p, r in items:
        pages = statistics.median(bisect.bisect_left(columns[e], r.get(e) or 0) / n for e in SEARCH_ENGINES)
        standing = bisect.bisect_left(author_counts, counts[p["author"]]) / len(author_counts)
        scores.append(0.6 * pages + 0.4 * standing)
    return scores


def add_ranked(lib, dist):
    """The most famous poems of 全唐诗, the Song poems and 全宋词, by the rank files, up to QUOTAS
    each, then 纳兰性德 and 曹操 whole. Repeats of poems already present are skipped."""
    corpora = [
        ("tangshi", "唐", ranked_corpus(dist, "quantangshi/poet.tang.%d.json", "rank/poet/poet.tang.rank.%d.json")),
        ("songshi", "宋", ranked_corpus(dist, "quantangshi/poet.song.%d.json", "rank/poet/poet.song.rank.%d.json")),
        ("songci", "宋", ranked_corpus(dist, "songci/ci.song.%d.json", "rank/ci/ci.song.rank.%d.json")),
    ]
    for collection, dynasty, items in corpora:
        items = [(p, r) for p, r in items if not is_fragment(p.get("title", p.get("rhythmic")) or "", p["paragraphs"])]
        scores = fame_scores(items)
        order = sorted(range(len(items)), key=lambda i: -scores[i])[: QUOTAS[collection] * 5 // 4]
        chosen = [(items[i][0], scores[i]) for i in order]
        texts = []
        for p, _ in chosen:
            texts += [p["author"], p.get("title") or p.get("rhythmic"), "\n".join(verse_lines(p["paragraphs"]))]
        converted = t2s(texts)
        added = 0
        for i, (p, score) in enumerate(chosen):
            if added == QUOTAS[collection]:
                break
            author, title, body = converted[3 * i: 3 * i + 3]
            lines = fix_verse_after_t2s(body).split("\n")
            if collection == "songci":
                title = "%s（%s）" % (title.split("·")[0], first_phrase(lines))
            if lib.add(collection, dynasty, author, title, lines, skip_repeats=True, converted=True, fame=score):
                added += 1
        print("%s: %d of %d ranked poems, cut-off fame %.3f" % (collection, added, len(items), score))
    nalan = load(os.path.join(dist, "nalanxingde/纳兰性德诗集.json"))
    caocao = load(os.path.join(dist, "caocaoshiji/caocao.json"))
    for collection, dynasty, author, poems in (("nalan", "清", "纳兰性德", nalan), ("caocao", "汉", "曹操", caocao)):
        texts = []
        for p in poems:
            texts += [p.get("author", author), p["title"], "\n".join(verse_lines(p.get("paragraphs") or p.get("para")))]
        converted = t2s(texts)
        for i in range(len(poems)):
            author, title, body = converted[3 * i: 3 * i + 3]
            lib.add(collection, dynasty, author, title, fix_verse_after_t2s(body).split("\n"), skip_repeats=True,
                    converted=True)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    lib = Library()
    add_shijing(lib, os.path.join(root, "v1"))
    add_chuci(lib, os.path.join(root, "v2"))
    add_tang300(lib, os.path.join(root, "v1"))
    add_songci300(lib, os.path.join(root, "v1"))
    add_qianjiashi(lib, os.path.join(root, "v1"))
    add_wudai(lib, os.path.join(root, "v2"))
    lib.simplify_rest()
    add_ranked(lib, os.path.join(root, "v2/dist"))
    lib.write()


if __name__ == "__main__":
    main()
