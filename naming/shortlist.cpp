/*
 * Keeps the shortlist in names_ in the order the names were added. add and addAll both go through
 * insert, which refuses blank or repeated names and sets unsaved_. They raise changed only when
 * the list actually changed, and addAll raises it once for the whole batch.
 */
#include "shortlist.h"

#include "numerology/luck_numbers.h"
#include "numerology/name_score.h"

QString shortlistLineOf(const ShortlistName& name)
{
    // The score part comes from formatScore(NameScore(...)), and it throws when NameScore throws.
    return name.fullName() + u'(' + formatScore(NameScore(name.surname, name.givenName)) + QStringLiteral("分)");
}

int Shortlist::indexOf(const QString& fullName) const
{
    // A linear search by full name, which is enough for a list of a few dozen names.
    for (int i = 0; i < size(); ++i)
        if (names_[size_t(i)].fullName() == fullName) return i;
    return -1;
}

QStringList Shortlist::shownLines() const
{
    QStringList lines;
    for (const ShortlistName& n : names_) lines << n.shownLine();
    return lines;
}

bool Shortlist::insert(const ShortlistName& name)
{
    // A name whose given part is only spaces is refused as well.
    if (name.givenName.trimmed().isEmpty() || contains(name.fullName())) return false;
    names_.push_back(name);
    unsaved_ = true;
    return true;
}

bool Shortlist::add(const ShortlistName& name)
{
    if (!insert(name)) return false;
    emit changed();
    return true;
}

int Shortlist::addAll(const std::vector<ShortlistName>& names)
{
    int added = 0;
    for (const ShortlistName& n : names) added += insert(n) ? 1 : 0;
    // With nothing new added, no notice is sent.
    if (added > 0) emit changed();
    return added;
}

void Shortlist::remove(int index)
{
    if (index < 0 || index >= size()) return;
    names_.erase(names_.begin() + index);
    unsaved_ = true;
    emit changed();
}

void Shortlist::clear()
{
    // Clearing does not set unsaved_, and hasUnsavedNames is false for an empty list anyway.
    if (names_.empty()) return;
    names_.clear();
    emit changed();
}
