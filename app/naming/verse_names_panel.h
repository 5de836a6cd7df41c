// The library tab of the poem page: a parent chooses the whole library or one collection and asks
// for the best names for the page's surname, sex, name form and elements; each name is listed with
// its line, and the selected one shows the line with the name's characters in colour, the poem's
// title, author and dynasty, and what the line says; "添加到已选" puts the selected name on the
// shortlist with its line. The panel reads the page's inputs through the function it is given and
// runs RunVerseNaming (naming/verse_naming.h); it keeps no logic of its own.
#pragma once

#include "naming/verse_naming.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Shortlist;

class VerseNamesPanel : public QWidget {
    Q_OBJECT
public:
    // inputs: the page's surname, sex, name form and element choice at the moment of the click;
    // shortlist: the window's, which must outlive the panel.
    VerseNamesPanel(std::function<VerseNamingInput()> inputs, Shortlist& shortlist, QWidget* parent = nullptr);

    QComboBox* collectionBox;   // "全部诗词", "诗经" …
    QPushButton* startButton;   // "从诗库起名"
    QPushButton* addButton;     // "添加到已选": the selected name to the shortlist
    QListWidget* nameList;      // one name a row: 林伊人  所谓【伊人】，在水一方。
    QLabel* sourceLabel;        // the selected name's line in colour, source and gloss

public slots:
    void start();
    void addToShortlist();

private:
    void showSource(int row);

    std::function<VerseNamingInput()> inputs_;
    Shortlist* shortlist_;
    QString surname_;
    QList<VerseName> names_;
};

// The selected name's source as the panel shows it (rich text): the line with the name's characters
// in colour, then 《title》 author（dynasty）, then the gloss or missingGlossText().
QString verseSourceHtml(const VerseName& name);
