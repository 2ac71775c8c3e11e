#include "support/answerboxes.h"

#include "common/ui/controls.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

namespace rbtest {

namespace {

const QString kWarningTitle = QStringLiteral("Let eens op !!");
const QString kWarningText = QStringLiteral("Je mag alleen cijfers invoegen");
// A window may put a question mark back into its boxes: the sign of a place
// still to be filled in.
const QString kPlaceholder = QStringLiteral("?");
// More buttons than this in one window are clicked in turns, a share per text.
constexpr int kButtonsPerText = 40;
// Looks without a new member of a group before its search ends.
constexpr int kStallChecks = 600;
// More boxes than this in one group share the texts out, in turns.
constexpr int kBoxesPerGroup = 12;
// Rounds of play that may open up a box that comes only now and then (one
// blank in three out of a hundred cells comes about every seventy rounds).
constexpr int kReachRounds = 1500;

// Stops the process when a step takes too long, saying where it was.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              std::unique_lock<std::mutex> lock(m_mutex);
              while (!m_done) {
                  const auto stamp = m_stamp;
                  if (m_wake.wait_for(lock, std::chrono::seconds(60), [&] { return m_done || m_stamp != stamp; }))
                      continue;
                  std::fprintf(stderr, "answer boxes: no answer for a minute at %s\n", m_where.constData());
                  std::abort();
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void at(const QString &where)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_where = where.toLocal8Bit();
            ++m_stamp;
        }
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    QByteArray m_where;
    quint64 m_stamp = 0;
    bool m_done = false;
    std::thread m_thread;
};

// A text box: a single-line box or a multi-line box.
bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const rb::MultiLineTextBox *>(w);
}
bool readOnly(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->isReadOnly();
    if (auto *multi = qobject_cast<const rb::MultiLineTextBox *>(box))
        return multi->isReadOnly();
    return true;
}
QString textOf(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (auto *multi = qobject_cast<const rb::MultiLineTextBox *>(box))
        return multi->text();
    return QString();
}
bool typable(const QWidget *box) { return box && box->isVisible() && box->isEnabled() && !readOnly(box); }
// Every text box of a window, single-line and multi-line.
QList<QWidget *> textBoxes(QWidget *window)
{
    QList<QWidget *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        boxes << box;
    for (rb::MultiLineTextBox *box : window->findChildren<rb::MultiLineTextBox *>())
        boxes << box;
    return boxes;
}

rb::Form *shownWindow(ChildSession &session, const QString &name)
{
    rb::Program &p = session.program();
    rb::Form *f = p.form(name);
    // One window at a time: what its buttons opened (a menu's drill, the
    // chooser's board) must not lie over it and take its clicks.
    bool hidOthers = false;
    for (rb::Form *other : p.forms())
        if (other != f && other->kind() == rb::Form::Kind::TopLevel && other->isVisible()) {
            other->hideForm();
            hidOthers = true;
        }
    // A drill menu that one of its drills disabled is enabled again by that
    // drill's STOP, which the sweep has just skipped by hiding the drill.
    if (f && !f->isEnabled()) {
        f->setEnabled(true);
        hidOthers = true;
    }
    if (hidOthers && f && f->isVisible())
        session.input().settle();
    if (f && !f->isVisible()) {
        f->showForm();
        p.setMainEnabled(false); // as a board leaves it
        session.input().settle();
    }
    return f;
}

QWidget *boxOf(ChildSession &session, const AnswerBox &b)
{
    rb::Form *f = session.program().existing(b.window);
    if (!f)
        return nullptr;
    if (QLineEdit *line = f->findChild<QLineEdit *>(b.box))
        return line;
    return f->findChild<rb::MultiLineTextBox *>(b.box);
}

QStringList buttonNames(QWidget *window)
{
    QStringList names;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && !b->objectName().isEmpty())
            names << b->objectName();
    names.sort();
    names.removeDuplicates();
    return names;
}

bool isInt16(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]{1,5}$"));
    if (!whole.match(text).hasMatch())
        return false;
    const int v = text.toInt();
    return v >= -32768 && v <= 32767;
}

// Numbers beyond 16 bits, infinities and "not a number" in what the window
// shows, unless the child typed them. The answer box itself is looked at
// on its own.
QStringList outOfRange(QWidget *window, const QString &typed, const QString &answerBox)
{
    static const QRegularExpression token(
        QStringLiteral("[0-9]+(?:[.,][0-9]+)?e[+-]?[0-9]+|[0-9]+|\\b(?:nan|inf|infinity)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto scan = [&](const QString &text, const QString &where) {
        auto it = token.globalMatch(text);
        while (it.hasNext()) {
            const QString t = it.next().captured();
            if (typed.contains(t, Qt::CaseInsensitive))
                continue;
            bool whole = false;
            const int value = t.size() <= 5 ? t.toInt(&whole) : 0;
            if (!whole || value > 32768)
                found << QStringLiteral("%1 shows \"%2\"").arg(where, t);
        }
    };
    for (QWidget *c : window->findChildren<QWidget *>()) {
        if (!c->isVisible() || c->objectName() == answerBox)
            continue;
        // Another box the child can type into shows the child's own typing
        // (a number typed there earlier); it is looked at as the answer box.
        if (isTextBox(c) && typable(c))
            continue;
        if (auto *label = qobject_cast<rb::Label *>(c))
            scan(label->caption(), label->objectName());
        else if (isTextBox(c))
            scan(textOf(c), c->objectName());
        else if (auto *button = qobject_cast<QAbstractButton *>(c))
            scan(button->text(), button->objectName());
    }
    return found;
}

// The group of a member of an indexed group ("txtcijfer" of "txtcijfer(7)"),
// empty for a control of its own.
QString groupOf(const QString &objectName)
{
    const int open = objectName.indexOf(QLatin1Char('('));
    return open > 0 && objectName.endsWith(QLatin1Char(')')) ? objectName.left(open) : QString();
}

// Plays on in a window, round after round, until `done` holds: each of its
// buttons that shows is clicked in turn (done is asked before each click),
// and when none shows a digit is typed into each box it offers. False when
// the rounds ran out.
bool playOn(ChildSession &session, const QString &window, const std::function<bool()> &done)
{
    for (int round = 0; round < kReachRounds; ++round) {
        rb::Form *w = shownWindow(session, window);
        if (!w)
            return false;
        if (done())
            return true;
        QStringList all;
        for (QAbstractButton *bt : w->findChildren<QAbstractButton *>())
            if (!bt->objectName().isEmpty() && !all.contains(bt->objectName()))
                all << bt->objectName();
        all.sort();
        bool clicked = false;
        for (const QString &button : std::as_const(all)) {
            w = shownWindow(session, window);
            auto *bt = w ? w->findChild<QAbstractButton *>(button) : nullptr;
            if (!bt || !bt->isVisible() || !bt->isEnabled())
                continue;
            if (done())
                return true;
            session.step(clickOn(bt));
            session.input().takeDialogs();
            clicked = true;
        }
        if (clicked)
            continue;
        // A step may take boxes away (a window made anew): each is looked
        // at only while it still exists.
        QList<QPointer<QLineEdit>> others;
        for (QLineEdit *other : w->findChildren<QLineEdit *>())
            others << other;
        for (const QPointer<QLineEdit> &other : std::as_const(others))
            if (other && typable(other) && !other->objectName().isEmpty()) {
                session.step(clickOn(other));
                session.step(ChildEvent::type(QStringLiteral("1")));
                session.input().takeDialogs();
            }
    }
    return done();
}

// Leaves a window as the child does, by its STOP, playing on until STOP
// shows (an exercise may offer it only between exercises); a window that
// never offers it is hidden. Every window is hidden afterwards.
void leaveWindow(ChildSession &session, const QString &window)
{
    rb::Form *w = session.program().existing(window);
    if (!w || !w->isVisible())
        return;
    auto stop = [&] {
        rb::Form *f = session.program().existing(window);
        auto *bt = f ? f->findChild<QAbstractButton *>(QStringLiteral("cmdstop")) : nullptr;
        return bt && bt->isVisible() && bt->isEnabled() ? bt : nullptr;
    };
    if (playOn(session, window, [&] { return stop() != nullptr; }))
        session.step(clickOn(stop()));
    session.input().takeDialogs();
    // The board that STOP showed goes too: the next window is tried alone.
    for (rb::Form *f : session.program().forms())
        if (f->kind() == rb::Form::Kind::TopLevel && f->isVisible())
            f->hideForm();
}

} // namespace

const QStringList &badAnswers()
{
    static const QStringList texts{
        QString(),                      // nothing typed
        QStringLiteral("-0"),
        QStringLiteral("99999999999999999999"),
        QStringLiteral("1e999"),
        QStringLiteral("32768"),
        QStringLiteral("-32769"),
        QStringLiteral("-5"),
        QStringLiteral("+3"),
        QStringLiteral("3,5"),
        QStringLiteral("3.5"),
        QStringLiteral("007"),
        QStringLiteral(" 8"),
        QStringLiteral("8 "),
        QStringLiteral(" "),
        QStringLiteral("abc"),
        QStringLiteral("0x1F"),
        QString::fromUtf8("\u00e9"),
        QString::fromUtf8("\u0663"),   // an Arabic-Indic three
        QString::fromUtf8("\u00bd"),
        QString::fromUtf8("\U0001F642"),
        QStringLiteral("7"),
    };
    return texts;
}

namespace {
// Random events per window while looking for boxes: the play stops as soon
// as every box of the window has been reached.
constexpr int kExploreEvents = 400;
// The time the sweep gives one box for all its texts.
constexpr int kBoxMilliseconds = 25000;

// One step a child takes towards a box: a click on `from`; with `to`, a drag
// of `from` onto `to`; with `answer`, a click in the box `from` and typing
// the caption of the label `answer` (the right answer the window keeps out
// of sight). Controls are named as in the window's design, "cmd10(0)" for a
// member of a group.
struct OpeningStep
{
    const char *from;
    const char *to = nullptr;
    const char *answer = nullptr;
};

// The steps that open the boxes of windows where a click on each button and
// a short random play are not enough.
const QHash<QString, QList<OpeningStep>> &openings()
{
    static const QHash<QString, QList<OpeningStep>> table{
        // The answer box opens once the top ten-bar is chopped.
        {QStringLiteral("frmhakselaar"), {{"Command1"}, {"cmd10(0)", "imghakselaar"}}},
        {QStringLiteral("frmhakselaarTE"), {{"Command1"}, {"cmd10(0)", "imghakselaar"}}},
        // The second number's box opens once the first number is named right.
        {QStringLiteral("frmeenentienenvergelijk"),
         {{"cmdkies"}, {"txtaantalT", nullptr, "lblsom1"}, {"cmd10"}, {"cmdstart2"}}},
    };
    return table;
}

// Text boxes the program only writes into, never typed into ("txt(*)": every
// member of a group).
const QSet<QString> &displayBoxes()
{
    static const QSet<QString> boxes{
        QStringLiteral("frmtienenvergelijk/txtgetal1"), QStringLiteral("frmtienenvergelijk/txtgetal2"),
        QStringLiteral("frmeenentienenvergelijk/txtgetal1"), QStringLiteral("frmeenentienenvergelijk/txtgetal2"),
        QStringLiteral("frmtienen/txtaantalT"), QStringLiteral("frmeenentienen/txtaantalT"),
        QStringLiteral("frmtienenvergelijk/txtaantalT"), QStringLiteral("frmtienenvergelijk/txtaantelT"),
        QStringLiteral("frm100veld/txtwaarde"), QStringLiteral("frm100veldtel/txtwaarde"),
        QStringLiteral("Frm100veldrijen/txtinvul(7)"), // hidden: the centre shows the number itself
        QStringLiteral("Frm100veldrijen/txt100rij(*)"), // the key, out of sight
        QStringLiteral("frmmeermin/txtgetal1(*)"), // the given numbers
        QStringLiteral("frmsplits/txtcijfersplits(*)"), // the split table
        QStringLiteral("frmsplits/txtgetal1(*)"),       // the given parts of the practice rows
        // The last place of the number line and of the hundred field is never
        // left blank: it shows the last number.
        QStringLiteral("frmvoorna/txtcijfer(10)"), QStringLiteral("frmvoorna100/txtcijfer(100)"),
        QStringLiteral("frmleesgetal/txtaantalT"),      // carries the asked number, never shown
        QStringLiteral("frmreeksbrugplus/txtgetal1(*)"), QStringLiteral("frmreeksbrugmin/txtgetal1(*)"),
    };
    return boxes;
}

bool isDisplayBox(const QString &window, const QString &box)
{
    if (displayBoxes().contains(window + QLatin1Char('/') + box))
        return true;
    const int open = box.indexOf(QLatin1Char('('));
    return open > 0 && displayBoxes().contains(window + QLatin1Char('/') + box.left(open) + QLatin1String("(*)"));
}

// The control a step names ("cmd10(0)" is the name of group member 0).
QWidget *namedControl(QWidget *window, const QString &name) { return window->findChild<QWidget *>(name); }

// Carries out a window's opening steps; false when a control was missing or
// hidden.
bool open(ChildSession &session, const QString &windowName, const std::function<bool()> &reached = {})
{
    // A drill's help box opens with "help me !" during a game.
    static const QList<OpeningStep> drillHelp{{"cmdstart"}, {"cmdhelp"}};
    const auto it = openings().constFind(windowName);
    const rb::Form *window = session.program().existing(windowName);
    const bool drill = window && window->findChild<QWidget *>(QStringLiteral("txtmemohulp"))
                       && window->findChild<QWidget *>(QStringLiteral("cmdhelp"));
    if (it == openings().constEnd() && !drill)
        return false;
    for (const OpeningStep &step : it != openings().constEnd() ? *it : drillHelp) {
        // A box of an earlier stage is there before the last step.
        if (reached && reached())
            return true;
        rb::Form *w = session.program().existing(windowName);
        if (!w || !w->isVisible())
            return false;
        QWidget *from = namedControl(w, QString::fromLatin1(step.from));
        QWidget *to = step.to ? namedControl(w, QString::fromLatin1(step.to)) : nullptr;
        if (!from || (step.to && !to))
            return false;
        // A button already gone was taken in an earlier stage.
        if (!from->isVisible() || !from->isEnabled() || (to && !to->isVisible()))
            continue;
        if (step.answer) {
            auto *label = qobject_cast<rb::Label *>(namedControl(w, QString::fromLatin1(step.answer)));
            if (!label)
                return false;
            session.step(clickOn(from));
            session.step(ChildEvent::type(label->caption()));
        } else if (to)
            session.step(ChildEvent::drag(windowName, from->mapTo(w, from->rect().center()),
                                          to->mapTo(w, to->rect().center())));
        else
            session.step(clickOn(from));
        session.input().takeDialogs();
    }
    return true;
}

} // namespace

QStringList sweepShare()
{
    const QStringList parts = qEnvironmentVariable("REKENBORD_SWEEP_SHARD").split(QLatin1Char('/'));
    const int k = parts.value(0).toInt(), n = parts.value(1).toInt();
    if (parts.size() != 2 || n < 1 || k < 1 || k > n)
        return {};
    QStringList names = rb::Program::formNames();
    names.sort();
    QStringList share;
    for (int i = k - 1; i < names.size(); i += n)
        share << names[i];
    return share;
}

QList<AnswerBox> findAnswerBoxes(ChildSession &session, QList<WindowBoxes> *report, const QStringList &only)
{
    QList<AnswerBox> boxes;
    for (const QString &name : rb::Program::formNames()) {
        if (!only.isEmpty() && !only.contains(name))
            continue;
        rb::Form *f = session.program().form(name);
        // The introduction and the closing screen live in the main window and
        // take no typing; showing the closing screen would end the program.
        if (!f || f->kind() != rb::Form::Kind::TopLevel)
            continue;
        // The window's own draws, whatever the windows before it drew.
        rb::rnd::install(std::make_unique<SeededRandom>(qHash(name)));
        QStringList found;
        auto collect = [&] {
            if (rb::Form *w = session.program().existing(name))
                for (QWidget *box : textBoxes(w))
                    if (typable(box) && !box->objectName().isEmpty() && !found.contains(box->objectName()))
                        found << box->objectName();
        };
        f = shownWindow(session, name);
        collect();
        // Every box the window has, but the ones only the program writes.
        QStringList all;
        for (QWidget *box : textBoxes(f))
            if (!box->objectName().isEmpty() && !readOnly(box) && !isDisplayBox(name, box->objectName()))
                all << box->objectName();
        all.removeDuplicates();
        auto allFound = [&] {
            for (const QString &box : std::as_const(all))
                if (!found.contains(box))
                    return false;
            return true;
        };
        // Boxes that only a drag or a choice opens, from the window's first state.
        if (!allFound() && open(session, name))
            collect();
        // Boxes that a button of the window opens up (START, NIEUW).
        for (const QString &button : buttonNames(f)) {
            rb::Form *w = shownWindow(session, name);
            if (auto *b = w ? w->findChild<QAbstractButton *>(button) : nullptr; b && b->isVisible() && b->isEnabled()) {
                session.step(clickOn(b));
                session.input().takeDialogs();
                collect();
            }
        }
        // Boxes that open up later in an exercise (after a chosen number, a
        // second START): a child's random play in the window.
        RandomChild child(qHash(name));
        for (int i = 0; i < kExploreEvents && !allFound(); ++i) {
            rb::Form *w = session.program().existing(name);
            if (!w || !w->isVisible())
                w = shownWindow(session, name);
            if (!w)
                break;
            session.step(child.next(session.input()));
            session.input().takeDialogs();
            collect();
        }
        // The other members of a group of boxes that showed (blanks drawn
        // at random among many cells): played on until each has shown.
        QStringList members;
        if (rb::Form *w = session.program().existing(name))
            for (QLineEdit *box : w->findChildren<QLineEdit *>()) {
                const QString group = groupOf(box->objectName());
                if (!group.isEmpty() && !found.contains(box->objectName()) && !members.contains(box->objectName())
                    && std::any_of(found.cbegin(), found.cend(), [&](const QString &f) { return groupOf(f) == group; }))
                    members << box->objectName();
            }
        // A member that never shows (a last cell that is never blank) ends
        // the play once nothing new has come for a while.
        int stalled = 0;
        qsizetype seen = found.size();
        if (!members.isEmpty())
            playOn(session, name, [&] {
                collect();
                stalled = found.size() == seen ? stalled + 1 : 0;
                seen = found.size();
                return stalled > kStallChecks
                    || std::all_of(members.cbegin(), members.cend(), [&](const QString &m) { return found.contains(m); });
            });
        found.sort();
        for (const QString &box : std::as_const(found))
            boxes.append({name, box});
        if (report && !all.isEmpty()) {
            WindowBoxes seen{name, found, {}};
            for (const QString &box : std::as_const(all))
                if (!found.contains(box))
                    seen.unreached << box;
            seen.unreached.sort();
            report->append(seen);
        }
        if (rb::Form *w = session.program().existing(name))
            w->hideForm();
    }
    return boxes;
}

QStringList textsFor(const AnswerBox &b, const QList<AnswerBox> &boxes, const QStringList &texts)
{
    const QString group = groupOf(b.box);
    if (group.isEmpty())
        return texts;
    int size = 0, place = 0;
    for (const AnswerBox &other : boxes)
        if (other.window == b.window && groupOf(other.box) == group) {
            if (other.box == b.box)
                place = size;
            ++size;
        }
    if (size <= kBoxesPerGroup)
        return texts;
    const int share = (size + kBoxesPerGroup - 1) / kBoxesPerGroup;
    QStringList mine;
    for (int t = 0; t < texts.size(); ++t)
        if ((t + place) % share == 0)
            mine << texts[t];
    return mine;
}

QStringList tryAwkwardTexts(ChildSession &session, const AnswerBox &b, const QStringList &texts)
{
    Watchdog watchdog;
    QStringList faults;
    QSet<QString> seenBefore; // a wrong text that stays on the screen is told once
    int turn = 0;
    // A box that takes long to reach again (a drill's help, opened during a
    // game) gets the texts that fit in its time; the first is always typed.
    QElapsedTimer spent;
    spent.start();
    int done = 0;
    RandomChild child(qHash(b.window + b.box));
    for (const QString &text : texts) {
        if (done > 0 && spent.elapsed() > kBoxMilliseconds) {
            qInfo("%s %s: %d of %d texts typed within %d s", qPrintable(b.window), qPrintable(b.box), done,
                  int(texts.size()), kBoxMilliseconds / 1000);
            break;
        }
        const QString where = QStringLiteral("%1 %2 \"%3\"").arg(b.window, b.box, text);
        auto fault = [&](const QString &what) { faults << QStringLiteral("%1: %2").arg(where, what); };
        QString typed;

        // After every step: what the windows' rules allow, and no more.
        auto inspect = [&](const Broken &broken, const QString &step) {
            if (broken) {
                fault(QStringLiteral("%1: %2: %3").arg(step, broken.rule, broken.message));
                return false;
            }
            QWidget *box = boxOf(session, b);
            bool warned = false;
            for (const ChildInput::Dialog &d : session.input().takeDialogs()) {
                if (d.title == kWarningTitle && d.text == kWarningText)
                    warned = true;
                else
                    fault(QStringLiteral("%1: a message box \"%2\": \"%3\"").arg(step, d.title, d.text));
            }
            if (box) {
                const QString shows = textOf(box);
                // A box judged at every keystroke warns and empties itself at
                // the key that makes it no number; the keys after it stay.
                const bool keysAfterWarning = shows != text && text.endsWith(shows);
                if (warned && !shows.isEmpty() && !keysAfterWarning)
                    fault(QStringLiteral("%1: after the digits-only warning the box shows \"%2\"").arg(step, shows));
                // A box that the window also writes its own text into (the
                // sign a series draws, the question mark of a place still to
                // fill in) may show that text.
                const bool programText = box->property("rbProgramText").toBool();
                if (!programText && shows != typed && !shows.isEmpty() && shows != kPlaceholder && !isInt16(shows))
                    fault(QStringLiteral("%1: the box shows \"%2\"").arg(step, shows));
            }
            if (rb::Form *w = session.program().existing(b.window))
                for (const QString &seen : outOfRange(w, text, b.box))
                    if (!seenBefore.contains(seen)) {
                        seenBefore.insert(seen);
                        fault(QStringLiteral("%1: %2").arg(step, seen));
                    }
            return true;
        };

        // Into the box, as a child does: click in it, clear it, type.
        watchdog.at(where + QStringLiteral(" (typing)"));
        rb::Form *w = shownWindow(session, b.window);
        QWidget *box = boxOf(session, b);
        // Back to a box that a later stage closed: the window's opening
        // steps, and else a few rounds over its buttons on view (STOP and a
        // new START start over; a box may open only after START, a choice,
        // an arrow and a count in turn), each click followed by the opening
        // steps.
        auto reopen = [&] {
            if (open(session, b.window, [&] { return typable(boxOf(session, b)); })) {
                w = shownWindow(session, b.window);
                box = boxOf(session, b);
            }
        };
        if (w && !typable(box))
            reopen();
        for (int round = 0; round < 6 && w && !typable(box) && spent.elapsed() <= kBoxMilliseconds; ++round) {
            for (const QString &button : buttonNames(w)) {
                if (auto *bt = w->findChild<QAbstractButton *>(button); bt && bt->isVisible() && bt->isEnabled()) {
                    session.step(clickOn(bt));
                    session.input().takeDialogs();
                }
                w = shownWindow(session, b.window);
                box = boxOf(session, b);
                if (!typable(box))
                    reopen();
                if (typable(box) || !w)
                    break;
            }
        }
        // A box that opens up only now and then (a blank drawn at random).
        const auto outOfTime = [&] { return spent.elapsed() > kBoxMilliseconds; };
        if (!outOfTime())
            playOn(session, b.window, [&] { return typable(boxOf(session, b)) || outOfTime(); });
        w = shownWindow(session, b.window);
        box = boxOf(session, b);
        // And else a child's play in the window until the box is open again.
        for (int i = 0; w && !typable(box) && i < kExploreEvents && !outOfTime(); ++i) {
            session.step(child.next(session.input()));
            session.input().takeDialogs();
            w = shownWindow(session, b.window);
            box = boxOf(session, b);
            if (!typable(box) && i % 25 == 24)
                reopen();
        }
        if (!typable(box) && done > 0) {
            qInfo("%s %s: %d of %d texts typed within %d s", qPrintable(b.window), qPrintable(b.box), done,
                  int(texts.size()), kBoxMilliseconds / 1000);
            break;
        }
        if (!typable(box)) {
            fault(QStringLiteral("the box cannot be reached any more"));
            continue;
        }
        typed = textOf(box);
        ++done;
        if (!inspect(session.step(clickOn(box)), QStringLiteral("click in the box")))
            continue;
        box = boxOf(session, b);
        if (!box || !box->hasFocus())
            continue; // the click took the box away: nothing to type into
        session.step(ChildEvent::press(Qt::Key_A, Qt::ControlModifier));
        session.step(ChildEvent::press(Qt::Key_Backspace));
        const Broken broken = session.step(ChildEvent::type(text));
        box = boxOf(session, b);
        typed = box ? textOf(box) : QString(); // what the box took of it
        if (!inspect(broken, QStringLiteral("typing")))
            continue;
        const Broken afterEnter = session.step(ChildEvent::press(Qt::Key_Return));
        if (auto *multi = qobject_cast<rb::MultiLineTextBox *>(boxOf(session, b)))
            typed = multi->text(); // there Enter starts a new line
        if (!inspect(afterEnter, QStringLiteral("Enter")))
            continue;

        // Every button of the window, one at a time.
        w = shownWindow(session, b.window);
        const QStringList buttons = w ? buttonNames(w) : QStringList();
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.size() > kButtonsPerText && (i + turn) % ((buttons.size() + kButtonsPerText - 1) / kButtonsPerText) != 0)
                continue;
            watchdog.at(where + QStringLiteral(" (") + buttons[i] + QLatin1Char(')'));
            w = shownWindow(session, b.window);
            auto *bt = w ? w->findChild<QAbstractButton *>(buttons[i]) : nullptr;
            if (!bt || !bt->isVisible() || !bt->isEnabled())
                continue;
            if (!inspect(session.step(clickOn(bt)), buttons[i]))
                break;
        }
        ++turn;
    }
    leaveWindow(session, b.window);
    return faults;
}

} // namespace rbtest
