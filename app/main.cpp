// 嘉名: start-up. Creates the main window and runs the event loop; no knowledge file is opened here.
#include "app/frm_index.h"
#include "app/qt_chinese.h"
#include "app/skin.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("jiaming"));  // where QSettings keeps window places
    QApplication::setApplicationName(QStringLiteral("嘉名"));
    QApplication::setApplicationDisplayName(QStringLiteral("嘉名"));
    applyColourSchemeFromEnvironment();
    installQtChinese(app);

    TFrmIndex main;
    main.show();
    return app.exec();
}
