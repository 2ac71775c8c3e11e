/*
 * Opens drills as a child would and reads a rendered label. openDrill goes through openChooser,
 * then the plus or minus button, then a menu button, and gives null where the menu or the drill
 * did not appear. showsClosingRule judges a label only by the pixels it draws.
 */
#include "support/drills.h"

#include <QImage>

namespace rbtest {

frmSplash *openChooser(ProgramFixture &f)
{
    // A chooser already on the screen is reused, so its buttons are clicked instead of opening
    // another from the board.
    if (auto *c = qobject_cast<frmSplash *>(f.program().existing(QStringLiteral("frmSplash"))); c && c->isVisible())
        return c;
    return openExercise<frmSplash>(f, QStringLiteral("cmdtrainer"), true);
}

drills::DrillWindow *openDrill(ProgramFixture &f, bool plus, const QString &button, const QString &drill)
{
    frmSplash *chooser = openChooser(f);
    if (!chooser)
        return nullptr;
    click(plus ? chooser->cmdplus : chooser->cmdmin);
    rb::Form *menu = f.program().existing(QString::fromLatin1(plus ? "frmbasis" : "frmminbasis"));
    if (!menu)
        return nullptr;
    click(ctl(menu, button));
    // Null when no form of that name exists or it is not a DrillWindow.
    return qobject_cast<drills::DrillWindow *>(f.program().existing(drill));
}

bool showsClosingRule(rb::Label *label)
{
    // RGB32 gives every pixel comparable red, green and blue values whatever format the grab came
    // in.
    const QImage img = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ink = label->foreColor().rgb();
    auto inked = [&](int x, int y) {
        const QRgb p = img.pixel(x, y);
        // A pixel counts as ink when its channel differences add up to under 120, which lets
        // antialiased edges pass: black ink and a pixel (40, 40, 30) differ by 110.
        return qAbs(qRed(p) - qRed(ink)) + qAbs(qGreen(p) - qGreen(ink)) + qAbs(qBlue(p) - qBlue(ink)) < 120;
    };
    int lastRow = -1;
    // Finds the lowest row with any ink, scanning up from the bottom; -1 means nothing was drawn.
    for (int y = img.height() - 1; y >= 0 && lastRow < 0; --y)
        for (int x = 0; x < img.width(); ++x)
            if (inked(x, y)) {
                lastRow = y;
                break;
            }
    if (lastRow < 0)
        return false;
    // The underscores of a whole rule, wider than the label, make one
    // unbroken stroke from edge to edge.
    for (int y = lastRow; y > lastRow - 6 && y >= 0; --y) {
        bool across = true;
        for (int x = 0; x < img.width() && across; ++x)
            across = inked(x, y);
        if (across)
            return true;
    }
    return false;
}

} // namespace rbtest
