// The recommended names of a naming page as large cards in the result area: the full name in big
// type, its numerology and 音形义 scores under it, and a "＋" in the corner that adds it to the
// shortlist with one click (a "✓" once it is there). A view over the model of the page's
// RecommendedList, so both show the same names and share its actions.
#pragma once

#include <QListView>

class RecommendedList;

class RecommendedCards : public QListView {
    Q_OBJECT
public:
    RecommendedCards(RecommendedList& list, QWidget* parent = nullptr);

    // The "＋" of a row, in viewport coordinates: a click there adds the name.
    QRect addMarkRect(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RecommendedList& list_;
};
