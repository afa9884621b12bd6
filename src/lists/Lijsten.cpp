/*
 * Builds the cells of the lists: the diameter and mesh master tables, the projects in a number
 * range and the schedules of the projects in a range. Schedules take a detour through fixed-width
 * text lines: Knikkaartregels reads the joined rows, lays each out with Knikkaartregel and sorts
 * the lines, and Knikkaartrijen cuts the sorted lines back into cells. The offsets that
 * Knikkaartrijen reads at must match the field widths that Knikkaartregel writes, so a change to
 * one needs the same change to the other. The column counts of the master tables depend on whether
 * stock fields are configured.
 */
#include "core/Database.h"
#include "lists/Lijsten.h"

#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "masterdata/Onderhoud.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace modKnikkaarten;

namespace kk::lijsten {

using stamtabellen::OpmakenHeel;

namespace {

// QList::value yields an empty QVariant for an index past the row's end, so an absent column gives
// an empty cell.
QString Tekst(const QList<QVariant>& rij, int k) { return kk::VariantTekst(rij.value(k)); }

QString Gemaskeerd(const QList<QVariant>& rij, int k, const QString& masker)
{
    return OpmakenHeel(Tekst(rij, k), masker);
}

// The line keeps its fields at fixed places: a field is cut and filled in UTF-16 units, but a
// character that would be cut in half becomes a blank.
QString Vak(const QString& tekst, int breedte)
{
    // Pads or cuts to exactly breedte units: "AB" at 4 becomes "AB  ", and a text cut right after
    // the first half of a surrogate pair has that half blanked, so the width stays the same.
    QString vak = tekst.leftJustified(breedte, ' ', true);
    if (!vak.isEmpty() && vak.back().isHighSurrogate()) vak.back() = ' ';
    return vak;
}

QString Bedrag(double w)
{
    // A list of thousands of schedules holds a few hundred different amounts, most of them zero:
    // each is formatted once and kept.
    if (!std::isfinite(w)) return modAlgemeen::Opmaken(kk::VariantTekst(w), QStringLiteral("########0.00"));
    // Non-finite amounts are kept out of the cache because a NaN never equals itself: it would
    // never be found and would add an entry on every call.
    static QHash<double, QString> bekend;
    if (const auto i = bekend.constFind(w); i != bekend.cend()) return *i;
    // Emptying the cache once it holds more than 20000 amounts bounds its size over long runs.
    if (bekend.size() > 20000) bekend.clear();
    const QString tekst = modAlgemeen::Opmaken(kk::VariantTekst(w), QStringLiteral("########0.00"));
    bekend.insert(w, tekst);
    return tekst;
}

// The voucher number in ten digits; most schedules share a few numbers (most of all 0), so each
// is made once.
QString Bonnummer(double bon)
{
    // Only the last ten characters of the masked number are kept, so every voucher field is ten
    // wide.
    if (!std::isfinite(bon)) return modAlgemeen::MaskerTekst(bon, QStringLiteral("0000000000")).right(10);
    static QHash<double, QString> bekend;
    if (const auto i = bekend.constFind(bon); i != bekend.cend()) return *i;
    if (bekend.size() > 20000) bekend.clear();
    const QString tekst = modAlgemeen::MaskerTekst(bon, QStringLiteral("0000000000")).right(10);
    bekend.insert(bon, tekst);
    return tekst;
}

} // namespace

QStringList Diameterkolommen()
{
    return {"10750Diameter", "11000KB", "11000Beugel", "11000DOORN", "71000Korrektie", "11000Omschrijving",
            "71000Staven Min.vrd", "71000Staven Voorraad", "71000Rol Min.vrd", "71000Rol Voorraad"};
}

QStringList Netkolommen()
{
    // The group is one letter: a narrow left-aligned column.
    return {"10750Nettype", "12000Omschrijving", "11000Hoofd", "11000Verdeel", "71000Lengte",
            "71000Breed", "71000Gewicht", "10750Groep", "71000Min.Vrd", "71000Voorraad"};
}

// Without stock fields only the first six columns, up to the description, are shown; the cell
// builders cut each row to the same count.
int AantalDiameterkolommen() { return Parameter::Voorraadvelden() ? 10 : 6; }
int AantalNetkolommen() { return Parameter::Voorraadvelden() ? 10 : 8; }

QString Netlengtemasker() { return Parameter::Lengteeenheid() == 1 ? QStringLiteral("#####0") : QStringLiteral("####0.0"); }

namespace {
const char* const Diameterselect =
    "select NUMID,KNIP,BEUGEL,DOORN,KORR,OMSCH,MINVRD,MINVRDR,VOORRAAD,VOORRAADR from DIAMETER order by NUMID";
const char* const Netselect =
    "select NUMID,OMSCH,HOOFD,VERDEEL,LENGTE,BREED,GEWICHT,GROEP,MINVRD,VOORRAAD from NET order by NUMID";
} // namespace

QList<QStringList> Diametercellen(const DbVerbinding::Antwoord& a)
{
    // Columns are looked up by name, so the order of the select and the order of the cells need
    // not agree.
    const int numid = a.Kolom("NUMID"), knip = a.Kolom("KNIP"), beugel = a.Kolom("BEUGEL"), doorn = a.Kolom("DOORN"),
              korr = a.Kolom("KORR"), omsch = a.Kolom("OMSCH"), minvrd = a.Kolom("MINVRD"),
              voorraad = a.Kolom("VOORRAAD"), minvrdr = a.Kolom("MINVRDR"), voorraadr = a.Kolom("VOORRAADR");
    const int aantal = AantalDiameterkolommen();
    QList<QStringList> rijen;
    for (const QList<QVariant>& rij : a.rijen) {
        const QStringList c{Tekst(rij, numid),
                            Tekst(rij, knip),
                            Tekst(rij, beugel),
                            Tekst(rij, doorn),
                            Gemaskeerd(rij, korr, "##0.00"),
                            Tekst(rij, omsch),
                            Tekst(rij, minvrd),
                            Gemaskeerd(rij, voorraad, "##0.00"),
                            Gemaskeerd(rij, minvrdr, "##0.00"),
                            Tekst(rij, voorraadr)};
        rijen << c.mid(0, aantal);
    }
    return rijen;
}

QList<QStringList> Netcellen(const DbVerbinding::Antwoord& a)
{
    const int numid = a.Kolom("NUMID"), omsch = a.Kolom("OMSCH"), hoofd = a.Kolom("HOOFD"),
              verdeel = a.Kolom("VERDEEL"), lengte = a.Kolom("LENGTE"), breed = a.Kolom("BREED"),
              gewicht = a.Kolom("GEWICHT"), groep = a.Kolom("GROEP"), minvrd = a.Kolom("MINVRD"),
              voorraad = a.Kolom("VOORRAAD");
    // Stored lengths are divided by the length unit before formatting: 2500 with a unit of 10
    // shows as 250, with one decimal because the unit is not 1.
    const int eenheid = Parameter::Lengteeenheid();
    const int aantal = AantalNetkolommen();
    QList<QStringList> rijen;
    for (const QList<QVariant>& rij : a.rijen) {
        auto maat = [&](int k) {
            return OpmakenHeel(kk::VariantTekst(rij.value(k).toDouble() / eenheid), Netlengtemasker());
        };
        const QStringList c{Tekst(rij, numid),   Tekst(rij, omsch), Tekst(rij, hoofd),
                            Tekst(rij, verdeel), maat(lengte),      maat(breed),
                            Gemaskeerd(rij, gewicht, "#####0.00"),  Tekst(rij, groep),
                            Tekst(rij, minvrd),  Tekst(rij, voorraad)};
        rijen << c.mid(0, aantal);
    }
    return rijen;
}

QList<QStringList> Diameterrijen() { return Diametercellen(Verbinding.Vraag(QString::fromLatin1(Diameterselect))); }

QList<QStringList> Netrijen() { return Netcellen(Verbinding.Vraag(QString::fromLatin1(Netselect))); }

QStringList Projectkolommen() { return {"11000Project", "14000Omschrijving", "14000Aannemer"}; }

QString Projectenopdracht()
{
    // Both bounds are inclusive and bound as parameters; only the number, the description and the
    // contractor become cells.
    return QStringLiteral("select ID,NUMID,OMSCHRY,AANNEME,KLANT from PROJECT where NUMID >=? and NUMID <=? order by NUMID");
}

QList<QStringList> Projectrijen(const QString& van, const QString& tm)
{
    const auto a = Verbinding.Vraag(Projectenopdracht(), {van, tm});
    const int numid = a.Kolom("NUMID"), omschry = a.Kolom("OMSCHRY"), aanneme = a.Kolom("AANNEME");
    QList<QStringList> rijen;
    for (const QList<QVariant>& rij : a.rijen)
        rijen << QStringList{Tekst(rij, numid), Tekst(rij, omschry), Tekst(rij, aanneme)};
    return rijen;
}

QStringList Knikkaartkolommen()
{
    return {"13000Project", "13000Onderdeel", "13000Knikkaart", "71000Gewicht",
            "71000Geleverd", "71000Uitvoerdersbon", "12000Vrachtb.nr", "12000Uitv.b.nr"};
}

// The select has no order: the lines built from it are sorted afterwards.
QString Knikkaartenopdracht()
{
    // The state of a schedule's waybill comes along in the same select: the first waybill that
    // carries the number, as a look-up by number would find it; none (or no number) reads 0.
    // Read through the number's index per row, so the plan does not depend on the table's size.
    // The part's and the project's columns are named apart from the schedule's.
    return QStringLiteral(
        "select t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t2.NUMID as ONDERDEEL,t2.OMSCHRIJVING as ONDERDEELNAAM,"
        "t3.NUMID as PROJECT,t3.OMSCHRY,t1.VRACHT,t1.NOTA,t1.BONNR,t1.VRNR,"
        "case when t1.VRNR<>'' then (select v.BEWERKING from VRACHTBRIEF as v where v.NUMID=t1.VRNR "
        "order by v.ID limit 1) end as BEWERKING "
        "from KNIKKAART as t1 join ONDERDEEL as t2 on t1.ONDID=t2.ID join PROJECT as t3 on t2.KOPID=t3.ID "
        "where t3.NUMID>=? and t3.NUMID<=? ");
}

QString Knikkaartregel(const Knikkaartgegevens& k)
{
    // The weight is repeated in the delivered column only when a waybill number is present, and in
    // the voucher column only when the voucher number is above 0.
    const bool opVrachtbrief = !k.vrachtbrief.trimmed().isEmpty();
    QString regel;
    regel.reserve(250);
    // Layout: project at 0, its name at 10, part at 60, its name at 70, schedule at 120, its name
    // at 130, then the weight at 180.
    regel += Vak(k.project, 10);
    regel += Vak(k.projectnaam, 50);
    regel += Vak(k.onderdeel, 10);
    regel += Vak(k.onderdeelnaam, 50);
    regel += Vak(k.knikkaart, 10);
    regel += Vak(k.knikkaartnaam, 50);
    regel += Bedrag(k.gewicht);
    regel += Vak(k.vrachtbrief, 10);
    regel += Bedrag(opVrachtbrief ? k.gewicht : 0);
    regel += Bonnummer(k.bon);
    regel += Bedrag(k.bon > 0 ? k.gewicht : 0);
    regel += Bedrag(k.nota);
    // The status takes a single digit at the very end of the line: 12 is written as 9 and -1 as 0.
    regel += QChar(u'0' + std::clamp(k.status, 0, 9));
    return regel;
}

void SorteerRegels(QStringList& regels)
{
    // Case-insensitive order, with ties broken case-sensitively so that "ab" and "AB" always come
    // out in the same order. Because a line starts with the project, then the part, then the
    // schedule, this sorts by all three in turn.
    std::stable_sort(regels.begin(), regels.end(), [](const QString& a, const QString& b) {
        int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList Knikkaartregels(const QString& van, const QString& tm)
{
    QStringList regels;
    const auto a = Verbinding.Vraag(Knikkaartenopdracht(), {van, tm});
    const int numid = a.Kolom("NUMID"), omschrijving = a.Kolom("OMSCHRIJVING"), gewicht = a.Kolom("GEWICHT"),
              onderdeel = a.Kolom("ONDERDEEL"), onderdeelnaam = a.Kolom("ONDERDEELNAAM"),
              project = a.Kolom("PROJECT"), omschry = a.Kolom("OMSCHRY"), nota = a.Kolom("NOTA"),
              bonnr = a.Kolom("BONNR"), vrnr = a.Kolom("VRNR"), bewerking = a.Kolom("BEWERKING");
    for (const QList<QVariant>& rij : a.rijen) {
        Knikkaartgegevens k;
        k.knikkaart = Tekst(rij, numid);
        k.knikkaartnaam = Tekst(rij, omschrijving);
        k.gewicht = rij.value(gewicht).toDouble();
        k.onderdeel = Tekst(rij, onderdeel);
        k.onderdeelnaam = Tekst(rij, onderdeelnaam);
        k.project = Tekst(rij, project);
        k.projectnaam = Tekst(rij, omschry);
        k.nota = rij.value(nota).toDouble();
        k.bon = rij.value(bonnr).toDouble();
        k.vrachtbrief = Tekst(rij, vrnr);
        k.status = int(modAlgemeen::Val(Tekst(rij, bewerking)));
        regels << Knikkaartregel(k);
    }
    SorteerRegels(regels);
    return regels;
}

QList<Knikkaartrij> Knikkaartrijen(const QStringList& gesorteerd)
{
    // Each number cell takes the number's configured width plus one place of its ten-wide field,
    // which keeps a blank before the name: project "4711" with width 4 gives "4711 " and then
    // "Bridge", so the cell reads "4711 Bridge".
    const int project = std::clamp(Parameter::Projectnummerbreedte() + 1, 0, 10);
    const int onderdeel = std::clamp(Parameter::Onderdeelnummerbreedte() + 1, 0, 10);
    const int knikkaart = std::clamp(Parameter::Knikkaartnummerbreedte() + 1, 0, 10);
    // Read through views: a cut of the line is copied only where a cell keeps it.
    auto veld = [](QStringView nummer, QStringView naam) {
        naam = naam.trimmed();
        QString t;
        t.reserve(nummer.size() + naam.size());
        t.append(nummer);
        t.append(naam);
        return t;
    };
    QList<Knikkaartrij> rijen;
    rijen.reserve(gesorteerd.size());
    // Starts as an empty view, so the first line always differs from it and shows every cell;
    // later it points into gesorteerd, which lives for the whole loop.
    QStringView vorige;
    for (const QString& tekst : gesorteerd) {
        const QStringView regel(tekst);
        Knikkaartrij& r = rijen.emplaceBack();
        r.status = regel.right(1).toInt();
        // The project cell is filled only where the project's number and name differ from the line
        // before; the part cell compares the first 120 characters, so the same part number under a
        // new project is still shown.
        if (regel.left(60) != vorige.left(60)) r.project = veld(regel.mid(0, project), regel.mid(10, 50));
        if (regel.left(120) != vorige.left(120)) r.onderdeel = veld(regel.mid(60, onderdeel), regel.mid(70, 50));
        r.knikkaart = veld(regel.mid(120, knikkaart), regel.mid(130, 50));
        // The weight is read as the twelve characters after the schedule's name, the length of the
        // amount mask.
        r.gewicht = regel.mid(180, 12).trimmed().toString();
        vorige = regel;
    }
    return rijen;
}

} // namespace kk::lijsten
