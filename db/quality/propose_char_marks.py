#!/usr/bin/env python3
"""Characters the readers of whole given names (name_review.tsv) keep marking down for one reason:
a character most of whose names for one sex were read as suiting the other sex, or as rare and hard
to read, and none of them shortlisted. Prints proposed rows for char_review.tsv (字, 类别, 理由) to be
reviewed by hand before they are added; rows the file already holds are left out.

    python3 db/quality/propose_char_marks.py
"""
import collections

from quality_files import data_rows

MIN_SEX_NAMES, MIN_SEX_SHARE = 5, 0.6
MIN_RARE_NAMES, MIN_RARE_SHARE = 8, 0.65
LEAN_REASON = {'女': ('偏男', '读者多把含此字的女孩名读作男孩名'), '男': ('偏女', '读者多把含此字的男孩名读作女孩名')}
RARE_REASON = '多数读者不认得此字，名字里不便认读'


def main():
    per_sex = collections.defaultdict(collections.Counter)
    for given, sex, grade, *rest in data_rows('name_review.tsv'):
        reason = rest[0] if rest else ''
        for c in set(given):
            s = per_sex[(c, sex)]
            s['names'] += 1
            s['chosen'] += grade in ('佳', '选')
            s['wrong'] += reason == '性别不符'
            s['rare'] += reason == '生僻'
    marked = collections.defaultdict(set)
    for zi, kind, *_ in data_rows('char_review.tsv'):
        marked[zi].add(kind)
    for (c, sex), s in sorted(per_sex.items()):
        kind, reason = LEAN_REASON[sex]
        if (s['names'] >= MIN_SEX_NAMES and s['wrong'] >= MIN_SEX_SHARE * s['names'] and not s['chosen']
                and not marked[c] & {'偏男', '偏女', '避用'}):
            print(f'{c}\t{kind}\t{reason}')
    for c in sorted({c for c, _ in per_sex}):
        both = [per_sex.get((c, sex), collections.Counter()) for sex in ('男', '女')]
        names = sum(s['names'] for s in both)
        rare = sum(s['rare'] for s in both)
        if (names >= MIN_RARE_NAMES and rare >= MIN_RARE_SHARE * names and not any(s['chosen'] for s in both)
                and '避用' not in marked[c]):
            print(f'{c}\t避用\t{RARE_REASON}')


if __name__ == '__main__':
    main()
