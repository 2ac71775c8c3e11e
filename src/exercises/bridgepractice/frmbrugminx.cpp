/*
 * Builds the bridge grid for subtraction, passing name, caption, Min and 7935.
 */
#include "exercises/bridgepractice/frmbrugminx.h"

#include "common/ui/program.h"

REKENBORD_FORM(frmbrugminx);

frmbrugminx::frmbrugminx() : BridgeGridForm(QStringLiteral("frmbrugminx"), QStringLiteral("Brug :  schema met min"), bridgegrid::Op::Min, 7935) {}
