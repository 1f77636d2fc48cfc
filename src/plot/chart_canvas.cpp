// SPDX-License-Identifier: GPL-3.0-or-later
// The plot module (see common/ui/plot_canvas.h): the only code of the program that needs
// Qt Charts. A canvas is a chart view that shows one Plot at a time.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMouseEvent>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

#include "common/plot_thinning.h"
#include "common/ui/plot_canvas.h"
#include "plot/chart_grid.h"

namespace {

using morvanex::Plot;
using morvanex::PlotPoint;
using morvanex::PlotSeries;
using morvanex::PlotStyle;

QColor colour_of(const morvanex::Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

// Frequencies in hertz are drawn in kHz or MHz when the axis reaches that far: the labels then
// read "7.1" under "Frequency (MHz)" instead of "7.1e+06" under "Frequency (Hz)". The plot's
// data stay in hertz; only the drawing and the pointer's read-back are scaled.
struct AxisScale {
    double divisor = 1;
    QString title;
};

AxisScale x_scale_of(const Plot& plot) {
    const QString title = QString::fromStdString(plot.x_title);
    const QString hertz = QStringLiteral("(Hz)");
    if (!title.endsWith(hertz)) return {1, title};
    const double reach = std::max(std::abs(plot.x_range.low), std::abs(plot.x_range.high));
    const auto in = [&](double divisor, const char* unit) {
        return AxisScale{divisor, title.left(title.size() - hertz.size()) + QLatin1String(unit)};
    };
    if (reach >= 1e6) return in(1e6, "(MHz)");
    if (reach >= 1e5) return in(1e3, "(kHz)");
    return {1, title};
}

QList<QPointF> points_of(const std::vector<PlotPoint>& drawn, double divisor) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(drawn.size()));
    for (const PlotPoint& p : drawn) points.append(QPointF(p.x / divisor, p.y));
    return points;
}

// A histogram's bars as one outline: up, across and down again for every bar.
QList<QPointF> bar_outline(const PlotSeries& series, double divisor) {
    QList<QPointF> points;
    for (const PlotPoint& p : series.points) {
        const double left = p.x / divisor;
        const double right = (p.x + series.bar_width) / divisor;
        points << QPointF(left, 0) << QPointF(left, p.y) << QPointF(right, p.y)
               << QPointF(right, 0);
    }
    return points;
}

// The words before ": " that every curve's name starts with ("Ideal: 6dB/Oct", "Ideal:
// Highpass"), or nothing. The legend then shows the rest and the title the shared part: a row
// of "Ideal: ..." names is elided to "Ideal: 6..." on a plot of ordinary width.
QString shared_name_prefix(const Plot& plot) {
    QString prefix;
    for (const PlotSeries& s : plot.series) {
        const QString name = QString::fromStdString(s.name);
        const qsizetype colon = name.indexOf(QLatin1String(": "));
        if (colon <= 0) return {};
        const QString head = name.left(colon);
        if (!prefix.isEmpty() && head != prefix) return {};
        prefix = head;
    }
    return plot.series.size() > 1 ? prefix : QString();
}

class ChartCanvas final : public QChartView, public morvanex::PlotCanvas {
  public:
    explicit ChartCanvas(QWidget* parent) : QChartView(new QChart(), parent) {
        setRenderHint(QPainter::Antialiasing);
        // The view paints the chart's background and grid (plot/chart_grid.h); the chart's
        // own background would cover the grid.
        setBackgroundBrush(chart()->backgroundBrush());
        chart()->setBackgroundVisible(false);
        // A new plot area leaves the old grid where no item is redrawn.
        connect(chart(), &QChart::plotAreaChanged, viewport(), qOverload<>(&QWidget::update));
        chart()->legend()->setAlignment(Qt::AlignBottom);
        // A name the legend had to shorten shows whole under the pointer.
        chart()->legend()->setShowToolTips(true);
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
        grid_ = {};
        viewport()->update();
        legend_prefix_ = shared_name_prefix(plot);
        const QString title = QString::fromStdString(plot.title);
        c->setTitle(legend_prefix_.isEmpty()
                        ? title
                        : title + QLatin1String(" (") + legend_prefix_ + QLatin1Char(')'));
        // Nothing to show yet: the title alone says so, without empty axes.
        if (plot.series.empty()) return;
        x_scale_ = x_scale_of(plot);
        x_axis_ = make_x_axis(plot, x_scale_);
        y_axis_ = linear_axis(plot.y_range.low, plot.y_range.high, plot.y_ticks);
        y_axis_->setTitleText(QString::fromStdString(plot.y_title));
        c->addAxis(x_axis_, Qt::AlignBottom);
        c->addAxis(y_axis_, Qt::AlignLeft);
        grid_ = morvanex::plot::take_over_grid(x_axis_, y_axis_);
        if (plot.band) add_band(plot);
        for (const PlotSeries& s : plot.series) add_series(plot, s);
        for (const morvanex::PlotMarker& m : plot.markers) add_marker(plot, m);
    }

    void set_hover_handler(std::function<void(PlotPoint)> handler) override {
        hover_ = std::move(handler);
    }

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override {
        QChartView::drawBackground(painter, rect);
        if (!getenv("NOG")) morvanex::plot::paint_grid(*painter, *chart(), anchor_, grid_);
    }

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
        return PlotPoint{value.x() * x_scale_.divisor, value.y()};
    }

    // A linear axis with `ticks` labelled ticks (0: Qt chooses). The labels are written here,
    // not by Qt: Qt counts ticks from the low end, and the tick at zero of a range from -0.05
    // to 0.04 came out as -6.93889e-18 and was labelled so.
    static QValueAxis* linear_axis(double low, double high, int ticks) {
        const double step = ticks > 1 ? (high - low) / (ticks - 1) : 0;
        QStringList labels;
        std::vector<double> values;
        for (int k = 0; k < ticks && step > 0; ++k) {
            double value = k == ticks - 1 ? high : low + step * k;
            if (std::abs(value) < step * 1e-6) value = 0;
            labels << QString::number(value, 'g', 6);
            values.push_back(value);
        }
        // Labels that read alike (a span too narrow for six digits) leave it to Qt.
        if (labels.isEmpty() || labels.removeDuplicates() > 0) {
            auto* axis = new QValueAxis();
            axis->setRange(low, high);
            axis->setLabelFormat(QStringLiteral("%g"));
            if (ticks > 1) axis->setTickCount(ticks);
            return axis;
        }
        auto* axis = new QCategoryAxis();
        axis->setRange(low, high);
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // The first label sits on the low end, so its category starts just below it.
        axis->setStartValue(low - step * 1e-6);
        for (std::size_t i = 0; i < values.size(); ++i) {
            axis->append(labels[static_cast<qsizetype>(i)], values[i]);
        }
        return axis;
    }

    static QAbstractAxis* make_x_axis(const Plot& plot, const AxisScale& scale) {
        QAbstractAxis* axis = nullptr;
        const double low = plot.x_range.low / scale.divisor;
        const double high = plot.x_range.high / scale.divisor;
        if (plot.log_x) {
            auto* log = new QLogValueAxis();
            log->setBase(10);
            log->setLabelFormat(QStringLiteral("%g"));
            log->setMinorTickCount(8);
            // A decade at the low end is labelled: 0.1 is not exact in binary, and Qt, taking
            // the first label at the decade at or above the low end, began at 1 instead.
            log->setRange(low * (1 - 1e-12), high);
            axis = log;
        } else {
            axis = linear_axis(low, high, plot.x_ticks);
        }
        axis->setTitleText(scale.title);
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
        const double low = plot.band->low / x_scale_.divisor;
        const double high = plot.band->high / x_scale_.divisor;
        top->append(low, plot.y_range.high);
        top->append(high, plot.y_range.high);
        bottom->append(low, plot.y_range.low);
        bottom->append(high, plot.y_range.low);
        auto* band = new QAreaSeries(top, bottom);
        top->setParent(band);
        bottom->setParent(band);
        band->setName(QStringLiteral("Band"));
        band->setColor(QColor(255, 244, 200));
        band->setPen(Qt::NoPen);
        attach(band);
        hide_from_legend(band);
    }

    QString legend_name(const PlotSeries& s) const {
        const QString name = QString::fromStdString(s.name);
        return legend_prefix_.isEmpty() ? name : name.mid(legend_prefix_.size() + 2);
    }

    void add_series(const Plot& plot, const PlotSeries& s) {
        const QColor colour = colour_of(s.colour);
        if (s.style == PlotStyle::Bars) {
            auto* outline = new QLineSeries();
            outline->replace(bar_outline(s, x_scale_.divisor));
            auto* bars = new QAreaSeries(outline);
            outline->setParent(bars);
            bars->setName(legend_name(s));
            bars->setColor(colour);
            bars->setBorderColor(colour.darker(150));
            attach(bars);
            return;
        }
        auto* line = new QLineSeries();
        line->setName(legend_name(s));
        QPen pen(colour, 2);
        if (s.style == PlotStyle::Dashed) pen.setStyle(Qt::DashLine);
        line->setPen(pen);
        line->replace(points_of(morvanex::thinned_for_drawing(s.points, plot), x_scale_.divisor));
        attach(line);
    }

    void add_marker(const Plot& plot, const morvanex::PlotMarker& m) {
        auto* line = new QLineSeries();
        line->setName(QString::fromStdString(m.name));
        line->setPen(QPen(colour_of(m.colour), 2, Qt::DashLine));
        line->append(m.x / x_scale_.divisor, plot.y_range.low);
        line->append(m.x / x_scale_.divisor, plot.y_range.high);
        attach(line);
    }

    AxisScale x_scale_;
    QString legend_prefix_;
    morvanex::plot::ChartGrid grid_;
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
