#include "printing/Labelsinstellingen.h"

#include "core/modAlgemeen.h"

#include <QDir>
#include <QSettings>

namespace kk::labels {

namespace {

QStringList Lijst(const QSettings& s, const QString& sleutel, const QStringList& standaard)
{
    if (!s.contains(sleutel)) return standaard;
    QStringList uit;
    for (const QString& w : s.value(sleutel).toStringList())
        if (!w.trimmed().isEmpty()) uit << w.trimmed();
    return uit;
}

} // namespace

QString Instellingenbestand()
{
    const QString eigen = qEnvironmentVariable("KNIKKAARTEN_LABELS");
    if (!eigen.isEmpty()) return eigen;
    return QDir(modAlgemeen::ProgrammaMap()).filePath(QStringLiteral("Labels.ini"));
}

Labelvarianten LeesVarianten(const QString& bestand)
{
    Labelvarianten v;
    if (!QFile::exists(bestand)) return v;
    QSettings s(bestand, QSettings::IniFormat);
    v.compactePrefixen = Lijst(s, QStringLiteral("Labels/CompacteLabels"), v.compactePrefixen);
    v.tekeningnummerFirmas = Lijst(s, QStringLiteral("Labels/Tekeningnummer"), v.tekeningnummerFirmas);
    return v;
}

QString Printerpoort(const QString& apparaat, const QString& bestand)
{
    if (apparaat.isEmpty() || !QFile::exists(bestand)) return QString();
    QSettings s(bestand, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Poorten"));
    for (const QString& sleutel : s.childKeys())
        if (sleutel == apparaat) return s.value(sleutel).toString().trimmed();
    return QString();
}

} // namespace kk::labels
