// The compound surnames the program knows (欧阳, 司马, 宇文 …), from db/names/compound_surnames.txt: a
// shortlist file tells 欧阳 from 欧 by them, and the pair judgement keeps them out of given names.
#pragma once

#include <QStringList>

const QStringList& compoundSurnames();
