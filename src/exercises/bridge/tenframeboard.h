#pragma once
// The ten-frame board of the two guided bridge windows (adding over ten and
// taking away over ten): the frames "Eerste tien" and "Tweede tien" with ten
// counter cells each, a heap of twenty loose counters to their right, the
// step column with the two arrow buttons between frames and heap, the
// explanation panel over the step column and the heap, the equation line
// along the bottom with the split of the second number under it, the two
// rows of number buttons with the choose prompt, and START, STOP and
// "oefeningen".
//
// Both windows build the same board from a BoardDesign that holds what
// differs between them; each window adds its own handlers for the number
// buttons and the two steps. Counter k, in a cell or on the heap, always
// shows the same figure: figure k in the first ten, figure 19 - k in the
// second, so that hiding heap counter k and showing cell k reads as that
// counter moving into the frame.

#include "common/ui/form.h"

#include <QList>
#include <array>

struct BoardDesign
{
    const char *caption = "";
    QColor back{};
    // The heap counters imgtel(0..19), left and top in twips.
    std::array<std::array<int, 2>, 20> heap{};
    // Captions of the first-number buttons cmd2 .. cmd9, left to right.
    std::array<const char *, 8> firstRow{};
    const char *sign = "";   // "+" or "-" between the numbers of the equation line
    const char *prompt = ""; // the text of the choose prompt
    const char *face = "";   // the face of both step buttons
    const char *tipVulaan10 = "";
    const char *tipVulaanrest = "";
    // The design state of a window whose first step is the button beside
    // the second ten: an orange first ten with "10 = VOL", an empty heap,
    // both step buttons shown and cmdvulaan10 disabled. The reset before the
    // first showing replaces all of it.
    bool takeAway = false;
    const char *seriesWindow = ""; // opened by "oefeningen"
};

class TenFrameBoard : public rb::Form
{
    Q_OBJECT
public:
    // The ten-frames.
    rb::Frame *Frame1 = nullptr;
    rb::Frame *Frame2 = nullptr;
    QList<rb::Picture *> imgwaarde; // the cells 0..19
    QList<rb::Shape *> shpwaarde;   // their outlines
    rb::Label *lbltien = nullptr;   // "10 = VOL" in the first ten
    QList<rb::Picture *> imgtel;    // the heap 0..19

    // The step column.
    rb::Button *cmdvulaan10 = nullptr;
    rb::Label *lblbij1 = nullptr;
    rb::Picture *imgbrug = nullptr;
    rb::Button *cmdvulaanrest = nullptr;
    rb::Label *lblbij2 = nullptr;

    // The explanation.
    rb::Label *lblles = nullptr;
    rb::Label *lblbruga = nullptr;
    rb::Picture *imgappel = nullptr;
    rb::Picture *imgvraag = nullptr; // only in a board with takeAway

    // The equation line, its split and the mark of the full ten.
    rb::Label *lblgetal1 = nullptr;
    rb::Label *lblplus = nullptr;
    rb::Label *lblgetal2 = nullptr;
    rb::Label *lblgelijk = nullptr;
    rb::Label *lblgetal1b = nullptr;
    rb::Label *lblplusb = nullptr;
    rb::Label *lblbijtel1 = nullptr;
    rb::Label *lblplusc = nullptr;
    rb::Label *lblbijtel2 = nullptr;
    rb::Label *Label5 = nullptr;
    rb::Label *lbltotaal = nullptr;
    rb::Label *lblbij1b = nullptr;
    rb::Label *lblbij2b = nullptr;
    rb::Line *Line1 = nullptr;
    rb::Line *Line2 = nullptr;
    rb::Shape *shp10 = nullptr;
    rb::Label *lbltienb = nullptr;

    // The number rows (index 0 is cmd2 / cmd2b) and the choose prompt.
    QList<rb::Button *> cmd;
    QList<rb::Button *> cmdb;
    rb::Shape *shpkies = nullptr;
    rb::Picture *imgkies = nullptr;
    rb::Label *LBLKIES = nullptr;

    rb::Button *cmdnieuw = nullptr;
    rb::Button *cmdstop = nullptr;
    rb::Button *cmdhelp = nullptr;
    rb::Picture *Image1 = nullptr;
    rb::Shape *Shape1 = nullptr;

    int getal1 = 0;
    int getal2 = 0;

    // The figure a counter shows: k for the first ten, 19 - k for the second.
    static int figuur(int k) { return k < 10 ? k : 19 - k; }
    // The first-number button N (2..9) and the second-number button N.
    rb::Button *eersteKnop(int n) const { return cmd.value(n - 2); }
    rb::Button *tweedeKnop(int n) const { return cmdb.value(n - 2); }

    // The handlers both windows share.
    void cmdnieuw_Click();
    void cmdstop_Click();
    void cmdhelp_Click();
    // The window's own handlers.
    virtual void cmd_Click(int n) = 0;  // first-number button cmdN
    virtual void cmdb_Click(int n) = 0; // second-number button cmdNb
    virtual void cmdvulaan10_Click() = 0;
    virtual void cmdvulaanrest_Click() = 0;

    // The routines of the board.
    void herstel();
    void toonrij1();
    void verbergrij1();
    void verbergrij2();
    void verbergtellers();
    void toonbrug();

protected:
    TenFrameBoard(const QString &name, const BoardDesign &design);

    void Form_Load() override;
    void Form_Activate() override;

    // The pair shown in the equation line, read back from its two captions;
    // false when either caption is not a whole number.
    bool leesPaar(int &a, int &b) const;

    // Shows exactly the heap counters first .. last (none for last < first).
    void toonHoop(int first, int last);

private:
    void makeDesign(const BoardDesign &d);
    void makeFrame(rb::Frame *&frame, const char *name, const char *caption, double top, int firstCell,
                   const std::array<int, 5> &outlineLefts);
    bool m_takeAway;
    QString m_series;
};

// The text of a number as the board writes it: digits, no blanks.
QString getaltekst(int n);
