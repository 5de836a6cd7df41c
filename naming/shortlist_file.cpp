/*
 * Reads and writes the shortlist file. Each line holds one full name, optionally followed by a tab
 * and the source line, and the file is written as UTF-8. On reading, the bytes are decoded as
 * UTF-8 or else GB18030, and lines that are not two to twelve Han characters with at most one tab
 * are counted as skipped. The surname is split off by the surname box first, then by the compound
 * surname list, then as the first character. A repeated full name is dropped silently and is not
 * counted as skipped. shortlistReadNotice turns the outcome into one sentence for the user.
 */
#include "shortlist_file.h"

#include "data/compound_surnames.h"
#include "data/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

constexpr int kShortestName = 2;   // a surname and one given character
constexpr int kLongestName = 12;   // a compound surname and ten given characters (20 GB bytes)

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), otherwise GB18030, whose
// two-byte part is GBK.
QString decodeShortlist(const QByteArray& bytes)
{
    // The decoder is stateless and decodes the whole buffer at once, so hasError reflects every
    // byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
    return decodeGb18030(bytes);
}

bool isNameText(const QString& name)
{
    const QList<uint> chars = name.toUcs4();
    // Code points are counted, so a character outside the BMP counts as one.
    if (chars.size() < kShortestName || chars.size() > kLongestName) return false;
    for (uint c : chars)
        if (QChar::script(char32_t(c)) != QChar::Script_Han) return false;
    return true;
}

}  // namespace

QString surnameOfFullName(const QString& fullName, const QString& surnameBox)
{
    const QString box = surnameBox.trimmed();
    // The box surname is used only when the name is longer than it, so some given name remains:
    // with box 王, "王明华" gives 王.
    if (!box.isEmpty() && fullName.size() > box.size() && fullName.startsWith(box)) return box;
    for (const QString& compound : compoundSurnames())
        if (fullName.size() > compound.size() && fullName.startsWith(compound)) return compound;
    // The fallback is the first character, which is two UTF-16 units when it is a surrogate pair.
    return fullName.left(fullName.at(0).isHighSurrogate() ? 2 : 1);
}

QByteArray shortlistFileText(const std::vector<ShortlistName>& names)
{
    QString text;
    for (const ShortlistName& n : names) {
        text += n.fullName();
        // simplified() folds tabs and line breaks inside the source into spaces, so the line still
        // reads back as at most two fields.
        if (!n.source.isEmpty()) text += u'\t' + n.source.simplified();
        text += u'\n';
    }
    return text.toUtf8();
}

ShortlistFileRead parseShortlistText(const QByteArray& bytes, const QString& surnameBox)
{
    ShortlistFileRead read;
    for (QString line : decodeShortlist(bytes).split(u'\n')) {
        // Handles files with CRLF line endings.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.trimmed().isEmpty()) continue;
        const QStringList fields = line.split(u'\t');
        const QString name = fields.front().trimmed();
        // More than one tab means more than two fields, and the line is skipped.
        if (fields.size() > 2 || !isNameText(name)) {
            ++read.skipped;
            continue;
        }
        const QString surname = surnameOfFullName(name, surnameBox);
        // The shown line is left empty, so the name shows as its full name.
        ShortlistName entry{surname, name.mid(surname.size()), fields.size() == 2 ? fields[1].trimmed() : QString(), {}};
        bool seen = false;
        for (const ShortlistName& n : read.names) seen = seen || n.fullName() == name;
        if (!seen) read.names.push_back(entry);
    }
    return read;
}

Expected<Done, QString> writeShortlistFile(const QString& path, const std::vector<ShortlistName>& names)
{
    // Written aside and moved into place, so a full disk never leaves half a list behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return unexpected(QStringLiteral("无法写入文件：") + path);
    file.write(shortlistFileText(names));
    if (!file.commit()) return unexpected(QStringLiteral("无法写入文件：") + path);
    return Done{};
}

Expected<ShortlistFileRead, QString> readShortlistFile(const QString& path, const QString& surnameBox)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return unexpected(QStringLiteral("无法打开文件：") + path);
    return parseShortlistText(file.readAll(), surnameBox);
}

QString shortlistReadNotice(const ShortlistFileRead& read, int added)
{
    QString notice = QStringLiteral("已读入 %1 个名字").arg(read.names.size());
    // Names that were read but not added were already on the shortlist: with 5 read and 3 added,
    // the notice says 2 were already there.
    if (added < int(read.names.size()))
        notice += QStringLiteral("，其中 %1 个已在已选名字中").arg(int(read.names.size()) - added);
    if (read.skipped > 0) notice += QStringLiteral("；跳过 %1 行无法识别的内容").arg(read.skipped);
    return notice + QStringLiteral("。");
}
