// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_play.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <vector>

#include "common/ui/form.h"
#include "common/ui/window_services.h"
#include "crash_context.h"
#include "driver.h"
#include "faulty_text.h"
#include "user_reach.h"

namespace morvanex::drive {

namespace {

constexpr unsigned kEventLimitSeconds = 20;  // far beyond any event, even under sanitizers
constexpr int kRecentEvents = 20;

// Values a user means to type, and texts that try the boxes' guard: nothing, a lone sign or
// point, several points, numbers beyond double and 16-bit ranges, full-width digits, blanks.
const std::array<const char*, 16> kSensibleTexts{
    "6",   "7",   "8",    "9",   "10",  "12",  "47", "100",
    "350", "500", "1000", "0.5", "1.5", "2.2", "33", "4.7",
};
// clang-format off
const std::array<const char*, 20> kHostileTexts{
    "", "-", ".", "1.2.3", "1e308", "99999999999999999999", "40000", "-40000", "32767", "32768",
    "-32768", "65536", "１２３", "0", "0.000", "00", " 12 ", "1e-308", "0.0000000000000000001", "..",
};
// clang-format on
// Characters of random junk: digits, signs, points, letters and a full-width digit.
const QString kJunkCharacters = QStringLiteral("0123456789.-+e, a１");

// Keys by how often a user presses them.
const std::array<const char*, 16> kKeys{
    "Tab",    "Tab",   "Tab",   "Tab",    "Backtab", "Backtab", "Return", "Return",
    "Return", "Space", "Space", "Escape", "Up",      "Down",    "Left",   "Right",
};

bool clickable(const QString& kind) {
    // A grid is clicked by its cells; a combo box's list would open as a popup.
    return kind != QLatin1String("grid") && kind != QLatin1String("combo");
}

// The windows of our own beyond the designers' (Response, FilterResponse, LcDesigner ...),
// named by what they are rather than "FormN".
bool own_window(const Form* form) {
    return !form->objectName().startsWith(QLatin1String("Form"));
}

bool trace_wanted() {
    return !qEnvironmentVariableIsEmpty("MORVANEX_RANDOM_TRACE");
}

int scaled(int count) {
    bool ok = false;
    const double scale = qEnvironmentVariable("MORVANEX_RANDOM_SCALE").toDouble(&ok);
    return ok && scale >= 0 ? static_cast<int>(std::lround(count * scale)) : count;
}

}  // namespace

RandomPlayer::RandomPlayer(Driver& driver, QTextStream& out, QTextStream& err)
    : driver_(driver), out_(out), err_(err) {}

QString RandomPlayer::typed_text() {
    QString text;
    switch (pick(3)) {
        case 0:
            text = QString::fromUtf8(kSensibleTexts[pick(kSensibleTexts.size())]);
            break;
        case 1:
            text = QString::fromUtf8(kHostileTexts[pick(kHostileTexts.size())]);
            break;
        default: {
            // A long string now and then, else a few characters of junk.
            const int length = pick(8) == 0 ? 200 : 1 + pick(12);
            for (int i = 0; i < length; ++i)
                text += kJunkCharacters.at(pick(kJunkCharacters.size()));
        }
    }
    // A text that itself reads as a faulty number would be blamed on the program.
    return faulty_number(text).isEmpty() ? text : QStringLiteral("1");
}

RandomPlayer::Event RandomPlayer::event_in(Form* form) {
    const QString w = form->objectName();
    std::vector<QWidget*> clicks, boxes, grids, menus, combos;
    for (QWidget* c : form->findChildren<QWidget*>()) {
        if (!is_control(c) || !usable(form, c)) continue;
        const QString kind = control_kind(c);
        if (clickable(kind)) clicks.push_back(c);
        if (kind == QLatin1String("combo") && static_cast<QComboBox*>(c)->count() > 1)
            combos.push_back(c);
        if (kind == QLatin1String("text") && (c->focusPolicy() & Qt::ClickFocus))
            boxes.push_back(c);
        if (kind == QLatin1String("grid")) grids.push_back(c);
        if (!context_menu(c).isEmpty()) menus.push_back(c);
    }
    if (!context_menu(form).isEmpty()) menus.push_back(form);
    const auto name_of = [&](const QWidget* c) {
        return c == form ? w : w + "." + c->objectName();
    };

    enum Kind { Click, Type, Enter, Cell, Key, Menu, Choose, Activate, Close };
    // Weights: mostly clicks, keys and typing; closing a window now and then. A run that
    // heads for the windows of our own takes their right-click entries far more often, so
    // that it reaches them within a few events of each start.
    // clang-format off
    constexpr std::array<std::pair<Kind, int>, 9> kWeights{{
        {Click, 40}, {Type, 15}, {Enter, 8}, {Cell, 7},
        {Key, 14}, {Menu, 5}, {Choose, 0}, {Activate, 7}, {Close, 4},
    }};
    constexpr std::array<std::pair<Kind, int>, 9> kOwnWindowWeights{{
        {Click, 30}, {Type, 20}, {Enter, 12}, {Cell, 4},
        {Key, 10}, {Menu, 8}, {Choose, 8}, {Activate, 5}, {Close, 3},
    }};
    constexpr std::array<std::pair<Kind, int>, 9> kHeadingWeights{{
        {Click, 40}, {Type, 5}, {Enter, 2}, {Cell, 2},
        {Key, 5}, {Menu, 40}, {Choose, 0}, {Activate, 4}, {Close, 2},
    }};
    // clang-format on
    const auto& weights = own_window(form)   ? kOwnWindowWeights
                          : heading_for_own_ ? kHeadingWeights
                                             : kWeights;
    int roll = pick(100);
    Kind kind = Click;
    for (const auto& [k, weight] : weights) {
        if (roll < weight) {
            kind = k;
            break;
        }
        roll -= weight;
    }
    if ((kind == Type || kind == Enter) && boxes.empty()) kind = Click;
    if (kind == Cell && grids.empty()) kind = Click;
    if (kind == Menu && menus.empty()) kind = Click;
    if (kind == Choose && combos.empty()) kind = Click;
    if (kind == Click && clicks.empty()) kind = Key;

    const bool in_window = kind != Activate && kind != Close;
    if (in_window && WindowServices::get().active_window() != w) {
        // A user's click or key in a window that is not in front first brings it there.
        window_to_act_in_ = w;
        return {"activate " + w, {}};
    }
    switch (kind) {
        case Click:
            return {"click " + name_of(clicks[pick(clicks.size())]), {}};
        case Type: {
            QWidget* box = boxes[pick(boxes.size())];
            const QString text = typed_text();
            return {"type " + name_of(box) + (text.isEmpty() ? QString() : " " + text), box};
        }
        case Enter:
            return {"enter " + name_of(boxes[pick(boxes.size())]), {}};
        case Cell: {
            auto* grid = static_cast<QTableWidget*>(grids[pick(grids.size())]);
            return {QStringLiteral("cell %1 %2 %3")
                        .arg(name_of(grid))
                        .arg(pick(grid->rowCount()))
                        .arg(pick(grid->columnCount())),
                    {}};
        }
        case Key:
            return {"key " + w + " " + kKeys[pick(kKeys.size())], {}};
        case Menu: {
            QWidget* owner = menus[pick(menus.size())];
            std::vector<QAction*> enabled;
            for (QAction* a : context_menu(owner))
                if (a->isEnabled()) enabled.push_back(a);
            if (enabled.empty()) return {"key " + w + " Escape", {}};
            return {"menu " + name_of(owner) + " " + enabled[pick(enabled.size())]->text(), {}};
        }
        case Choose: {
            auto* combo = static_cast<QComboBox*>(combos[pick(combos.size())]);
            return {"choose " + name_of(combo) + " " + combo->itemText(pick(combo->count())), {}};
        }
        case Activate:
            return {"activate " + w, {}};
        case Close:
            return {"close " + w, {}};
    }
    return {};
}

RandomPlayer::Event RandomPlayer::next_event() {
    if (driver_.ended()) return {"start", {}};
    std::vector<Form*> shown;
    for (Form* form : WindowServices::get().loaded()) {
        if (form->isVisible()) shown.push_back(form);
    }
    if (shown.empty()) return {};
    Form* form = shown[pick(shown.size())];
    // Once a window of our own is shown, most events go to one of them.
    std::vector<Form*> own;
    for (Form* f : shown)
        if (own_window(f)) own.push_back(f);
    if (!own.empty() && heading_for_own_ && pick(4) != 0) form = own[pick(own.size())];
    for (Form* candidate : shown) {
        if (candidate->objectName() == window_to_act_in_) form = candidate;
    }
    window_to_act_in_.clear();
    return event_in(form);
}

QString RandomPlayer::check_state() {
    const QJsonObject state = driver_.state(SheetItems::TextsOnly);
    QString what;
    for (const FaultyText& fault : faulty_texts(state, typed_)) {
        what += QStringLiteral("\n  %1 shows \"%2\"").arg(fault.where, fault.text);
    }
    if (!what.isEmpty()) return "a number that is no number:" + what;
    bool any_shown = false;
    for (const QJsonValue& window : state["windows"].toArray()) {
        if (!window["visible"].toBool()) continue;
        any_shown = true;
        windows_shown_.insert(window["name"].toString());
    }
    if (!driver_.ended() && !any_shown) return "the program runs on with no window shown";
    return {};
}

QByteArray RandomPlayer::context(int event) const {
    QString text =
        QStringLiteral("random %1, event %2; the events up to it:\n").arg(seed_).arg(event);
    for (const QString& line : recent_) text += "  " + line + "\n";
    text += QStringLiteral("replay: random %1 %2 (MORVANEX_RANDOM_TRACE=1 prints every event)\n")
                .arg(seed_)
                .arg(event);
    return text.toUtf8();
}

int RandomPlayer::report(int event, const QString& what) {
    err_ << "morvanex-drive: " << what << "\n" << QString::fromUtf8(context(event)) << Qt::flush;
    return 1;
}

int RandomPlayer::play(quint32 seed, int count) {
    count = scaled(count);
    seed_ = seed;
    rng_.seed(seed);
    crash_context::install(kEventLimitSeconds);
    const bool trace = trace_wanted();

    // A fresh start: nothing of what ran before decides what the events do, not even what
    // the windows remembered.
    if (!driver_.ended()) WindowServices::get().end();
    driver_.forget_remembered();
    QElapsedTimer clock;
    clock.start();
    int restarts = -1;
    Event event{"start", {}};
    for (int n = 0; n <= count; ++n) {
        if (n > 0) event = next_event();
        if (event.line.isEmpty()) return report(n, "the program runs on with no window shown");
        if (event.line == QLatin1String("start")) {
            ++restarts;
            // Every other start heads for the windows of our own.
            heading_for_own_ = pick(2) == 0;
        }
        recent_.append(event.line);
        if (recent_.size() > kRecentEvents) recent_.removeFirst();
        if (trace) out_ << event.line << Qt::endl;
        crash_context::set(context(n));
        crash_context::arm();
        const int status = driver_.perform(event.line);
        if (status != 0) {
            crash_context::disarm();
            return report(n, "the driver refused an event it was given");
        }
        if (auto* box = qobject_cast<QLineEdit*>(event.typed_box.data())) {
            const QString where = box->window()->objectName() + "." + box->objectName();
            typed_[where] = box->text();
        }
        const QString wrong = check_state();
        crash_context::disarm();
        if (!wrong.isEmpty()) return report(n, wrong);
    }
    crash_context::set({});
    const double seconds = clock.elapsed() / 1000.0;
    QStringList shown(windows_shown_.begin(), windows_shown_.end());
    out_ << QStringLiteral(
                "# random %1: %2 events in %3 s (%4 events/s), %5 restarts; windows "
                "shown: %6")
                .arg(seed)
                .arg(count)
                .arg(seconds, 0, 'f', 1)
                .arg(seconds > 0 ? count / seconds : 0.0, 0, 'f', 0)
                .arg(restarts)
                .arg(shown.join(' '))
         << Qt::endl;
    return 0;
}

}  // namespace morvanex::drive
