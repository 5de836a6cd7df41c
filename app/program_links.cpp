/*
 * Turns the program's links into local file and mailto URLs and opens them through the desktop.
 * The guide's path comes from a function-local static that setUserGuidePath writes and
 * userGuidePath reads, so every link built after a call follows the new path. openProgramLink
 * checks a local file before handing the URL to the system, and reports any failure with
 * linkFailureText.
 */
#include "program_links.h"

#include "app/notice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QUrlQuery>

namespace {

QString& guidePathOverride()
{
    // Created on first use and shared by every caller in the process. Empty means the default path
    // beside the executable.
    static QString path;
    return path;
}

}  // namespace

QString userGuidePath()
{
    if (!guidePathOverride().isEmpty()) return guidePathOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("jiaming-guide.html"));
}

void setUserGuidePath(const QString& path)
{
    guidePathOverride() = path;
}

QUrl userGuideUrl(const QString& section)
{
    QUrl url = QUrl::fromLocalFile(userGuidePath());
    // An empty section leaves no fragment, so the page opens at its top; "questions" gives a URL
    // ending in #questions.
    if (!section.isEmpty()) url.setFragment(section);
    return url;
}

QUrl officialSiteUrl() { return userGuideUrl(); }
QUrl consultationUrl() { return userGuideUrl(QStringLiteral("questions")); }
QUrl feedbackUrl()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("嘉名 %1 问题反馈").arg(QStringLiteral(JIAMING_VERSION)));
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("软件版本：嘉名 %1（Qt %2，%3）\n\n操作步骤：\n\n软件显示的提示：\n")
                           .arg(QStringLiteral(JIAMING_VERSION), QString::fromLatin1(qVersion()), QSysInfo::prettyProductName()));
    // A URL with only the mailto: scheme and no address leaves the addressee empty. The subject
    // and body come from the query.
    QUrl url(QStringLiteral("mailto:"));
    url.setQuery(query);
    return url;
}

QString linkFailureText(const QUrl& url)
{
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    // A local file is checked first, so a missing guide gets its own message. Any other failure is
    // put down to the system having no handler.
    if (url.isLocalFile() && !QFileInfo::exists(address))
        return QStringLiteral("找不到使用说明文件：\n%1\n请重新安装本软件。").arg(address);
    return QStringLiteral("系统没有找到能打开这个链接的程序，请手动打开：\n%1").arg(url.toString());
}

bool openProgramLink(QWidget* parent, const QUrl& url)
{
    // Thanks to short-circuit order, a missing local file is reported without openUrl ever being
    // called.
    if ((url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) || !QDesktopServices::openUrl(url)) {
        showNotice(parent, linkFailureText(url));
        return false;
    }
    return true;
}
