/*
 * Runs pdftotext with output "-" so the text comes on standard output, read as UTF-8, within 30
 * seconds at most.
 */
#include "Pdflezer.h"

#include <QProcess>

namespace kk {

std::optional<QString> LeesPdf(const QString& pad, const QStringList& opties)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), QStringList(opties) << pad << QStringLiteral("-"));
    if (!p.waitForFinished(30000)) return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace kk
