/*
 * Builds the bridge grid for addition, passing name, caption, Plus and 7905.
 */
#include "exercises/bridgepractice/frmbrugplus.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugplus);

frmbrugplus::frmbrugplus() : BridgeGridForm(QStringLiteral("frmbrugplus"), QStringLiteral("Brug : schema met plus "), bridgegrid::Op::Plus, 7905) {}
