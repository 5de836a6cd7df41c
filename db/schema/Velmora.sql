-- Velmora.dll: the character dictionary and the stroke-combination scores.
CREATE TABLE word (zi TEXT NOT NULL, ft TEXT, bh INTEGER NOT NULL, pinyin TEXT, wuhang TEXT,
                   nan INTEGER NOT NULL DEFAULT 0, nv INTEGER NOT NULL DEFAULT 0, xb TEXT,
                   px INTEGER NOT NULL DEFAULT 0, id INTEGER NOT NULL DEFAULT 0, Aflag TEXT);
CREATE INDEX word_zi ON word (zi);
CREATE INDEX word_ft ON word (ft);
CREATE INDEX word_bh ON word (bh);
-- The name searches read the name characters of one stroke count many times over: this index holds
-- every column they read, so the engine never visits the table rows.
CREATE INDEX word_name ON word (bh, Aflag, xb, nan, nv, zi, px, id, wuhang);
CREATE TABLE zh (lx INTEGER NOT NULL, bh11 INTEGER NOT NULL, bh12 INTEGER NOT NULL, bh21 INTEGER NOT NULL,
                 bh22 INTEGER NOT NULL, zf INTEGER NOT NULL, jxjx INTEGER NOT NULL, wg TEXT, sc TEXT);
CREATE INDEX zh_pattern ON zh (bh11, bh12, bh21, bh22);
CREATE INDEX zh_search ON zh (lx, bh11, bh12, jxjx, zf);
-- The 音形义 judgement of names (db/quality/, loaded by the builder from headerless text).
-- Ill-sounding words a full name must not sound like: the word, its toned pinyin ("du4 zi5 teng2"), its kind
-- and, for the dictionary's words, our short reason.
CREATE TABLE ill_sound (word TEXT NOT NULL, pinyin TEXT NOT NULL, kind TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '',
                        frequency INTEGER NOT NULL DEFAULT 0);
-- Everyday two-character words by sound: the word, its toned pinyin, 1 when its sense is gloomy or mean.
CREATE TABLE everyday_sound (word TEXT NOT NULL, pinyin TEXT NOT NULL, negative INTEGER NOT NULL);
-- The Cantonese reading (Jyutping) of the name and surname characters.
CREATE TABLE char_jyutping (zi TEXT NOT NULL PRIMARY KEY, jyutping TEXT NOT NULL);
-- Words a Cantonese listener hears as rude, crude or unlucky: the word, its Jyutping, kind, reason.
CREATE TABLE cantonese_ill_word (word TEXT NOT NULL, jyutping TEXT NOT NULL, kind TEXT NOT NULL, reason TEXT NOT NULL);
-- English words one or two pinyin syllables spell, and those that embarrass a child (how: 全 or 首).
CREATE TABLE english_word (word TEXT NOT NULL);
CREATE TABLE english_embarrassing (word TEXT NOT NULL, how TEXT NOT NULL, reason TEXT NOT NULL);
-- Initials children are teased with: the letters, what they are read as, 1 when rude.
CREATE TABLE initials_teased (initials TEXT NOT NULL, reading TEXT NOT NULL, serious INTEGER NOT NULL);
-- Our own gloss of each name character, its meaning class and the mark of a character not
-- recommended in a given name (姓氏 数字 平淡 怪异 生僻; empty when it may be chosen).
CREATE TABLE char_gloss (zi TEXT NOT NULL, gloss TEXT NOT NULL, meaning_class TEXT NOT NULL, mark TEXT);
CREATE INDEX char_gloss_zi ON char_gloss (zi);
-- The most given names of recent years by sex; year and rank are NULL for the project's own list.
CREATE TABLE popular_name (year INTEGER, sex TEXT NOT NULL, rank INTEGER, name TEXT NOT NULL);
-- Level in the 通用规范汉字表 (0 outside it), whether people read and type the character easily,
-- its plain simplified stroke count, its radical number and whether it sounds dated in a child's name.
CREATE TABLE char_level (zi TEXT NOT NULL, level INTEGER NOT NULL, common INTEGER NOT NULL,
                         strokes INTEGER NOT NULL, radical INTEGER NOT NULL, dated INTEGER NOT NULL DEFAULT 0);
CREATE INDEX char_level_zi ON char_level (zi);
-- Frequent everyday two-character words made of name characters: a given name equal to one reads
-- as an ordinary word. The word and its count in the source corpus.
CREATE TABLE everyday_word (word TEXT NOT NULL, frequency INTEGER NOT NULL);
-- How many given names of a name corpus hold a character first and second.
CREATE TABLE name_place (zi TEXT NOT NULL, first INTEGER NOT NULL, second INTEGER NOT NULL);
CREATE INDEX name_place_zi ON name_place (zi);
-- Ordered pairs of name characters side by side in real given names, words, set phrases and verses:
-- how often each source joins them, and a phrase or verse line that does.
CREATE TABLE name_pair (pair TEXT NOT NULL, names INTEGER NOT NULL, recent INTEGER NOT NULL, words INTEGER NOT NULL,
                        phrases INTEGER NOT NULL, verses INTEGER NOT NULL, source TEXT NOT NULL);
-- The reviewed character facts: to avoid, sex lean, dated, usual place, each with its reason.
CREATE TABLE char_review (zi TEXT NOT NULL, kind TEXT NOT NULL, reason TEXT NOT NULL);
-- Whole given names as reviewers read them for one sex: 佳 (would shortlist), 可, 否 with a reason word.
CREATE TABLE name_review (given TEXT NOT NULL, sex TEXT NOT NULL, grade TEXT NOT NULL, reason TEXT NOT NULL);
-- How many readers read a whole given name in a list of thirty for one sex, and how many shortlisted it.
CREATE TABLE name_vote (given TEXT NOT NULL, sex TEXT NOT NULL, readings INTEGER NOT NULL, shortlisted INTEGER NOT NULL);
-- Surnames that sound like a word, and the syllables that make a comic phrase after them.
CREATE TABLE surname_word (surname TEXT NOT NULL, sounds_like TEXT NOT NULL, comic_heads TEXT NOT NULL,
                           reason TEXT NOT NULL);
-- Surnames whose radical a given-name character should not repeat.
CREATE TABLE surname_radical (surname TEXT NOT NULL, radical INTEGER NOT NULL, reason TEXT NOT NULL);
-- Full names of well-known people: the surname and the given name.
CREATE TABLE famous_name (surname TEXT NOT NULL, given TEXT NOT NULL);
