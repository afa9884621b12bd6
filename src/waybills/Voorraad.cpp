#include "waybills/Voorraad.h"
#include "waybills/Vrachtbriefafwijkingen.h"
#include "core/Posttabel.h"

#include "core/Database.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "schema/Kolommen.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The tables a stock booking may name; no other name reaches a statement.
const QString Journaal = QStringLiteral("VOORRAADMUTATIE");
const QString Foutentabel = QStringLiteral("VOORRAADFOUTEN");

// The journal's description and remark, as wide as the journal and the error rows keep them;
// longer texts are cut before they are written.
int Omschrijvingbreedte() { return kk::schema::Tekstbreedte("VOORRAADMUTATIE", "OMSCHRIJVING"); }
int Opmerkingbreedte() { return kk::schema::Tekstbreedte("VOORRAADMUTATIE", "OPMERKING"); }

// The server's "Out of range value for column ...": a value its column cannot hold.
bool BuitenBereik(const kk::DbFout& f) { return f.foutnummer == 1264 || f.sqlstate == QLatin1String("22003"); }

// The column the server names in that message, upper case; empty when it names none.
QString BuitenBereikKolom(const kk::DbFout& f)
{
    static const QRegularExpression kolom(QStringLiteral("column '([^']+)'"), QRegularExpression::CaseInsensitiveOption);
    return kolom.match(f.melding).captured(1).toUpper();
}

// Any other number a column of the bookings cannot hold (a journal's count, say).
QString Getalmelding(const kk::DbFout& f)
{
    const QString kolom = BuitenBereikKolom(f);
    return (kolom.isEmpty() ? QStringLiteral("Een getal past niet in zijn kolom")
                            : QStringLiteral("Een getal past niet in kolom ") + kolom)
           + QStringLiteral("; er is niets geboekt");
}

// What a stock column holds at most, as the live table defines it ("99999999,99"); empty when the
// server does not say.
QString Voorraadgrens(kk::DbVerbinding& verbinding, const QString& tabel, const QString& kolom)
{
    const auto a = verbinding.Vraag(QStringLiteral("select NUMERIC_PRECISION as P,NUMERIC_SCALE as S from "
                                                   "information_schema.COLUMNS where TABLE_SCHEMA=database() and "
                                                   "upper(TABLE_NAME)=? and upper(COLUMN_NAME)=?"),
                                    {tabel.toUpper(), kolom.toUpper()});
    if (a.rijen.isEmpty()) return QString();
    const int cijfers = a.rijen.first().value(a.Kolom(QStringLiteral("P"))).toInt();
    const int decimalen = a.rijen.first().value(a.Kolom(QStringLiteral("S"))).toInt();
    if (cijfers <= 0 || decimalen < 0 || decimalen > cijfers) return QString();
    QString grens(cijfers - decimalen, QLatin1Char('9'));
    if (grens.isEmpty()) grens = QStringLiteral("0");
    if (decimalen > 0) grens += QLatin1Char(',') + QString(decimalen, QLatin1Char('9'));
    return grens;
}

// The refusal of a booking a stock column cannot hold, in the words of the waybill screens: the
// column, the items whose stock it concerns and what the column can hold (grens; empty when
// unknown).
QString Overloopmelding(const QString& tabel, const QString& kolom, const QStringList& artikelen, const QString& grens)
{
    const QString soort = tabel.toLower();
    QString melding = QStringLiteral("De voorraad in kolom ") + kolom + QStringLiteral(" van ") + soort;
    if (!artikelen.isEmpty()) melding += QLatin1Char(' ') + artikelen.join(QStringLiteral(", "));
    melding += grens.isEmpty() ? QStringLiteral(" zou buiten het bereik van de kolom komen")
                               : QStringLiteral(" zou buiten het bereik van -") + grens + QStringLiteral(" tot ") + grens
                                     + QStringLiteral(" komen");
    return melding + QStringLiteral("; er is niets geboekt");
}

// A stock column that cannot hold a booking. Met inside a transaction, the refusal has failed the
// transaction, which takes no statement after it: what the column holds, and which items went
// beyond it, are read once the transaction is rolled back (Bereikmelding). The change each master
// row was to get (its ID and the change as a number with a decimal point) names those items.
struct Bereikfout : kk::DbFout {
    Bereikfout(const QString& tabel, const QString& kolom, const QStringList& artikelen,
               const QList<QPair<qlonglong, QString>>& wijzigingen, const QString& opdracht)
        : kk::DbFout(Overloopmelding(tabel, kolom, artikelen, QString()), opdracht), tabel(tabel), kolom(kolom),
          artikelen(artikelen), wijzigingen(wijzigingen)
    {
    }
    QString tabel, kolom;
    QStringList artikelen;
    QList<QPair<qlonglong, QString>> wijzigingen;
};

// The refusal in full, read outside any transaction; where a read fails, it stands without what
// that read would add.
QString Bereikmelding(kk::DbVerbinding& verbinding, const Bereikfout& b)
{
    QString grens;
    QStringList artikelen = b.artikelen;
    try {
        grens = Voorraadgrens(verbinding, b.tabel, b.kolom);
        if (!grens.isEmpty() && !b.wijzigingen.isEmpty()) {
            QStringList rijen;
            kk::Parameters p;
            for (const auto& [id, wijziging] : b.wijzigingen) {
                rijen << (rijen.isEmpty() ? QStringLiteral("select ? ID,cast(? as decimal(30,2)) W")
                                          : QStringLiteral("select ?,cast(? as decimal(30,2))"));
                p << id << wijziging;
            }
            p << QString(grens).replace(QLatin1Char(','), QLatin1Char('.'));
            const auto a = verbinding.Vraag("select t.NUMID from " + b.tabel + " t join (" +
                                                rijen.join(QStringLiteral(" union all ")) + ") s on t.ID=s.ID where abs(t." +
                                                b.kolom + "+s.W)>? order by t.NUMID",
                                            p);
            const int numid = a.Kolom(QStringLiteral("NUMID"));
            for (const auto& r : a.rijen) artikelen << kk::VariantTekst(r.value(numid)).trimmed();
        }
    } catch (const kk::DbFout&) {
        // The refusal stands without its range or its items.
    }
    return Overloopmelding(b.tabel, b.kolom, artikelen, grens);
}

} // namespace

namespace modKnikkaarten {

namespace Voorraadintern {
namespace {

struct Artikel {
    qlonglong id = 0;
    double gewicht = 0;
};

// The master row of a code as the server compares codes; of rows sharing a code the first.
std::optional<Artikel> ZoekArtikel(kk::DbVerbinding& verbinding, const QString& tabel, const QString& numid)
{
    const bool metGewicht = tabel != QLatin1String("DIAMETER");
    const auto a = verbinding.Vraag("select ID" + QString(metGewicht ? ",GEWICHT" : "") + " from " + tabel +
                                        " where NUMID=? order by ID limit 1",
                                    {numid});
    if (a.rijen.isEmpty()) return std::nullopt;
    const auto& r = a.rijen.first();
    return Artikel{r.value(a.Kolom(QStringLiteral("ID"))).toLongLong(),
                   metGewicht ? r.value(a.Kolom(QStringLiteral("GEWICHT"))).toDouble() : 0.0};
}

} // namespace
} // namespace Voorraadintern

QString VoorraadTabel(const QString& soort)
{
    if (soort == QLatin1String("N")) return QStringLiteral("NET");
    if (soort == QLatin1String("S")) return QStringLiteral("SUPPORT");
    if (soort == QLatin1String("R") || soort == QLatin1String("H")) return QStringLiteral("DIAMETER");
    return QString();
}

QString VoorraadKolom(const QString& soort, int modus)
{
    return (modus >= 2 ? QStringLiteral("G") : QString()) + QStringLiteral("VOORRAAD") +
           (soort == QLatin1String("R") ? QStringLiteral("R") : QString());
}

QString Diametersleutel(const QString& code)
{
    return (QStringLiteral("  ") + code).right(2);
}

QString VoorraadSoort(const QString& postsoort, const QString& buigbewerking)
{
    if (postsoort == QLatin1String("9"))
        return buigbewerking == QLatin1String("A") ? QStringLiteral("R") : QStringLiteral("H");
    return postsoort;
}

QString ToonGewicht(double gewicht)
{
    return QString::number(modAlgemeen::Afronden(gewicht, 2), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

double Getoond(const QString& tekst)
{
    return modAlgemeen::Val(WisselDecimaalteken(tekst));
}

bool BoekVoorraad(kk::DbVerbinding& verbinding, const QString& datum, const QString& omschrijving,
                  const QString& soort, const QString& sleutel, const QString& aantal,
                  const QString& gewicht, const QString& opmerking, int modus, const QString& journaal)
{
    const QString tabel = VoorraadTabel(soort);
    if (tabel.isEmpty() || modus < 0 || modus > 3) return false;
    if (journaal.compare(Journaal, Qt::CaseInsensitive) != 0)
        throw kk::DbFout(QStringLiteral("Onbekend voorraadjournaal: ") + journaal, QString());

    QString code = tabel == QLatin1String("DIAMETER") ? Diametersleutel(sleutel) : sleutel;
    const bool erbij = modus == 0 || modus == 2;
    const double hoeveel = Getoond(tabel == QLatin1String("DIAMETER") ? gewicht : aantal);

    auto ZoekArtikel = [&](const QString& numid) {
        const auto artikel = Voorraadintern::ZoekArtikel(verbinding, tabel, numid);
        return artikel ? artikel->id : 0LL;
    };
    qlonglong artikel = ZoekArtikel(code);
    // Support types are kept with a leading zero where the posts were typed without one.
    if (artikel == 0 && tabel == QLatin1String("SUPPORT")) {
        code = QStringLiteral("0") + code;
        artikel = ZoekArtikel(code);
    }

    // Texts as numbers with a decimal point, so that the decimal columns take them exactly.
    const QString aantalPunt = QString::number(Getoond(aantal), 'f', 2);
    const QString gewichtPunt = QString::number(Getoond(gewicht), 'f', 2);
    const QString datumTekst = datum.trimmed();
    const QString omschr = omschrijving.left(Omschrijvingbreedte()), opm = opmerking.left(Opmerkingbreedte());
    verbinding.Uitvoeren("insert into " + Journaal +
                             " (ID,DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) "
                             "values (0,?,?,?,?,?,?,?,?)",
                         {datumTekst, omschr, artikel, aantalPunt, gewichtPunt, opm, modus, soort});
    if (artikel != 0) {
        const QString kolom = VoorraadKolom(soort, modus);
        // One statement that adds to the stored value: another workstation's booking of the
        // same item is never overwritten.
        try {
            verbinding.Uitvoeren("update " + tabel + " set " + kolom + "=" + kolom + (erbij ? "+" : "-") +
                                     "(?) where ID=?",
                                 {QString::number(hoeveel, 'f', 2), artikel});
        } catch (const kk::DbFout& f) {
            if (!BuitenBereik(f)) throw;
            const Bereikfout b(tabel, kolom, {code.trimmed()}, {}, f.opdracht);
            // Outside a transaction the refusal can be said in full at once.
            if (!verbinding.InTransactie()) throw kk::DbFout(Bereikmelding(verbinding, b), f.opdracht);
            throw b;
        }
        return false;
    }
    const auto nieuw = verbinding.Vraag(QStringLiteral("select last_insert_id() as ID"));
    const qlonglong journaalID = nieuw.rijen.isEmpty() ? 0 : nieuw.rijen.first().value(nieuw.Kolom(QStringLiteral("ID"))).toLongLong();
    verbinding.Uitvoeren("insert into " + Foutentabel +
                             " (ID,DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) "
                             "values (?,?,?,0,?,?,?,?,?)",
                         {journaalID, datumTekst, omschr, aantalPunt, gewichtPunt, opm,
                          modus >= 2 ? modus - 2 : modus, soort});
    return true;
}

} // namespace modKnikkaarten

namespace kk::vrachtbrieven {

using namespace modKnikkaarten;

namespace {

const QString Vrachtbrief = QStringLiteral("Vrachtbrief ");
const QString Afwijking = QStringLiteral(" afwijking");
const QString Korrektietekst = QStringLiteral(" korrektie");

struct Knopregel {
    int van;
    int naar;
};
// "G", "L", "H", "T": the state each button leaves and the state it enters.
constexpr Knopregel Knopregels[4] = {{0, 1}, {1, 2}, {1, 0}, {2, 0}};

struct Vrachtgegevens {
    bool gevonden = false;
    QString nummer;
    qlonglong project = 0;
    QString datum;   // yyyy-mm-dd
    int status = 0;
};

Vrachtgegevens LeesVrachtgegevens(kk::DbVerbinding& verbinding, int id, bool vergrendel)
{
    Vrachtgegevens g;
    const auto a = verbinding.Vraag(QStringLiteral("select NUMID,KOPID,DATUM,BEWERKING from VRACHTBRIEF where ID=?") +
                                        (vergrendel ? QStringLiteral(" for update") : QString()),
                                    {id});
    if (a.rijen.isEmpty()) return g;
    const auto& r = a.rijen.first();
    g.gevonden = true;
    g.nummer = r.value(a.Kolom(QStringLiteral("NUMID"))).toString().trimmed();
    g.project = r.value(a.Kolom(QStringLiteral("KOPID"))).toLongLong();
    // A zero date reads as nothing; the booking then carries today.
    const QDate d = r.value(a.Kolom(QStringLiteral("DATUM"))).toDate();
    g.datum = (d.isValid() ? d : kk::Klok::Vandaag()).toString(QStringLiteral("yyyy-MM-dd"));
    g.status = int(r.value(a.Kolom(QStringLiteral("BEWERKING"))).toDouble());
    return g;
}

QString Gewichtkolom(kk::DbVerbinding& verbinding, qlonglong project)
{
    const std::optional<QString> vlag = Nettovlag(verbinding, project);
    const bool netto = vlag && modKnikkaarten::Nettogewichten(vlag->trimmed());
    return netto ? QStringLiteral("NGEWICHT") : QStringLiteral("BGEWICHT");
}

QString Negatief(const QString& aantal)
{
    return QString::number(-AantalWaarde(aantal));
}

// A weight as the deviations view shows it: with a decimal comma and perhaps thousands points,
// or as read with a decimal point.
double Gewichtwaarde(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.contains(QLatin1Char(','))) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return modAlgemeen::Val(t);
}

// The master row a typed deviation must exist in, as the view looks it up when a cell is left.
bool Aanwezig(kk::DbVerbinding& verbinding, const QString& soort, const QString& code)
{
    QString tabel = QStringLiteral("DIAMETER");
    QString sleutel = code;
    if (soort == QLatin1String("N")) {
        tabel = QStringLiteral("NET");
    } else if (soort == QLatin1String("S")) {
        tabel = QStringLiteral("SUPPORT");
    } else if (sleutel.size() < 2) {
        sleutel = sleutel.rightJustified(2);
    }
    return !verbinding.Vraag("select ID from " + tabel + " where NUMID=? limit 1", {sleutel}).rijen.isEmpty();
}

int Kolombreedte(kk::DbVerbinding& verbinding, const QString& tabel, const QString& kolom)
{
    const auto a = verbinding.Vraag(QStringLiteral("select CHARACTER_MAXIMUM_LENGTH from information_schema.COLUMNS "
                                                   "where TABLE_SCHEMA=database() and upper(TABLE_NAME)=? "
                                                   "and upper(COLUMN_NAME)=?"),
                                    {tabel.toUpper(), kolom});
    return a.rijen.isEmpty() ? 0 : a.rijen.first().value(a.Kolom(QStringLiteral("CHARACTER_MAXIMUM_LENGTH"))).toInt();
}

} // namespace

bool Korrektie(kk::DbVerbinding& verbinding, const QString& kDatum, const QString& kOmschrijving,
               const QString& kSoort, const QString& kSleutel, const QString& kAantal, QString& kGewicht)
{
    QString tabel;
    if (kSoort == QLatin1String("N")) tabel = QStringLiteral("NET");
    else if (kSoort == QLatin1String("S")) tabel = QStringLiteral("SUPPORT");
    else return false;
    const auto artikel = Voorraadintern::ZoekArtikel(verbinding, tabel, kSleutel);
    const double stuk = artikel ? artikel->gewicht : 0.0;
    const double aantal = kAantal.contains(QLatin1Char('*')) ? AantalWaarde(kAantal) : Getoond(kAantal);
    kGewicht = ToonGewicht(aantal * stuk);
    return BoekVoorraad(verbinding, kDatum, kOmschrijving, kSoort, kSleutel, kAantal, kGewicht, QString(), 1,
                        QStringLiteral("VOORRAADMUTATIE"));
}

QList<Voorraadboeking> Postboekingen(int knop, const Postregel& post, const QString& nummer)
{
    const QString soort = VoorraadSoort(post.soort, post.buigbewerking);
    const QString aantal = QString::number(AantalWaarde(post.aantal));
    const QString gewicht = ToonGewicht(post.gewicht);
    const QString plan = post.diameter;
    const QString afwijking = post.ldiameter.trimmed();
    const QString omschr = Vrachtbrief + nummer;
    QList<Voorraadboeking> b;
    switch (knop) {
    case 0:
        b << Voorraadboeking{false, soort, plan, aantal, gewicht, 2, omschr};
        break;
    case 1:
        if (afwijking.isEmpty())
            b << Voorraadboeking{false, soort, plan, aantal, gewicht, 1, omschr};
        else
            b << Voorraadboeking{true, soort, afwijking, aantal, gewicht, 1, omschr + Afwijking};
        b << Voorraadboeking{false, soort, plan, aantal, gewicht, 3, omschr};
        break;
    case 2:
        b << Voorraadboeking{false, soort, plan, aantal, gewicht, 3, omschr};
        break;
    case 3:
        if (afwijking.isEmpty())
            b << Voorraadboeking{false, soort, plan, Negatief(post.aantal), ToonGewicht(-post.gewicht), 1,
                                 omschr + Korrektietekst};
        else
            b << Voorraadboeking{true, soort, afwijking, Negatief(post.aantal), ToonGewicht(-post.gewicht), 1,
                                 omschr + Afwijking};
        break;
    default:
        break;
    }
    return b;
}

bool Boek(kk::DbVerbinding& verbinding, const QString& datum, const Voorraadboeking& b)
{
    if (b.korrektie) {
        QString gewicht = b.gewicht;
        return Korrektie(verbinding, datum, b.omschrijving, b.soort, b.sleutel, b.aantal, gewicht);
    }
    return BoekVoorraad(verbinding, datum, b.omschrijving, b.soort, b.sleutel, b.aantal, b.gewicht, QString(), b.modus,
                        QStringLiteral("VOORRAADMUTATIE"));
}

namespace {

// A statement's text and its bound values, built side by side so that they stay in step.
struct Opdracht {
    QString tekst;
    kk::Parameters waarden;
    Opdracht& operator<<(const QString& t)
    {
        tekst += t;
        return *this;
    }
    Opdracht& Waarde(const QVariant& w)
    {
        tekst += QLatin1Char('?');
        waarden << w;
        return *this;
    }
    Opdracht& operator<<(const Opdracht& o)
    {
        tekst += o.tekst;
        waarden += o.waarden;
        return *this;
    }
};

// A code column's text without its plain blanks; empty for NULL.
QString Spatieloos(const QString& kolom) { return "trim(coalesce(" + kolom + ",''))"; }

// Whether that text begins and ends with a printable character of ASCII, or is empty: then it is
// the code as the program trims it. Most codes are such.
QString IsBijgesneden(const QString& kolom)
{
    const QString t = Spatieloos(kolom);
    return "(char_length(" + t + ")=0 or (ord(left(" + t + ",1)) between 33 and 126 and ord(right(" + t +
           ",1)) between 33 and 126))";
}

// A code as stored (its bytes in hexadecimal) and the characters that are left of it once the
// program has trimmed it: from the first (counted from 1), so many.
struct Codedeel {
    QString hex;
    int begin = 1;
    int lengte = 0;
};

Codedeel Bijgesneden(const QString& hex)
{
    const QList<uint> tekens = QString::fromUtf8(QByteArray::fromHex(hex.toLatin1())).toUcs4();
    qsizetype eerste = 0, voorbij = tekens.size();
    while (eerste < voorbij && QChar::isSpace(char32_t(tekens[eerste]))) ++eerste;
    while (voorbij > eerste && QChar::isSpace(char32_t(tekens[voorbij - 1]))) --voorbij;
    return {hex, int(eerste) + 1, int(voorbij - eerste)};
}

// A code column as the single booking takes it from a post: trimmed of every kind of blank, as
// the program trims a text. The server trims only plain blanks; the few codes with another blank
// at an end were read beforehand and trimmed here, and are cut to what is left of them.
QString Getrimd(const QString& kolom, const QList<Codedeel>& anders)
{
    const QString t = Spatieloos(kolom);
    if (anders.isEmpty()) return t;
    const QString ruw = "cast(coalesce(" + kolom + ",'') as binary)";
    QString begin = "case " + ruw, lengte = begin;
    for (const Codedeel& c : anders) {
        begin += " when x'" + c.hex + "' then " + QString::number(c.begin);
        lengte += " when x'" + c.hex + "' then " + QString::number(c.lengte);
    }
    return "if(" + IsBijgesneden(kolom) + "," + t + ",coalesce(substring(coalesce(" + kolom + ",'')," + begin +
           " end," + lengte + " end)," + t + "))";
}

// The master row ID the single booking finds for a code of the post's stock kind (q.SOORT):
// a diameter right-aligned in two characters, a support also with a "0" in front; 0 for none.
QString Artikelexpressie(const QString& code)
{
    return "coalesce(case q.SOORT when 'N' then (select min(x.ID) from NET x where x.NUMID=" + code + ") "
           "when 'S' then coalesce((select min(x.ID) from SUPPORT x where x.NUMID=" + code + "),"
           "(select min(x.ID) from SUPPORT x where x.NUMID=concat('0'," + code + "))) "
           "else (select min(x.ID) from DIAMETER x where x.NUMID=right(concat('  '," + code + "),2)) end,0)";
}

// The unit weight Korrektie weighs a deviating mesh or support with (the code as typed).
QString Eenheidsgewicht(const QString& code)
{
    return "coalesce(case q.SOORT when 'N' then (select x.GEWICHT from NET x where x.NUMID=" + code +
           " order by x.ID limit 1) when 'S' then (select x.GEWICHT from SUPPORT x where x.NUMID=" + code +
           " order by x.ID limit 1) end,0)";
}

// One booking of a post as columns of the booking set: ARTIKELID, AANTAL, GEWICHT, MUTATIE,
// OMSCHRIJVING, and when it is made at all.
struct Boekkolommen {
    QString artikel, aantal, gewicht, mutatie, voorwaarde;
    Opdracht omschrijving;
};

// The bookings of one button, taken from the per-post rule itself: a probe post planned as "P",
// once as planned and once delivered as "A", tells which code, sign, mode and description each
// booking place carries, and which book through Korrektie (meshes and supports only).
struct Boekplaats {
    Boekkolommen zonder, met;  // the post without and with a deviation
};

Boekkolommen Kolommen(const Voorraadboeking& b)
{
    const bool afwijking = b.sleutel == QLatin1String("A");
    const QString teken = Getoond(b.aantal) < 0 ? QStringLiteral("-") : QString();
    Boekkolommen k;
    k.artikel = afwijking ? QStringLiteral("q.AA") : QStringLiteral("q.AP");
    k.aantal = teken + QStringLiteral("q.N");
    k.gewicht = b.korrektie ? "round(" + teken + "q.N*q.GA,2)"
                            : (Getoond(b.gewicht) < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("q.W");
    k.mutatie = QString::number(b.modus);
    k.voorwaarde = b.korrektie ? QStringLiteral("q.SOORT in ('N','S')") : QStringLiteral("1");
    k.omschrijving.Waarde(b.omschrijving.left(Omschrijvingbreedte()));
    return k;
}

QList<Boekplaats> Boekplaatsen(int knop, const QString& nummer)
{
    Postregel plan{QStringLiteral("N"), QStringLiteral("P"), 1, QStringLiteral("1"), QString(), QString()};
    Postregel afwijkend = plan;
    afwijkend.ldiameter = QStringLiteral("A");
    const QList<Voorraadboeking> zonder = Postboekingen(knop, plan, nummer);
    const QList<Voorraadboeking> met = Postboekingen(knop, afwijkend, nummer);
    QList<Boekplaats> p;
    for (int i = 0; i < std::min(zonder.size(), met.size()); ++i) p << Boekplaats{Kolommen(zonder[i]), Kolommen(met[i])};
    return p;
}

// A column of a booking place: one expression, or one for a post with a deviation and one without.
Opdracht Keuze(const Boekplaats& p, const std::function<Opdracht(const Boekkolommen&)>& kolom)
{
    const Opdracht zonder = kolom(p.zonder), met = kolom(p.met);
    if (zonder.tekst == met.tekst && zonder.waarden == met.waarden) return zonder;
    Opdracht o;
    o << "if(char_length(q.AFW)>0," << met << "," << zonder << ")";
    return o;
}

// The sums each stock column of one master table changes by over the booking set, per master
// row (ARTIKELID), for the kinds of that table and the modes a button books: plus for modes 0 and
// 2, minus for 1 and 3. kolommen gets the columns it changes.
QString Voorraadsommen(const QString& tabel, const QStringList& soorten, const QSet<int>& modi, QStringList& kolommen)
{
    const QString hoeveel = tabel == QLatin1String("DIAMETER") ? QStringLiteral("GEWICHT") : QStringLiteral("AANTAL");
    QMap<QString, QStringList> takken;  // column -> its cases
    for (const QString& soort : soorten)
        for (int modus = 0; modus <= 3; ++modus) {
            if (!modi.contains(modus)) continue;
            takken[VoorraadKolom(soort, modus)]
                << "when SOORT='" + soort + "' and MUTATIE=" + QString::number(modus) + " then " +
                       (modus % 2 ? "-" : "") + hoeveel;
        }
    QStringList sommen;
    kolommen.clear();
    for (auto it = takken.cbegin(); it != takken.cend(); ++it) {
        sommen << "sum(case " + it.value().join(' ') + " else 0 end) " + it.key();
        kolommen << it.key();
    }
    return "select ARTIKELID," + sommen.join(',') + " from VOORRAADBOEKING where ARTIKELID<>0 and SOORT in ('" +
           soorten.join("','") + "') group by ARTIKELID";
}

// Books the sums on the stock of one master table. A column that cannot hold its new value stops
// the whole change (Bereikfout), with what each master row was to get, to name the items it
// concerns by.
void BoekVoorraadsommen(kk::DbVerbinding& verbinding, const QString& tabel, const QStringList& soorten,
                        const QSet<int>& modi)
{
    QStringList kolommen;
    const QString sommen = Voorraadsommen(tabel, soorten, modi, kolommen);
    QStringList zetten;
    for (const QString& k : kolommen) zetten << "t." + k + "=t." + k + "+s." + k;
    // Read before the change: after a refusal the transaction takes no statement but its end.
    const auto wijzigingen = verbinding.Vraag(sommen);
    try {
        verbinding.Uitvoeren("update " + tabel + " t join (" + sommen + ") s on t.ID=s.ARTIKELID set " +
                             zetten.join(','));
    } catch (const kk::DbFout& f) {
        const QString kolom = BuitenBereikKolom(f);
        // Only a column of this update is named back to the server.
        if (!BuitenBereik(f) || !kolommen.contains(kolom)) throw;
        QList<QPair<qlonglong, QString>> perArtikel;
        const int id = wijzigingen.Kolom(QStringLiteral("ARTIKELID")), som = wijzigingen.Kolom(kolom);
        for (const auto& r : wijzigingen.rijen)
            perArtikel << qMakePair(r.value(id).toLongLong(), kk::VariantTekst(r.value(som)));
        throw Bereikfout(tabel, kolom, {}, perArtikel, f.opdracht);
    }
}

} // namespace

namespace {

// A refusal that is the program's own (its checks, a stock column's overflow) becomes the answer's
// message, after the transaction rolled back: nothing was written. False for the server's refusal
// of anything else and for a broken connection, which are the save's outcome.
bool EigenWeigering(Boekingsuitslag& u, const kk::DbFout& f, const QString& overloopStaart)
{
    if (f.verbindingVerloren || f.geenVerbinding) return false;
    if (BuitenBereik(f)) {
        u.melding = Getalmelding(f) + overloopStaart;
        return true;
    }
    if (f.foutnummer != 0 || !f.sqlstate.isEmpty()) return false;
    u.melding = f.melding;
    return true;
}

Boekingsuitslag Statuswijziging(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop, int vanStatus,
                                kk::Opslagspoor<Boekingsuitslag>& spoor)
{
    Boekingsuitslag u;
    // Without a saved waybill the buttons do nothing.
    if (vrachtbriefID == 0 || knop < 0 || knop > 3) return u;
    if (Knopregels[knop].van != vanStatus) {
        u.melding = QStringLiteral("Deze status kan vanuit de huidige status niet worden gezet");
        return u;
    }
    bool voorraadFout = false;
    try {
        kk::Transactie transactie(verbinding);
        // The claim comes first: a second press, here or on another workstation, finds the
        // state moved on and books nothing.
        const long long geclaimd =
            verbinding.Uitvoeren(QStringLiteral("update VRACHTBRIEF set BEWERKING=? where ID=? and BEWERKING=?"),
                                 {Knopregels[knop].naar, vrachtbriefID, vanStatus});
        if (geclaimd == 0) {
            u.melding = QStringLiteral("De status van deze vrachtbrief is intussen op een andere werkplek gewijzigd");
            return u;
        }
        const Vrachtgegevens g = LeesVrachtgegevens(verbinding, vrachtbriefID, false);
        const kk::Posttabel posttabel = kk::Posttabel::VanProject(double(g.project));
        if (!posttabel.Geldig()) throw kk::DbFout(QStringLiteral("Ongeldige posttabel: ") + posttabel.Tekst(), QString());
        const QString posten = posttabel.Naam();
        const QString gewicht = Gewichtkolom(verbinding, g.project);

        // Every booking of every post is made over the set, in a few statements however many
        // posts the waybill carries: the bookings into a table of this session, from there the
        // journal in the order of the posts, the stock by one grouped update per master table,
        // the error rows from the journal rows that found no master row.
        const QString bron = "from KNIKKAART k join " + posten + " p on k.ID=p.KKID";
        // SOORT and BUIGBEW hold one character: no blank of any kind is a kind letter.
        const QString soort = QStringLiteral("case when binary trim(coalesce(p.SOORT,''))='9' then "
                                             "if(binary trim(coalesce(p.BUIGBEW,''))='A','R','H') "
                                             "else trim(coalesce(p.SOORT,'')) end");
        const QString boekbaar = QStringLiteral("binary trim(coalesce(p.SOORT,'')) in ('9','N','S','H')");
        const QString aantaltekst = QStringLiteral("cast(coalesce(p.AANTAL,'') as binary)");

        // A count is read as the program reads a typed count, which no statement can: the few
        // different count texts of the waybill are read and each one's value goes back with the
        // bookings. Locked, so that the bookings read the posts these texts came from. The codes
        // with another blank than the plain one at an end come along, for the program to trim.
        auto anders = [](const QString& kolom) {
            return "if(" + IsBijgesneden(kolom) + ",'',hex(cast(coalesce(" + kolom + ",'') as binary)))";
        };
        const auto tellingen = verbinding.Vraag("select " + soort + " VSOORT,hex(" + aantaltekst + ") AANTALHEX," +
                                                    anders(QStringLiteral("p.DIAMETER")) + " CODEHEX," +
                                                    anders(QStringLiteral("p.LDIAMETER")) + " AFWHEX " + bron +
                                                    " where k.VRNR=? and " + boekbaar + " group by 1,2,3,4 lock in share mode",
                                                {g.nummer});
        QStringList soorten, waarden;
        QSet<QString> gezien, codesGezien;
        QList<Codedeel> codes;
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]*$"));
        const int soortKolom = tellingen.Kolom(QStringLiteral("VSOORT")), aantalKolom = tellingen.Kolom(QStringLiteral("AANTALHEX"));
        const int codeKolommen[] = {tellingen.Kolom(QStringLiteral("CODEHEX")), tellingen.Kolom(QStringLiteral("AFWHEX"))};
        for (const auto& r : tellingen.rijen) {
            const QString s = r.value(soortKolom).toString(), h = r.value(aantalKolom).toString();
            if (!soorten.contains(s)) soorten << s;
            for (int k : codeKolommen) {
                const QString c = r.value(k).toString();
                if (c.isEmpty() || codesGezien.contains(c)) continue;
                codesGezien << c;
                if (!hex.match(c).hasMatch()) throw kk::DbFout(QStringLiteral("Ongeldige code: ") + c, QString());
                codes << Bijgesneden(c);
            }
            if (gezien.contains(h)) continue;
            gezien << h;
            if (!hex.match(h).hasMatch()) throw kk::DbFout(QStringLiteral("Ongeldig aantal: ") + h, QString());
            const QString tekst = QString::fromUtf8(QByteArray::fromHex(h.toLatin1()));
            waarden << "select x'" + h + "' T," + QString::number(AantalWaarde(tekst.trimmed())) + " N";
        }

        if (!waarden.isEmpty()) {
            const QList<Boekplaats> plaatsen = Boekplaatsen(knop, g.nummer);
            bool afwijkingen = false;
            QSet<int> modi;
            QStringList omschrijvingen;
            for (const Boekplaats& p : plaatsen) {
                afwijkingen |= !(p.zonder.artikel == p.met.artikel && p.zonder.gewicht == p.met.gewicht);
                for (const Boekkolommen* k : {&p.zonder, &p.met}) {
                    modi << k->mutatie.toInt();
                    omschrijvingen << k->omschrijving.waarden.value(0).toString();
                }
            }
            omschrijvingen.removeDuplicates();

            Opdracht posts;
            posts << "select p.KKID KID,p.ID PID," << soort << " SOORT,c.N N,round(coalesce(p." << gewicht
                  << ",0),2) W," << Getrimd(QStringLiteral("p.DIAMETER"), codes) << " CODE,"
                  << Getrimd(QStringLiteral("p.LDIAMETER"), codes) << " AFW " << bron << " join (" << waarden.join(" union all ")
                  << ") c on c.T=" << aantaltekst << " where k.VRNR=";
            posts.Waarde(g.nummer) << " and " << boekbaar;
            Opdracht artikelen;
            artikelen << "select q.KID,q.PID,q.SOORT,q.N,q.W,q.CODE,q.AFW," << Artikelexpressie(QStringLiteral("q.CODE")) << " AP";
            if (afwijkingen)
                artikelen << ",if(char_length(q.AFW)>0," << Artikelexpressie(QStringLiteral("q.AFW")) << ",0) AA,"
                          << "if(char_length(q.AFW)>0," << Eenheidsgewicht(QStringLiteral("q.AFW")) << ",0) GA";
            artikelen << " from (" << posts << ") q";

            auto kolom = [&](const std::function<Opdracht(const Boekkolommen&)>& deel) {
                Opdracht o;
                if (plaatsen.size() > 1) o << "case s.J";
                for (int j = 0; j < plaatsen.size(); ++j) {
                    if (plaatsen.size() > 1) o << " when " << QString::number(j + 1) << " then ";
                    o << Keuze(plaatsen[j], deel);
                }
                if (plaatsen.size() > 1) o << " end";
                return o;
            };
            auto tekst = [](const QString Boekkolommen::*veld) {
                return [veld](const Boekkolommen& k) {
                    Opdracht o;
                    o << k.*veld;
                    return o;
                };
            };
            Opdracht boekingen;
            boekingen << "insert into VOORRAADBOEKING (ARTIKELID,AANTAL,GEWICHT,MUTATIE,SOORT,OMSCHRIJVING) select "
                      << kolom(tekst(&Boekkolommen::artikel)) << "," << kolom(tekst(&Boekkolommen::aantal)) << ","
                      << kolom(tekst(&Boekkolommen::gewicht)) << "," << kolom(tekst(&Boekkolommen::mutatie))
                      << ",q.SOORT," << kolom([](const Boekkolommen& k) { return k.omschrijving; }) << " from ("
                      << artikelen << ") q";
            if (plaatsen.size() > 1) {
                QStringList j;
                for (int i = 1; i <= plaatsen.size(); ++i) j << "select " + QString::number(i) + " J";
                boekingen << " join (" << j.join(" union all ") << ") s";
            }
            boekingen << " where " << kolom(tekst(&Boekkolommen::voorwaarde)) << " order by q.KID,q.PID"
                      << (plaatsen.size() > 1 ? ",s.J" : "");

            // A table of this session: making and dropping it leaves the transaction open. One that a
            // change stopped half-way left behind goes first.
            verbinding.Uitvoeren(QStringLiteral("drop temporary table if exists VOORRAADBOEKING"));
            verbinding.Uitvoeren(QStringLiteral(
                "create temporary table VOORRAADBOEKING (VOLGNR int not null auto_increment primary key,"
                "ARTIKELID int not null,AANTAL Decimal(12,2),GEWICHT Decimal(12,2),MUTATIE int,SOORT Char(1),"
                "OMSCHRIJVING Char(") + QString::number(Omschrijvingbreedte()) + QStringLiteral("))"));
            verbinding.Uitvoeren(boekingen.tekst, boekingen.waarden);
            const long long geboekt = verbinding.Uitvoeren(
                QStringLiteral("insert into VOORRAADMUTATIE (DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) "
                               "select ?,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,'',MUTATIE,SOORT from VOORRAADBOEKING "
                               "order by VOLGNR"),
                {g.datum});
            if (geboekt > 0) {
                // The journal rows of this change are the ones from the first ID the server gave
                // them: other workstations' rows of that range are not seen, being committed later.
                Opdracht fouten;
                fouten << "select ID from VOORRAADMUTATIE where ID>=last_insert_id() and ARTIKELID=0 and DATUM=";
                fouten.Waarde(g.datum) << " and OMSCHRIJVING in (";
                for (int i = 0; i < omschrijvingen.size(); ++i) (i ? fouten << "," : fouten).Waarde(omschrijvingen[i]);
                fouten << ") order by ID";
                const auto foutrijen = verbinding.Vraag(fouten.tekst, fouten.waarden);
                for (const QString& tabel : {QStringLiteral("DIAMETER"), QStringLiteral("NET"), QStringLiteral("SUPPORT")}) {
                    QStringList s;
                    for (const QString& k : soorten)
                        if (VoorraadTabel(k) == tabel) s << k;
                    if (!s.isEmpty()) BoekVoorraadsommen(verbinding, tabel, s, modi);
                }
                if (!foutrijen.rijen.isEmpty()) {
                    QStringList ids;
                    const int id = foutrijen.Kolom(QStringLiteral("ID"));
                    for (const auto& r : foutrijen.rijen) ids << QString::number(r.value(id).toLongLong());
                    verbinding.Uitvoeren("insert into " + Foutentabel +
                                         " (ID,DATUM,OMSCHRIJVING,ARTIKELID,AANTAL,GEWICHT,OPMERKING,MUTATIE,SOORT) "
                                         "select ID,DATUM,OMSCHRIJVING,0,AANTAL,GEWICHT,OPMERKING,"
                                         "if(MUTATIE>=2,MUTATIE-2,MUTATIE),SOORT from " + Journaal +
                                         " where ID in (" + ids.join(',') + ") order by ID");
                    voorraadFout = true;
                }
            }
            verbinding.Uitvoeren(QStringLiteral("drop temporary table VOORRAADBOEKING"));
        }
        u.gelukt = true;
        u.voorraadFout = voorraadFout;
        spoor.Zet(u);
        transactie.Commit();
    } catch (const Bereikfout& b) {
        // Rolled back: nothing was booked and the waybill keeps its state.
        u = Boekingsuitslag{};
        u.melding = Bereikmelding(verbinding, b) + QStringLiteral(" en de status is niet gewijzigd");
        return u;
    } catch (const kk::DbFout& f) {
        // Rolled back: nothing was booked and the waybill keeps its state.
        u = Boekingsuitslag{};
        if (!EigenWeigering(u, f, QStringLiteral(" en de status is niet gewijzigd"))) throw;
        return u;
    }
    return u;
}

} // namespace

kk::Opslag<Boekingsuitslag> WijzigStatus(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop, int vanStatus,
                                         std::optional<kk::Openstaand<Boekingsuitslag>>& onbeslist)
{
    return kk::Bewaar(verbinding, onbeslist, [&](kk::Opslagspoor<Boekingsuitslag>& spoor) {
        return Statuswijziging(verbinding, vrachtbriefID, knop, vanStatus, spoor);
    });
}

kk::Opslag<Boekingsuitslag> WijzigStatus(kk::DbVerbinding& verbinding, int vrachtbriefID, int knop, int vanStatus)
{
    std::optional<kk::Openstaand<Boekingsuitslag>> geen;
    return WijzigStatus(verbinding, vrachtbriefID, knop, vanStatus, geen);
}

QList<Voorraadboeking> Afwijkingsboekingen(const Afwijkingsregel& regel, const QString& nummer)
{
    const QString nieuw = regel.nieuw.trimmed(), oud = regel.oud.trimmed();
    const QString aantal = QString::number(AantalWaarde(regel.aantal));
    const double gewicht = Gewichtwaarde(regel.gewicht);
    const QString omschr = Vrachtbrief + nummer + Afwijking;
    QList<Voorraadboeking> b;
    // The new deviation leaves the stock, then what was booked before returns to it.
    if (nieuw.isEmpty())
        b << Voorraadboeking{false, regel.soort, regel.origineel, aantal, ToonGewicht(gewicht), 1, omschr};
    else
        b << Voorraadboeking{true, regel.soort, nieuw, aantal, ToonGewicht(gewicht), 1, omschr};
    if (oud.isEmpty())
        b << Voorraadboeking{false, regel.soort, regel.origineel, Negatief(regel.aantal), ToonGewicht(-gewicht), 1,
                             omschr};
    else
        b << Voorraadboeking{true, regel.soort, oud, Negatief(regel.aantal), ToonGewicht(-gewicht), 1, omschr};
    return b;
}

namespace {

Boekingsuitslag Afwijkingenopslag(kk::DbVerbinding& verbinding, int vrachtbriefID, const kk::Posttabel& tabel,
                                  int status, const QList<Afwijkingsregel>& regels,
                                  kk::Opslagspoor<Boekingsuitslag>& spoor)
{
    Boekingsuitslag u;
    if (!tabel.Geldig()) {
        u.melding = QStringLiteral("Ongeldige posttabel: ") + tabel.Tekst();
        return u;
    }
    const QString posttabel = tabel.Naam();
    QList<Afwijkingsregel> gewijzigd;
    for (const Afwijkingsregel& r : regels)
        if (r.nieuw.trimmed() != r.oud.trimmed()) gewijzigd << r;
    bool voorraadFout = false;
    Boekingsuitslag bewaard;
    bewaard.gelukt = true;
    // The widening of the column below stands on its own, and stores no deviation.
    spoor.Voorwerk();
    spoor.Zet(bewaard);
    try {
        // A code saved without leaving its cell is checked as one that left it.
        int langste = 0;
        for (const Afwijkingsregel& r : gewijzigd) {
            const QString code = r.nieuw.trimmed();
            if (code.isEmpty()) continue;
            if (!Aanwezig(verbinding, r.soort, code)) {
                u.melding = QStringLiteral("Niet aanwezig");
                u.postID = r.postID;
                return u;
            }
            langste = std::max(langste, int(code.size()));
        }
        // A mesh type of five characters is kept whole. Changing a column ends a transaction on
        // this server, so a narrow column is widened before the save's transaction begins; the
        // values it holds stay as they are.
        if (langste > 0 && Kolombreedte(verbinding, posttabel, QStringLiteral("LDIAMETER")) < langste) {
            // It would also end a transaction the caller holds open, and with it that one's
            // all or nothing.
            if (verbinding.InTransactie())
                throw kk::DbFout(QStringLiteral("De kolom LDIAMETER van ") + posttabel +
                                     QStringLiteral(" kan binnen een lopende transactie niet worden verbreed"),
                                 QString());
            verbinding.Uitvoeren("alter table " + posttabel + " modify LDIAMETER Char(" +
                                 QString::number(std::max(langste, Afwijkingsbreedte)) + ") default ''");
        }

        kk::Transactie transactie(verbinding);
        const Vrachtgegevens g = LeesVrachtgegevens(verbinding, vrachtbriefID, true);
        if (!g.gevonden || g.status != status) {
            u.melding = QStringLiteral("De status van deze vrachtbrief is intussen op een andere werkplek gewijzigd");
            return u;
        }
        // The posts as stored, locked until the commit: a rebooking moves the weight and count the
        // post holds, whatever another workstation saved since the view loaded it.
        QHash<qlonglong, Afwijkingsregel> opgeslagen;
        if (status == 2 && !gewijzigd.isEmpty()) {
            QStringList ids;
            for (const Afwijkingsregel& r : gewijzigd) ids << QString::number(r.postID);
            const auto a = verbinding.Vraag("select ID,SOORT,BUIGBEW,DIAMETER,AANTAL," + Gewichtkolom(verbinding, g.project)
                                            + " as GEWICHT from " + posttabel + " where ID in (" + ids.join(',')
                                            + ") for update");
            const int id = a.Kolom(QStringLiteral("ID")), soort = a.Kolom(QStringLiteral("SOORT")),
                      buigbew = a.Kolom(QStringLiteral("BUIGBEW")), diameter = a.Kolom(QStringLiteral("DIAMETER")),
                      aantal = a.Kolom(QStringLiteral("AANTAL")), gewicht = a.Kolom(QStringLiteral("GEWICHT"));
            for (const auto& rij : a.rijen) {
                Afwijkingsregel s;
                s.soort = VoorraadSoort(kk::VariantTekst(rij.value(soort)).trimmed(), kk::VariantTekst(rij.value(buigbew)).trimmed());
                s.origineel = kk::VariantTekst(rij.value(diameter)).trimmed();
                s.aantal = kk::VariantTekst(rij.value(aantal)).trimmed();
                s.gewicht = ToonGewicht(rij.value(gewicht).toDouble());
                opgeslagen.insert(rij.value(id).toLongLong(), s);
            }
        }
        for (const Afwijkingsregel& r : gewijzigd) {
            // Only from the deviation as loaded: the rebooking returns what was booked before.
            const long long n = verbinding.Uitvoeren("update " + posttabel + " set LDIAMETER=? where ID=? and LDIAMETER=?",
                                                     {r.nieuw.trimmed(), r.postID, r.oud.trimmed()});
            if (n == 0) {
                u.melding = QStringLiteral("De afwijkingen van deze vrachtbrief zijn intussen op een andere werkplek gewijzigd");
                u.postID = r.postID;
                return u;
            }
            if (status == 2) {
                Afwijkingsregel b = r;
                const Afwijkingsregel s = opgeslagen.value(r.postID);
                b.soort = s.soort;
                b.origineel = s.origineel;
                b.aantal = s.aantal;
                b.gewicht = s.gewicht;
                for (const Voorraadboeking& boeking : Afwijkingsboekingen(b, g.nummer))
                    voorraadFout |= Boek(verbinding, g.datum, boeking);
            }
        }
        u.gelukt = true;
        u.voorraadFout = voorraadFout;
        spoor.Zet(u);
        transactie.Commit();
    } catch (const Bereikfout& b) {
        u = Boekingsuitslag{};
        u.melding = Bereikmelding(verbinding, b);
        return u;
    } catch (const kk::DbFout& f) {
        u = Boekingsuitslag{};
        if (!EigenWeigering(u, f, QString())) throw;
        return u;
    }
    return u;
}

} // namespace

kk::Opslag<Boekingsuitslag> BewaarAfwijkingen(kk::DbVerbinding& verbinding, int vrachtbriefID,
                                              const kk::Posttabel& tabel, int status,
                                              const QList<Afwijkingsregel>& regels,
                                              std::optional<kk::Openstaand<Boekingsuitslag>>& onbeslist)
{
    // The deviations as typed: changed after a save whose outcome was unknown that turns out
    // stored, they are not booked on top of it (their old sides are the ones loaded before it),
    // and the user is told.
    QStringList inhoud{QString::number(vrachtbriefID), tabel.Naam(), QString::number(status)};
    for (const Afwijkingsregel& r : regels)
        inhoud << QStringList{QString::number(r.postID), r.soort, r.origineel, r.nieuw.trimmed(), r.oud, r.gewicht, r.aantal}
                      .join(QChar(0x1e));
    return kk::Bewaar(verbinding, onbeslist, inhoud.join(QChar(0x1f)), [&](kk::Opslagspoor<Boekingsuitslag>& spoor) {
        if (const Boekingsuitslag* eerder = spoor.Eerder()) {
            spoor.AlleenEerder();
            return *eerder;
        }
        return Afwijkingenopslag(verbinding, vrachtbriefID, tabel, status, regels, spoor);
    });
}

kk::Opslag<Boekingsuitslag> BewaarAfwijkingen(kk::DbVerbinding& verbinding, int vrachtbriefID,
                                              const kk::Posttabel& tabel, int status,
                                              const QList<Afwijkingsregel>& regels)
{
    std::optional<kk::Openstaand<Boekingsuitslag>> geen;
    return BewaarAfwijkingen(verbinding, vrachtbriefID, tabel, status, regels, geen);
}

} // namespace kk::vrachtbrieven
