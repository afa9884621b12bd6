#include "waybills/Gewichtsopgave.h"
#include "core/Posttabel.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/modKnikkaarten.h"

#include <QDate>
#include <QSet>
#include <cmath>

namespace kk::vrachtbrieven {

namespace {
const QString Masker = QStringLiteral("###,##0.00");
constexpr int Laatstelijn = 10000;  // a line below this starts a new page
// Class k's column begins at Klassenbegin + k * 900, its amount from 75 to 750 in it. Class 0
// has no heading and shares the first column with the waybill number (ten characters of 96
// twips from x 200): beginning at 1300 its widest amount stays two blanks clear of the number,
// and the last column ends at 15700, inside a landscape sheet's printable width.
constexpr int Klassenbegin = 1300;
constexpr int Klassebreedte = 900;
constexpr int Kaderrechts = Klassenbegin + 16 * Klassebreedte;
int Klassekolom(int k) { return Klassenbegin + k * Klassebreedte; }
}

QString Opgavesleutel(const QString& nummer, double id, double kopid, const QVariant& nettojn)
{
    QString s = nummer.leftJustified(50, ' ', true) + modAlgemeen::MaskerTekst(id, QStringLiteral("0000000000"))
        + modAlgemeen::MaskerTekst(kopid, QStringLiteral("0000000000"));
    if (!nettojn.isNull()) s += nettojn.toString();
    return s;
}

QString Opgaveopdracht()
{
    return QStringLiteral(
        "select v.ID,v.NUMID,v.DATUM,v.GEWICHT,concat(p.NUMID, ' ', p.OMSCHRY) as PROJECT,v.KOPID,p.NETTOJN "
        "from VRACHTBRIEF as v left join PROJECT as p on v.KOPID=p.ID "
        "where v.DATUM >= '2010-01-01' order by v.NUMID");
}

QList<Opgaverij> Opgaverijen()
{
    QList<Opgaverij> rijen;
    const auto a = modKnikkaarten::Verbinding.Vraag(Opgaveopdracht());
    const int id = a.Kolom(QStringLiteral("ID")), numid = a.Kolom(QStringLiteral("NUMID")),
              datumKolom = a.Kolom(QStringLiteral("DATUM")), gewicht = a.Kolom(QStringLiteral("GEWICHT")),
              project = a.Kolom(QStringLiteral("PROJECT")), kopid = a.Kolom(QStringLiteral("KOPID")),
              nettojn = a.Kolom(QStringLiteral("NETTOJN"));
    for (const QList<QVariant>& r : a.rijen) {
        Opgaverij rij;
        rij.sleutel = Opgavesleutel(kk::VariantTekst(r.value(numid)), r.value(id).toDouble(), r.value(kopid).toDouble(),
                                    r.value(nettojn));
        rij.project = kk::VariantTekst(r.value(project));
        const QDate datum = r.value(datumKolom).toDate();
        rij.datum = datum.isValid() ? datum.toString(QStringLiteral("dd-MM-yyyy")) : QString();
        rij.gewicht = modAlgemeen::MaskerTekst(r.value(gewicht).toDouble(), Masker);
        rijen << rij;
    }
    return rijen;
}

QString lW2S(const QString& getoond)
{
    QString s;
    for (QChar c : getoond) {
        if (c == '.') continue;
        s += c == ',' ? QChar('.') : c;
    }
    return s;
}

QString Selectietotaal(const QStringList& getoondeGewichten)
{
    double som = 0;
    for (const QString& g : getoondeGewichten) som += modAlgemeen::Val(lW2S(g));
    return modAlgemeen::Opmaken(kk::VariantTekst(som), Masker);
}

int Gewichtsklasse(const QString& soort, const QString& diameter)
{
    if (soort == QLatin1String("S")) return 14;
    if (soort == QLatin1String("N")) return 13;
    if (soort != QLatin1String("9")) return 0;
    static const QStringList diameters{"8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"};
    const int i = int(diameters.indexOf(diameter));
    return i < 0 ? -1 : i + 1;
}

QString Klassekoppen() { return QStringLiteral(" Ø8Ø10Ø12Ø14Ø16Ø18Ø20Ø22Ø25Ø28Ø32Ø40NetSupTot"); }

std::map<QString, Gewichtsklassen> TelGewichten(const QStringList& sleutels)
{
    // The waybills by post table and weight column, so that each table is read once.
    std::map<std::pair<QString, QString>, QList<qlonglong>> perTabel;
    std::map<QString, Gewichtsklassen> klassen;
    for (const QString& sleutel : sleutels) {
        const QString nummer = sleutel.left(50).trimmed();
        klassen[nummer].fill(0);
        const kk::Posttabel tabel(QStringLiteral("P") + modAlgemeen::MaskerTekst(sleutel.mid(60, 10).toDouble(), QStringLiteral("00000000")));
        const QString kolom = modKnikkaarten::Brutogewichten(sleutel.mid(70, 1)) ? QStringLiteral("BGEWICHT") : QStringLiteral("NGEWICHT");
        // A project ID too large for the table names has no table of its own to read.
        if (!tabel.Geldig()) continue;
        auto& ids = perTabel[{tabel.Naam(), kolom}];
        const qlonglong id = sleutel.mid(50, 10).toLongLong();
        if (!ids.contains(id)) ids << id;
    }
    for (const auto& [tabelkolom, ids] : perTabel) {
        const auto& [tabel, kolom] = tabelkolom;
        kk::Parameters params;
        QStringList vraagtekens;
        for (qlonglong id : ids) {
            params << id;
            vraagtekens << QStringLiteral("?");
        }
        params += params;
        // A subsequent delivery's schedules are those registered for it (their ID as text with a
        // leading blank), as its print and its weight on the screen have them; every other
        // waybill's those that carry its number.
        const QString opdracht =
            QStringLiteral("select v.NUMID,p.SOORT,p.DIAMETER,p.%1 as GEWICHT from VRACHTBRIEF as v "
                           "join KNIKKAART as k on k.VRNR=v.NUMID join %2 as p on p.KKID=k.ID "
                           "where coalesce(v.BEWERKING,0)<>9 and v.ID in (%3) union all "
                           "select v.NUMID,p.SOORT,p.DIAMETER,p.%1 from VRACHTBRIEF as v "
                           "join (select distinct ID,CAST(TRIM(NUMID) AS UNSIGNED) as KKID from VRACHTBRIEFREGEL) as r "
                           "on r.ID=v.ID join %2 as p on p.KKID=r.KKID where v.BEWERKING=9 and v.ID in (%3)")
                .arg(kolom, tabel, vraagtekens.join(','));
        const auto a = modKnikkaarten::Verbinding.Vraag(opdracht, params);
        const int numid = a.Kolom(QStringLiteral("NUMID")), soort = a.Kolom(QStringLiteral("SOORT")),
                  diameter = a.Kolom(QStringLiteral("DIAMETER")), gewicht = a.Kolom(QStringLiteral("GEWICHT"));
        for (const QList<QVariant>& r : a.rijen) {
            auto gevonden = klassen.find(kk::VariantTekst(r.value(numid)).trimmed());
            if (gevonden == klassen.end()) continue;
            const double w = r.value(gewicht).toDouble();
            Gewichtsklassen& k = gevonden->second;
            k[15] += w;
            const int klasse = Gewichtsklasse(kk::VariantTekst(r.value(soort)), kk::VariantTekst(r.value(diameter)));
            if (klasse >= 0) k[klasse] += w;
        }
    }
    return klassen;
}

QString Bedragtekst(double bedrag, const QString& masker)
{
    const QString tekst = modAlgemeen::MaskerTekst(std::abs(bedrag), masker).rightJustified(int(masker.size()), ' ');
    return bedrag < 0 ? tekst + '-' : tekst;
}

namespace {

// The amount one character at a time at a fixed pitch, so that the columns line up in any font.
void PrintBedrag(int x, int y, double bedrag)
{
    const QString tekst = Bedragtekst(bedrag, Masker);
    // A character wider than the pitch would run into the next one: the amount alone prints in
    // the largest size whose characters keep to the pitch.
    kk::Afdrukvlak& vlak = modAlgemeen::Printer();
    const double eigen = vlak.letter.grootte;
    double breedst = 0;
    for (const QChar c : tekst) breedst = std::max(breedst, vlak.TekstBreedte(QString(c)));
    if (breedst > 75) vlak.letter.grootte = std::max(1.0, std::floor(eigen * 75 / breedst * 4) / 4);
    for (int i = 0; i < tekst.size(); ++i)
        if (tekst[i] != ' ') modAlgemeen::PrintTekst(x + 75 * (i + 1), y, QString(tekst[i]));
    vlak.letter.grootte = eigen;
}

struct Pagina {
    QString titel;
    kk::Paginaloop bladen;  // y: the next line, twips from the top of the page

    void Kopje(int nummer)
    {
        modAlgemeen::PrintTekst(200, 200, titel, 12);
        modAlgemeen::PrintTekst(8200, 200, QStringLiteral("Datum : ") + kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yyyy")));
        modAlgemeen::PrintTekst(200, 500, modKnikkaarten::Firmanaam);
        modAlgemeen::PrintTekst(8200, 500, QStringLiteral("Blad :") + QString::number(nummer));
        modAlgemeen::PrintTekst(200, 1000, QStringLiteral("Vrachtbrief"), 8);
        const QString koppen = Klassekoppen();
        for (int i = 1; i <= 15; ++i) modAlgemeen::PrintTekst(Klassekolom(i) + 400, 1000, koppen.mid((i - 1) * 3, 3));
        bladen.y = 1250;
    }

    void Voetje() const
    {
        const int regel = int(bladen.y);
        modAlgemeen::PrintLijn(200, 975, Kaderrechts, regel + 225, 5, 1);
        modAlgemeen::PrintLijn(200, 1225, Kaderrechts, 0, 5, 0);
        for (int i = 1; i <= 16; ++i) modAlgemeen::PrintLijn(Klassekolom(i), 975, 0, regel + 225, 5, 0);
    }
};

} // namespace

void PrintGewichtsopgave(const QString& titel, const QStringList& sleutels, const std::map<QString, Gewichtsklassen>& klassen)
{
    modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
    modAlgemeen::Printer().staand = false;
    Pagina p;
    p.titel = titel;
    p.bladen.kop = [&p](int blad) { p.Kopje(blad); };
    p.bladen.voet = [&p] { p.Voetje(); };
    p.bladen.onder = Laatstelijn;
    p.bladen.Volgende();
    Gewichtsklassen totalen{};
    for (const QString& sleutel : sleutels) {
        p.bladen.Plaats();
        const int regel = int(p.bladen.y);
        const QString nummer = sleutel.left(50).trimmed();
        modAlgemeen::PrintTekst(200, regel, sleutel.left(10));
        auto gevonden = klassen.find(nummer);
        const Gewichtsklassen k = gevonden == klassen.end() ? Gewichtsklassen{} : gevonden->second;
        for (int i = 0; i <= 15; ++i) {
            totalen[i] += k[i];
            if (k[i] != 0) PrintBedrag(Klassekolom(i), regel, k[i]);
        }
        p.bladen.y += 250;
    }
    const int regel = int(p.bladen.y);
    modAlgemeen::PrintTekst(200, regel, QStringLiteral("Totaal"));
    for (int i = 1; i <= 15; ++i) PrintBedrag(Klassekolom(i), regel, totalen[i]);
    p.Voetje();
    modAlgemeen::PrintOpdracht(false, 0, 0);
}

} // namespace kk::vrachtbrieven
