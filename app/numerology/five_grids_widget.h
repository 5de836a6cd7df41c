// The five grids of the analysed name as a small diagram beside the report of the name analysis
// window (naming/drawing/five_grids_drawing.h), in the colours of the desktop's palette. Empty until
// a name is given.
#pragma once

#include "numerology/five_grids_diagram.h"

#include <QWidget>
#include <optional>

class FiveGridsWidget : public QWidget {
    Q_OBJECT
public:
    explicit FiveGridsWidget(QWidget* parent = nullptr);

    void setDiagram(const FiveGridsDiagram& diagram);
    void clear();
    const std::optional<FiveGridsDiagram>& diagram() const { return diagram_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<FiveGridsDiagram> diagram_;
};
