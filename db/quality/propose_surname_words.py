#!/usr/bin/env python3
"""Candidate comic heads for surname_words.tsv: for a surname, the everyday two-character words of
Debian's python3-jieba whose first syllable sounds as the surname (tones ignored), grouped by the
toneless syllable of their second character: a given name whose first character has that syllable
may be heard as the word (龚思齐 公司). Heads the file already holds are left out. Prints
surname, head and the commonest words with their corpus counts, for native readers to choose from;
what they choose is checked against the list readings and added by hand. The surname is read by the
dictionary's first reading: give a surname of its own reading (曾 zēng, 单 shàn) by a character of
that sound.

    apt-get install python3-jieba
    python3 db/quality/propose_surname_words.py build/bin/Velmora.dll 王 李 张 …
"""
import collections
import sqlite3
import sys
import unicodedata

from quality_files import data_rows

JIEBA_DICT = '/usr/lib/python3/dist-packages/jieba/dict.txt'
MIN_COUNT = 20          # rarer words are heard by nobody
HEADS_PER_SURNAME = 45  # the most common words' heads first
WORDS_PER_HEAD = 6


def toneless(pinyin):
    return ''.join(c for c in unicodedata.normalize('NFD', pinyin) if unicodedata.category(c) != 'Mn').replace('ü', 'v')


def main():
    velmora, surnames = sys.argv[1], sys.argv[2:]
    reading = {}
    for zi, pinyin in sqlite3.connect(velmora).execute('select zi, pinyin from word'):
        if pinyin and zi not in reading:
            reading[zi] = toneless(pinyin.split('、')[0].strip())
    held = {row[0]: set(row[2].split()) for row in data_rows('surname_words.tsv')}
    by_first = collections.defaultdict(list)
    for line in open(JIEBA_DICT, encoding='utf-8'):
        word, count, *_ = line.split()
        if len(word) == 2 and int(count) >= MIN_COUNT and all(c in reading for c in word):
            by_first[reading[word[0]]].append((word, int(count)))
    for surname in surnames:
        heads = collections.defaultdict(list)
        for word, count in sorted(by_first[reading.get(surname, '')], key=lambda wc: -wc[1]):
            head = reading[word[1]]
            if head not in held.get(surname, set()):
                heads[head].append((word, count))
        best = sorted(heads.items(), key=lambda hw: -hw[1][0][1])[:HEADS_PER_SURNAME]
        for head, words in best:
            print(surname, head, ' '.join(f'{w}({c})' for w, c in words[:WORDS_PER_HEAD]), sep='\t')


if __name__ == '__main__':
    main()
