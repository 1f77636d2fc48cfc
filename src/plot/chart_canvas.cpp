// The plot module (see common/ui/plot_canvas.h): the only code of the program that needs
// Qt Charts. A canvas is a chart view that shows one Plot at a time.
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QValueAxis>
#include <optional>
#include <type_traits>

#include "common/ui/plot_canvas.h"

namespace {

using morvanex::Plot;
using morvanex::PlotPoint;
using morvanex::PlotSeries;
using morvanex::PlotStyle;

QColor colour_of(const morvanex::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

QList<QPointF> points_of(const PlotSeries& series) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const PlotPoint& p : series.points) points.append(QPointF(p.x, p.y));
    return points;
}

// A histogram's bars as one outline: up, across and down again for every bar.
QList<QPointF> bar_outline(const PlotSeries& series) {
    QList<QPointF> points;
    for (const PlotPoint& p : series.points) {
        points << QPointF(p.x, 0) << QPointF(p.x, p.y) << QPointF(p.x + series.bar_width, p.y)
               << QPointF(p.x + series.bar_width, 0);
    }
    return points;
}

class ChartCanvas final : public QChartView, public morvanex::PlotCanvas {
  public:
    explicit ChartCanvas(QWidget* parent) : QChartView(new QChart(), parent) {
        setRenderHint(QPainter::Antialiasing);
        chart()->legend()->setAlignment(Qt::AlignBottom);
        chart()->setMargins(QMargins(2, 2, 2, 2));
        viewport()->setMouseTracking(true);
    }

    QWidget* widget() override { return this; }

    void show_plot(const Plot& plot) override {
        QChart* c = chart();
        c->removeAllSeries();
        for (QAbstractAxis* axis : c->axes()) {
            c->removeAxis(axis);
            delete axis;
        }
        anchor_ = nullptr;
        x_axis_ = nullptr;
        y_axis_ = nullptr;
        c->setTitle(QString::fromStdString(plot.title));
        // Nothing to show yet: the title alone says so, without empty axes.
        if (plot.series.empty()) return;
        x_axis_ = make_x_axis(plot);
        y_axis_ = new QValueAxis();
        y_axis_->setTitleText(QString::fromStdString(plot.y_title));
        y_axis_->setRange(plot.y_range.low, plot.y_range.high);
        y_axis_->setLabelFormat(QStringLiteral("%g"));
        if (plot.y_ticks > 1) y_axis_->setTickCount(plot.y_ticks);
        c->addAxis(x_axis_, Qt::AlignBottom);
        c->addAxis(y_axis_, Qt::AlignLeft);
        if (plot.band) add_band(plot);
        for (const PlotSeries& s : plot.series) add_series(s);
        for (const morvanex::PlotMarker& m : plot.markers) add_marker(plot, m);
    }

    void set_hover_handler(std::function<void(PlotPoint)> handler) override {
        hover_ = std::move(handler);
    }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QChartView::mouseMoveEvent(event);
        if (!hover_) return;
        if (const auto value = value_at(event->position().toPoint())) hover_(*value);
    }

  private:
    // The plot's coordinates under a point of the view; none outside the plot area.
    std::optional<PlotPoint> value_at(QPoint position) const {
        if (!anchor_) return std::nullopt;
        const QPointF at = chart()->mapFromScene(mapToScene(position));
        if (!chart()->plotArea().contains(at)) return std::nullopt;
        const QPointF value = chart()->mapToValue(at, anchor_);
        return PlotPoint{value.x(), value.y()};
    }

    static QAbstractAxis* make_x_axis(const Plot& plot) {
        QAbstractAxis* axis = nullptr;
        if (plot.log_x) {
            auto* log = new QLogValueAxis();
            log->setBase(10);
            log->setLabelFormat(QStringLiteral("%g"));
            log->setMinorTickCount(8);
            log->setRange(plot.x_range.low, plot.x_range.high);
            axis = log;
        } else {
            auto* linear = new QValueAxis();
            linear->setRange(plot.x_range.low, plot.x_range.high);
            linear->setLabelFormat(QStringLiteral("%g"));
            if (plot.x_ticks > 1) linear->setTickCount(plot.x_ticks);
            axis = linear;
        }
        axis->setTitleText(QString::fromStdString(plot.x_title));
        return axis;
    }

    void attach(QAbstractSeries* series) {
        chart()->addSeries(series);
        series->attachAxis(x_axis_);
        series->attachAxis(y_axis_);
        if (!anchor_) anchor_ = series;
    }

    void hide_from_legend(QAbstractSeries* series) {
        for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
    }

    void add_band(const Plot& plot) {
        auto* top = new QLineSeries();
        auto* bottom = new QLineSeries();
        top->append(plot.band->low, plot.y_range.high);
        top->append(plot.band->high, plot.y_range.high);
        bottom->append(plot.band->low, plot.y_range.low);
        bottom->append(plot.band->high, plot.y_range.low);
        auto* band = new QAreaSeries(top, bottom);
        top->setParent(band);
        bottom->setParent(band);
        band->setName(QStringLiteral("Band"));
        band->setColor(QColor(255, 244, 200));
        band->setPen(Qt::NoPen);
        attach(band);
        hide_from_legend(band);
    }

    void add_series(const PlotSeries& s) {
        const QColor colour = colour_of(s.colour);
        if (s.style == PlotStyle::Bars) {
            auto* outline = new QLineSeries();
            outline->replace(bar_outline(s));
            auto* bars = new QAreaSeries(outline);
            outline->setParent(bars);
            bars->setName(QString::fromStdString(s.name));
            bars->setColor(colour);
            bars->setBorderColor(colour.darker(150));
            attach(bars);
            return;
        }
        auto* line = new QLineSeries();
        line->setName(QString::fromStdString(s.name));
        QPen pen(colour, 2);
        if (s.style == PlotStyle::Dashed) pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->replace(points_of(s));
        attach(line);
    }

    void add_marker(const Plot& plot, const morvanex::PlotMarker& m) {
        auto* line = new QLineSeries();
        line->setName(QString::fromStdString(m.name));
        line->setPen(QPen(colour_of(m.colour), 2, Qt::DashLine));
        line->append(m.x, plot.y_range.low);
        line->append(m.x, plot.y_range.high);
        attach(line);
    }

    QAbstractAxis* x_axis_ = nullptr;
    QValueAxis* y_axis_ = nullptr;
    QAbstractSeries* anchor_ = nullptr;  // maps positions to values
    std::function<void(PlotPoint)> hover_;
};

}  // namespace

extern "C" Q_DECL_EXPORT morvanex::PlotCanvas* morvanex_create_plot_canvas(QWidget* parent) {
    return new ChartCanvas(parent);
}

// The host looks the entry point up by this name and calls it through this type.
static_assert(
    std::is_same_v<decltype(&morvanex_create_plot_canvas), morvanex::CreatePlotCanvasFunction>);
