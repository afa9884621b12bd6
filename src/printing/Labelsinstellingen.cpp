#include "printing/Labelsinstellingen.h"

#include "core/modAlgemeen.h"

#include <QDir>
#include <QFile>
#include <QHash>

namespace kk::labels {

namespace {

// One value as it stands after its "=": the parts between commas, each trimmed, with quotes
// grouping text that holds a comma or a semicolon. A semicolon outside quotes begins a
// comment. A quote that is not closed ends at the end of its line, so that it never takes the
// lines after it.
QStringList Waarden(const QString& tekst)
{
    QStringList delen;
    QString deel;
    bool gequoot = false;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == u'"') {
            gequoot = !gequoot;
        } else if (gequoot && c == u'\\' && i + 1 < tekst.size() && (tekst.at(i + 1) == u'"' || tekst.at(i + 1) == u'\\')) {
            deel += tekst.at(++i);
        } else if (!gequoot && c == u';') {
            break;
        } else if (!gequoot && c == u',') {
            delen << deel.trimmed();
            deel.clear();
        } else {
            deel += c;
        }
    }
    delen << deel.trimmed();
    return delen;
}

// The keys of every section: their values as written.
using Ini = QHash<QString, QHash<QString, QString>>;

Ini LeesIni(const QString& bestand)
{
    Ini ini;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) return ini;
    const QString tekst = QString::fromUtf8(f.readAll());
    QString sectie;
    qsizetype begin = 0;
    for (qsizetype i = 0; i <= tekst.size(); ++i) {
        if (i < tekst.size() && tekst.at(i) != u'\r' && tekst.at(i) != u'\n') continue;
        const QString regel = tekst.mid(begin, i - begin).trimmed();
        begin = i + 1;
        if (regel.isEmpty() || regel.startsWith(u';') || regel.startsWith(u'#')) continue;
        if (regel.startsWith(u'[')) {
            const qsizetype eind = regel.indexOf(u']');
            sectie = regel.mid(1, eind < 0 ? -1 : eind - 1).trimmed();
            continue;
        }
        const qsizetype is = regel.indexOf(u'=');
        if (is <= 0) continue;
        ini[sectie].insert(regel.left(is).trimmed(), regel.mid(is + 1));
    }
    return ini;
}

QStringList Lijst(const Ini& ini, const QString& sleutel, const QStringList& standaard)
{
    const auto sectie = ini.constFind(QStringLiteral("Labels"));
    if (sectie == ini.cend() || !sectie->contains(sleutel)) return standaard;
    QStringList uit;
    for (const QString& w : Waarden(sectie->value(sleutel)))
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
    const Ini ini = LeesIni(bestand);
    v.compactePrefixen = Lijst(ini, QStringLiteral("CompacteLabels"), v.compactePrefixen);
    v.tekeningnummerFirmas = Lijst(ini, QStringLiteral("Tekeningnummer"), v.tekeningnummerFirmas);
    return v;
}

QString Printerpoort(const QString& apparaat, const QString& bestand)
{
    if (apparaat.isEmpty() || !QFile::exists(bestand)) return QString();
    const Ini ini = LeesIni(bestand);
    const QHash<QString, QString> poorten = ini.value(QStringLiteral("Poorten"));
    const auto p = poorten.constFind(apparaat);
    if (p == poorten.cend()) return QString();
    return Waarden(*p).join(QLatin1Char(',')).trimmed();
}

} // namespace kk::labels
