#include "waybills/Gewichtsopgave.h"
#include "core/Posttabel.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/modKnikkaarten.h"
#include "waybills/Vrachtbriefnummer.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>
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
    struct Brief {
        QString nummer;
        int tabel = -1;  // index in tabellen; -1: the project has no table to read
        bool bruto = false;
    };
    std::map<QString, Gewichtsklassen> klassen;
    QHash<qlonglong, Brief> brieven;  // by waybill ID
    QStringList tabellen;
    for (const QString& sleutel : sleutels) {
        const QString nummer = sleutel.left(50).trimmed();
        klassen[nummer].fill(0);
        const kk::Posttabel tabel(QStringLiteral("P") + modAlgemeen::MaskerTekst(sleutel.mid(60, 10).toDouble(), QStringLiteral("00000000")));
        Brief b{nummer, -1, modKnikkaarten::Brutogewichten(sleutel.mid(70, 1))};
        // A project ID too large for the table names has no table of its own to read.
        if (tabel.Geldig()) {
            b.tabel = int(tabellen.indexOf(tabel.Naam()));
            if (b.tabel < 0) {
                b.tabel = int(tabellen.size());
                tabellen << tabel.Naam();
            }
        }
        brieven.insert(sleutel.mid(50, 10).toLongLong(), b);
    }
    auto getallen = [](const auto& lijst) {
        QStringList s;
        for (qlonglong g : lijst) s << QString::number(g);
        return s.join(QLatin1Char(','));
    };
    QList<qlonglong> ids;
    for (auto i = brieven.cbegin(); i != brieven.cend(); ++i)
        if (i->tabel >= 0) ids << i.key();
    if (ids.isEmpty()) return klassen;
    std::sort(ids.begin(), ids.end());
    const QString idlijst = getallen(ids);

    // The schedules of every waybill in one select. A subsequent delivery's are those registered
    // for it (their ID as text with a leading blank), as its print and its weight on the screen
    // have them; every other waybill's those that carry its number.
    const auto kaarten = modKnikkaarten::Verbinding.Vraag(
        QStringLiteral("select v.ID as VID,k.ID as KKID from VRACHTBRIEF as v join KNIKKAART as k on k.VRNR=v.NUMID "
                       "where coalesce(v.BEWERKING,0)<>9 and v.ID in (%1) union all "
                       "select v.ID,r.KKID from VRACHTBRIEF as v join %2 as r "
                       "on r.ID=v.ID where v.BEWERKING=9 and v.ID in (%1)")
            .arg(idlijst, Geregistreerdekaarten()));
    // The posts of a schedule are read from the table of the waybill's project: the waybills
    // by table and schedule, and the schedules each table is asked for.
    QHash<QPair<int, qlonglong>, QList<qlonglong>> briefVan;
    std::map<int, QSet<qlonglong>> perTabel;
    {
        const int vid = kaarten.Kolom(QStringLiteral("VID")), kkid = kaarten.Kolom(QStringLiteral("KKID"));
        for (const QList<QVariant>& r : kaarten.rijen) {
            const qlonglong v = r.value(vid).toLongLong(), k = r.value(kkid).toLongLong();
            const int t = brieven.value(v).tabel;
            if (t < 0) continue;
            briefVan[{t, k}] << v;
            perTabel[t].insert(k);
        }
    }
    if (perTabel.empty()) return klassen;
    // Every table in one select; a table whose waybills have no schedules is not asked for, so
    // only a missing table that should hold posts is a failure.
    QStringList delen;
    for (const auto& [t, kaartids] : perTabel) {
        QList<qlonglong> gesorteerd(kaartids.cbegin(), kaartids.cend());
        std::sort(gesorteerd.begin(), gesorteerd.end());
        delen << QStringLiteral("select %1 as TABEL,KKID,SOORT,DIAMETER,BGEWICHT,NGEWICHT from %2 where KKID in (%3)")
                     .arg(t)
                     .arg(tabellen[t], getallen(gesorteerd));
    }
    const auto a = modKnikkaarten::Verbinding.Vraag(delen.join(QStringLiteral(" union all ")));
    const int tabel = a.Kolom(QStringLiteral("TABEL")), kkid = a.Kolom(QStringLiteral("KKID")),
              soort = a.Kolom(QStringLiteral("SOORT")), diameter = a.Kolom(QStringLiteral("DIAMETER")),
              bgewicht = a.Kolom(QStringLiteral("BGEWICHT")), ngewicht = a.Kolom(QStringLiteral("NGEWICHT"));
    for (const QList<QVariant>& r : a.rijen) {
        const int klasse = Gewichtsklasse(kk::VariantTekst(r.value(soort)), kk::VariantTekst(r.value(diameter)));
        for (qlonglong v : briefVan.value({r.value(tabel).toInt(), r.value(kkid).toLongLong()})) {
            const Brief b = brieven.value(v);
            const double w = r.value(b.bruto ? bgewicht : ngewicht).toDouble();
            Gewichtsklassen& k = klassen[b.nummer];
            k[15] += w;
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
