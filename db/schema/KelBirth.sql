-- KelBirth.dll: reference articles, the almanac and the poems.
CREATE TABLE Noter (Cid TEXT PRIMARY KEY, Tite TEXT, content TEXT);
-- gn is the solar date as zero-padded text yyyy-mm-dd, so it sorts and compares as a date.
CREATE TABLE huangdao (gn TEXT PRIMARY KEY, nn TEXT, suici TEXT, tszf TEXT, wuhang TEXT, cong TEXT,
                       pzbj TEXT, jsyq TEXT, yi TEXT, xsyq TEXT, ji TEXT);
-- d_rank: fame, 1 for the best known poem; d_coll: the collection, as tangshi300 or songci.
CREATE TABLE sg (d_num INTEGER PRIMARY KEY, cd_num INTEGER NOT NULL, d_dynasty TEXT, au_num INTEGER NOT NULL,
                 d_author TEXT, d_title TEXT, d_nr TEXT, d_rank INTEGER NOT NULL DEFAULT 0,
                 d_coll TEXT NOT NULL DEFAULT '');
CREATE INDEX sg_dynasty ON sg (cd_num);
CREATE INDEX sg_author ON sg (au_num);
CREATE INDEX sg_collection ON sg (d_coll, d_rank);
-- The browser's search: every three characters of author, title and text in an index, so a word of
-- three or more characters is found without reading the poems; the trigger keeps it with sg.
CREATE VIRTUAL TABLE sg_search USING fts5(d_author, d_title, d_nr, content='sg', content_rowid='d_num',
                                          tokenize='trigram');
CREATE TRIGGER sg_search_insert AFTER INSERT ON sg BEGIN
  INSERT INTO sg_search (rowid, d_author, d_title, d_nr) VALUES (new.d_num, new.d_author, new.d_title, new.d_nr);
END;
-- Poem naming: the characters never taken from a line, the two-character words of the lines, the
-- characters of a sad line (no name is taken from it), the words never offered as a given name
-- (names of places, people and bodies; our reviewed list), and
-- our sentences on what a line says (line: the verse line as sg holds it, without its punctuation).
CREATE TABLE verse_function_char (zi TEXT PRIMARY KEY, kind TEXT NOT NULL);
CREATE TABLE verse_word (word TEXT PRIMARY KEY, poems INTEGER NOT NULL, everyday INTEGER NOT NULL, pos TEXT NOT NULL);
CREATE TABLE verse_sad_char (zi TEXT PRIMARY KEY, why TEXT NOT NULL);
CREATE TABLE verse_proper_word (word TEXT PRIMARY KEY, kind TEXT NOT NULL);
CREATE TABLE verse_unfit_word (word TEXT PRIMARY KEY, why TEXT NOT NULL);
CREATE TABLE verse_gloss (line TEXT PRIMARY KEY, gloss TEXT NOT NULL);
