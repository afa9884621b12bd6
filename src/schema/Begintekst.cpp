#include "core/Database.h"
#include "schema/Begintekst.h"

#include "core/Tekens.h"
#include "core/modKnikkaarten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace modKnikkaarten {


QList<Tekstregel> LeesTekstbestand(const QString& bestand, bool* ok, int* regel)
{
    QList<Tekstregel> teksten;
    if (ok) *ok = false;
    QFile f(bestand);
    if (!f.open(QIODevice::ReadOnly)) return {};
    int nr = 0;
    while (!f.atEnd()) {
        ++nr;
        QString lijn = QString::fromUtf8(f.readLine());
        while (lijn.endsWith('\n') || lijn.endsWith('\r')) lijn.chop(1);
        // A comment has no tabs, so a key may itself begin with "#" ("# Wendingen").
        if (lijn.trimmed().isEmpty() || (lijn.startsWith('#') && !lijn.contains('\t'))) continue;
        QStringList v = lijn.split('\t');
        if (v.size() != 5) {
            if (regel) *regel = nr;
            return {};
        }
        teksten.append({v[0], v[1], v[2], v[3], v[4]});
    }
    if (ok) *ok = true;
    return teksten;
}

int LaadTeksten(const QList<Tekstregel>& teksten)
{
    // A few hundred rows a statement, and one transaction, so that a failure leaves no half set.
    constexpr int PerOpdracht = 200;
    kk::Transactie t(Verbinding);
    for (qsizetype van = 0; van < teksten.size(); van += PerOpdracht) {
        QStringList rijen;
        kk::Parameters waarden;
        for (qsizetype i = van; i < std::min(teksten.size(), van + PerOpdracht); ++i) {
            const Tekstregel& r = teksten[i];
            rijen << QStringLiteral("(0,?,?,?,?,?)");
            waarden << kk::KnipTekens(r.basis, 50) << kk::KnipTekens(r.soort, 3) << kk::KnipTekens(r.ne, 50)
                    << kk::KnipTekens(r.en, 50) << kk::KnipTekens(r.du, 50);
        }
        Uitvoeren("insert into TALEN (ID, BASIS, SOORT, NE, EN, DU) values " + rijen.join(','), waarden);
    }
    t.Commit();
    return int(teksten.size());
}

int BegintekstenLaden()
{
    const QString bestand = Begintekstbestand();
    if (bestand.isEmpty()) return -1;
    bool ok = false;
    const QList<Tekstregel> teksten = LeesTekstbestand(bestand, &ok);
    return ok ? LaadTeksten(teksten) : -1;
}

QString Begintekstbestand()
{
    const QDir map(QCoreApplication::applicationDirPath());
    for (const QString& pad : {map.filePath(QStringLiteral("Teksten.tsv")),
                               map.filePath(QStringLiteral("../share/knikkaarten/Teksten.tsv"))})
        if (QFileInfo::exists(pad)) return QDir::cleanPath(pad);
    return QString();
}

} // namespace modKnikkaarten
