#pragma once
// Texts shown to the child: multi-line texts are their lines joined by CR LF,
// with no CR LF after the last line.

#include <QString>
#include <QStringList>

namespace rb {

inline const QString kCrLf = QStringLiteral("\r\n");

inline QString lines(const QStringList &parts) { return parts.join(kCrLf); }

} // namespace rb
