// The windows that the boards name but that the program does not have yet.
// A board button for one of them does nothing when clicked; its description
// works. Take a window's name off this list when the window lands.

#include "common/board.h"

namespace rb {

QStringList pendingWindows()
{
    static const QStringList pending{
        // First board
        "frmtot5", "frmsplits", "frmsplitsmachine", "frmweegschaalgelijk", "frmbrug", "frmsleepdag",
        "frmbrugmin", "frmplusgelijk", "frmmingelijk", "frmbrugplus", "frmbrugminx", "frmsleepmaand",
        "frmleesgetal", "frmgrootklein", "frmvoorna", "frmgetalrij", "frmgetalreeks", "frmbrugdraad2b",
        "frmbrugdraad2minb", "frmtijdsdag", "frmvoorna100",
        // Second board
        "frmmaalplus", "frmmaalplus2", "frmmaalplus2xp", "frmmaalplusalles", "frmmaal4", "frmmaalkluk",
        "frmdelen", "frmdelen4", "frmreeksbrugplus", "frmreeksbrugmin", "frmmeermin", "frmSplash",
    };
    return pending;
}

bool isPendingWindow(const QString &formName) { return pendingWindows().contains(formName); }

} // namespace rb
