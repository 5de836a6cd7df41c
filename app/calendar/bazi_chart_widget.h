// The bazi chart as a picture beside the report of the bazi page: the four pillars and the luck
// timeline (naming/drawing/bazi_chart_drawing.h) in the colours of the desktop's palette. Empty
// until a chart is given.
#pragma once

#include "calendar/bazi_chart_view.h"

#include <QWidget>
#include <optional>

class BaziChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit BaziChartWidget(QWidget* parent = nullptr);

    void setView(const BaziChartView& view);
    void clear();
    const std::optional<BaziChartView>& view() const { return view_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::optional<BaziChartView> view_;
};
