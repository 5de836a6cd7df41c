#include "app_font.h"

#include <QApplication>
#include <QFont>

QFont reportFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei Mono"));
    font.setStyleHint(QFont::TypeWriter);
    const QFont desktop = QApplication::font();
    if (desktop.pointSizeF() > 0) font.setPointSizeF(desktop.pointSizeF());
    else font.setPixelSize(desktop.pixelSize());
    return font;
}
