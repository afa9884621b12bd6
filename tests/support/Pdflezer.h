#pragma once
// What a print to PDF holds, read back by pdftotext, a reader that shares no code with ours.

#include <QString>
#include <QStringList>

#include <optional>

namespace kk {

// The text pdftotext reads from the file with these options, as it writes it; none when it did
// not finish.
std::optional<QString> LeesPdf(const QString& pad, const QStringList& opties = {QStringLiteral("-layout")});

} // namespace kk
