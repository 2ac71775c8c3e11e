#pragma once
// What the two bridge series share ("Oefenreeks : brug met plus over 10" and
// "... min over 10"): ten rows of a sum or a difference around ten, each with
// its answer box, an apple the child clicks away when the row makes no
// bridge over ten, its own check button, a verdict with a remark on the
// bridge and a mark for a right answer. START draws ten new rows; HELP goes
// to the guided bridge exercise of the same operation, STOP to the first
// board. No counter, score or end of series.
//
// The two windows differ in the operation, a few places of the design, the
// way a typed answer is compared and when the verdict colours return to
// teal; the differences are the Variant each window passes to the base.

#include "common/ui/form.h"

#include <QList>

namespace bridgeseries {

enum class Op { Plus, Min };

// The remark on the bridge for a right answer with result s.
QString opmerking(Op op, int s);

// The verdict of one row check.
struct RowVerdict
{
    enum class Kind { None, Wrong, Right };
    Kind kind = Kind::None;
    QString caption; // empty for None
};

// Judges the typed text T (already past the empty-as-zero rule) for the row
// a op b = s. In the addition the answer is right only when T is the result
// label's caption letter for letter; a value equal to s written otherwise
// ("08") gets no verdict. In the subtraction T's value counts.
RowVerdict judgeRow(Op op, int a, int b, int s, const QString &typed, const QString &resultCaption);

// The first and the second term of row k (1..10), drawn from the random source.
int drawFirst(Op op, int k);
int drawSecond(Op op);

// The info text written at every activation.
QString infotekst();

} // namespace bridgeseries

class BridgeSeriesForm : public rb::Form
{
    Q_OBJECT
public:
    static constexpr int kRows = 10;

    QList<rb::TextBox *> txtgetal1;  // 0..9
    QList<rb::TextBox *> txtteken;   // 0..19: the signs 0..9, the "=" 10..19
    QList<rb::TextBox *> txtgetal2;  // 0..9
    QList<rb::TextBox *> txtAntwoord; // 0..9
    QList<rb::Label *> lblsom1;      // 0..9, behind the answer boxes
    QList<rb::Shape *> Shape2;       // rows 1..10 (design indexes 0..7, 9, 10)
    QList<rb::Picture *> imgbrug;    // imgbrug1 .. imgbrug10 at 0..9
    QList<rb::Button *> cmdvraag;    // cmdvraag1 .. cmdvraag10 at 0..9
    QList<rb::Label *> lblantwoord;  // 0..9
    QList<rb::Line *> Lines;         // Line1 .. Line9 at 0..8
    rb::Shape *Shape1 = nullptr;
    QList<rb::Picture *> imggroen;   // 0..9
    rb::MultiLineTextBox *txtinfor = nullptr;
    rb::Button *cmdkies = nullptr;   // START
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdaklas = nullptr;  // HELP
    rb::Picture *Image1 = nullptr;

    // a(k), b(k), s(k) of rows 1..10 at 0..9.
    int a[kRows] = {};
    int b[kRows] = {};
    int s[kRows] = {};

    bridgeseries::Op op() const { return m_variant.op; }

    void cmdkies_Click();
    void cmdstop_Click();
    void cmdaklas_Click();
    void imgbrug_Click(int row);     // row 1..10
    void txtAntwoord_Click(int index);
    void cmdvraag_Click(int row);    // row 1..10
    void wisreeks();

    // What differs between the two windows, filled field by field.
    struct Variant
    {
        const char *name = "";
        const char *caption = "";
        bridgeseries::Op op = bridgeseries::Op::Plus;
        const char *sign = "";
        double startLeft = 0, startTop = 0; // START; STOP beside it at 10920
        const char *startTip = "";
        double helpLeft = 0;
        double infoHeight = 0;
        const char *guided = ""; // the guided window HELP shows
    };

protected:
    explicit BridgeSeriesForm(const Variant &variant);

    void Form_Activate() override;

private:
    void toonoordeel(int row, const bridgeseries::RowVerdict &verdict);
    Variant m_variant;
};
