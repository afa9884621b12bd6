/*
 * Reads waybills, their project headers, their schedules and the schedules' post rows from the
 * database, and prints them in a boxed layout (Doosdruk) or a plain-text layout (Tekstdruk), or
 * writes them to workbooks. A single print (Printen) asks for a copy count and reads everything
 * before it opens the print job. For a status-9 waybill it first stores VOORSTEL=1 on the
 * registered schedules, and prints only once that store is reported kept. The batch path reads a
 * whole number range with a few set-based selects in LeesBatch, which leaves an error text on each
 * waybill it cannot complete. PrintVrachtbrieven then prints or writes each waybill and collects
 * the outcome in a Batchuitslag. Both layouts draw on the shared Printer() surface, so ZetLetter
 * must run after a job has been opened.
 */
#include "waybills/Vrachtbriefdruk.h"
#include "waybills/Vrachtbriefafwijkingen.h"
#include "waybills/Vrachtbriefnummer.h"
#include "core/Posttabel.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/Paginaloop.h"
#include "core/modKnikkaarten.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <map>

using modAlgemeen::Printer;

namespace kk::vrachtbrieven {

// ---- reading -------------------------------------------------------------------------------

namespace {

// A NULL column becomes an empty QString; any other value goes through kk::VariantTekst, so
// callers never see the null case.
QString Tekst(const QVariant& v) { return v.isNull() ? QString() : kk::VariantTekst(v); }

// Where the waybill columns the prints read stand in an answer, found by name once.
struct Drukkolommen {
    // Each index is looked up by name once, so UitRij can read any number of rows of the same
    // answer by position.
    explicit Drukkolommen(const kk::DbVerbinding::Antwoord& a)
        : id(a.Kolom(QStringLiteral("ID"))), numid(a.Kolom(QStringLiteral("NUMID"))), kopid(a.Kolom(QStringLiteral("KOPID"))),
          datum(a.Kolom(QStringLiteral("DATUM"))), afladr(a.Kolom(QStringLiteral("AFLADR"))),
          aflpst(a.Kolom(QStringLiteral("AFLPST"))), aflpl(a.Kolom(QStringLiteral("AFLPL"))),
          kosten(a.Kolom(QStringLiteral("KOSTEN"))), opm1(a.Kolom(QStringLiteral("OPM1"))), opm2(a.Kolom(QStringLiteral("OPM2"))),
          opm3(a.Kolom(QStringLiteral("OPM3"))), opm4(a.Kolom(QStringLiteral("OPM4"))),
          bewerking(a.Kolom(QStringLiteral("BEWERKING")))
    {
    }
    // Positions of the named columns in each row list of the answer the constructor was given.
    int id, numid, kopid, datum, afladr, aflpst, aflpl, kosten, opm1, opm2, opm3, opm4, bewerking;
};

// QList::value gives a default QVariant for a position outside the row, so such a field reads as
// 0, an empty text or a null date instead of failing.
Vrachtbriefrij UitRij(const QList<QVariant>& r, const Drukkolommen& k)
{
    Vrachtbriefrij v;
    v.id = r.value(k.id).toLongLong();
    v.numid = Tekst(r.value(k.numid));
    v.kopid = r.value(k.kopid).toLongLong();
    v.datum = r.value(k.datum).toDate();
    v.afladr = Tekst(r.value(k.afladr));
    v.aflpst = Tekst(r.value(k.aflpst));
    v.aflpl = Tekst(r.value(k.aflpl));
    v.kosten = r.value(k.kosten).toDouble();
    v.opm1 = Tekst(r.value(k.opm1));
    v.opm2 = Tekst(r.value(k.opm2));
    v.opm3 = Tekst(r.value(k.opm3));
    v.opm4 = Tekst(r.value(k.opm4));
    v.bewerking = r.value(k.bewerking).toInt();
    return v;
}

// The schedule rows of an answer that names the schedule's ID, NUMID, OMSCHRIJVING and GEWICHT
// and its part's number and description as ONDNUMID and ONDOMSCHRIJVING.
QList<Kaartregel> Kaarten(const kk::DbVerbinding::Antwoord& a)
{
    // Positions are resolved once, before the loop, and are shared by every row.
    const int id = a.Kolom(QStringLiteral("ID")), numid = a.Kolom(QStringLiteral("NUMID")),
              omschrijving = a.Kolom(QStringLiteral("OMSCHRIJVING")), gewicht = a.Kolom(QStringLiteral("GEWICHT")),
              deel = a.Kolom(QStringLiteral("ONDNUMID")), deelomschrijving = a.Kolom(QStringLiteral("ONDOMSCHRIJVING"));
    QList<Kaartregel> r;
    // One Kaartregel per row, in answer order. The braces fill id, number, description, weight,
    // part number and part description in that order.
    for (const auto& rij : a.rijen)
        r.append({rij.value(id).toLongLong(), Tekst(rij.value(numid)), Tekst(rij.value(omschrijving)),
                  rij.value(gewicht).toDouble(), Tekst(rij.value(deel)), Tekst(rij.value(deelomschrijving))});
    return r;
}

// The project's post table, checked against its form before it enters a statement.
QString Posttabelvan(qlonglong projectID)
{
    // Throwing DbFout lets an invalid table reach the same handlers as a failed statement. The
    // name is spliced into SQL text because a table name cannot be a bound parameter.
    const kk::Posttabel tabel = kk::Posttabel::VanProject(double(projectID));
    if (!tabel.Geldig()) throw kk::DbFout(QStringLiteral("Geen geldige posttabel: ") + tabel.Tekst(), QString());
    return tabel.Naam();
}

// The schedule IDs as a list for "in (...)": whole numbers read from the database.
QString IDlijst(const QList<Kaartregel>& kaarten)
{
    // IDs are qlonglong, so the text holds only digits and commas, e.g. IDs 12 and 40 give
    // "12,40". Callers skip the select for an empty list, because "in ()" is not valid SQL.
    QStringList ids;
    for (const Kaartregel& k : kaarten) ids << QString::number(k.id);
    return ids.join(QLatin1Char(','));
}

} // namespace

// The number is bound, not spliced. If several rows share the NUMID, only the first is used; no
// row gives nullopt.
std::optional<Vrachtbriefrij> LeesVrachtbrief(kk::DbVerbinding& verbinding, const QString& nummer)
{
    auto a = verbinding.Vraag(QStringLiteral("SELECT ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,"
                                             "BEWERKING FROM VRACHTBRIEF WHERE NUMID =?"),
                              {nummer});
    if (a.rijen.isEmpty()) return std::nullopt;
    return UitRij(a.rijen.first(), Drukkolommen(a));
}

// Fills Projectkop in the order of the select's columns: number, description, contractor, site
// manager, telephone.
std::optional<Projectkop> LeesProjectkop(kk::DbVerbinding& verbinding, qlonglong projectID)
{
    auto a = verbinding.Vraag(
        QStringLiteral("select NUMID,OMSCHRY,AANNEME,UITVOER,TELUITV from PROJECT where ID=?"), {projectID});
    if (a.rijen.isEmpty()) return std::nullopt;
    const auto& r = a.rijen.first();
    return Projectkop{Tekst(r.value(a.Kolom(QStringLiteral("NUMID")))), Tekst(r.value(a.Kolom(QStringLiteral("OMSCHRY")))),
                      Tekst(r.value(a.Kolom(QStringLiteral("AANNEME")))), Tekst(r.value(a.Kolom(QStringLiteral("UITVOER")))),
                      Tekst(r.value(a.Kolom(QStringLiteral("TELUITV"))))};
}

// Ordering by part number and then schedule number keeps the schedules of one part together. Both
// layouts rely on that to print a part's name only once per run.
QList<Kaartregel> LeesKaarten(kk::DbVerbinding& verbinding, const QString& vrachtbriefnummer)
{
    return Kaarten(verbinding.Vraag(
        QStringLiteral("select t1.ID,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t2.NUMID as ONDNUMID,t2.OMSCHRIJVING as ONDOMSCHRIJVING "
                       "from KNIKKAART as t1, ONDERDEEL as t2 "
                       "where t1.VRNR=? and t2.ID=t1.ONDID order by t2.NUMID,t1.NUMID"),
        {vrachtbriefnummer}));
}

// Used for status-9 waybills: the schedule IDs come from VRACHTBRIEFREGEL through the subselect
// `eigen`, bound to the waybill's own ID.
kk::Opslag<QList<Kaartregel>> LeesNaleverkaarten(kk::DbVerbinding& verbinding, qlonglong vrachtbriefID)
{
    // The rows hold the schedule's ID as text with a leading blank.
    const QString eigen = QStringLiteral("(select CAST(TRIM(NUMID) AS UNSIGNED) from VRACHTBRIEFREGEL where ID=?)");
    // The work is done inside kk::Bewaar through the trace `spoor`; the caller reads the returned
    // Opslag's Bewaard() and waarde.
    return kk::Bewaar<QList<Kaartregel>>(verbinding, [&](kk::Opslagspoor<QList<Kaartregel>>& spoor) {
        // Setting the phase again changes nothing: whichever print stored it, the schedules
        // stand as this one wants them.
        kk::Transactie t(verbinding);
        // The update and the following select run in the same transaction, so the list read back
        // is the one whose phase was just set.
        verbinding.Uitvoeren(QStringLiteral("update KNIKKAART set VOORSTEL=1 where ID in ") + eigen, {vrachtbriefID});
        auto kaarten = Kaarten(verbinding.Vraag(
            QStringLiteral("select t1.ID,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t2.NUMID as ONDNUMID,t2.OMSCHRIJVING as ONDOMSCHRIJVING "
                           "from KNIKKAART as t1, ONDERDEEL as t2 where t1.ID in ")
                + eigen + QStringLiteral(" and t2.ID=t1.ONDID order by t2.NUMID,t1.NUMID"),
            {vrachtbriefID}));
        // The list is recorded on the trace before the commit, so the Opslag can carry the
        // schedules that belong to this store.
        spoor.Zet(kaarten);
        t.Commit();
        return kaarten;
    });
}

// An empty list returns an empty overview without a select. The lines always post the gross weight
// (BGEWICHT).
Soortoverzicht LeesSoortoverzicht(kk::DbVerbinding& verbinding, qlonglong projectID, const QList<Kaartregel>& kaarten)
{
    Soortoverzicht s;
    if (kaarten.isEmpty()) return s;
    auto a = verbinding.Vraag(QStringLiteral("select KKID,SOORT,DIAMETER,AANTAL,BGEWICHT from ") + Posttabelvan(projectID)
                              + QStringLiteral(" where KKID in (") + IDlijst(kaarten)
                              + QStringLiteral(") order by SOORT,DIAMETER"));
    const int kkid = a.Kolom(QStringLiteral("KKID")), soort = a.Kolom(QStringLiteral("SOORT")),
              diameter = a.Kolom(QStringLiteral("DIAMETER")), aantal = a.Kolom(QStringLiteral("AANTAL")),
              gewicht = a.Kolom(QStringLiteral("BGEWICHT"));
    // Schedule by schedule, as the lines were printed.
    for (const Kaartregel& k : kaarten)
        for (const auto& r : a.rijen)
            if (r.value(kkid).toLongLong() == k.id)
                s.Post(Tekst(r.value(soort)), Tekst(r.value(diameter)), Tekst(r.value(aantal)), r.value(gewicht).toDouble());
    return s;
}

// Returns one Soortgewichten per schedule at the same index as `kaarten`. For an empty list the
// result stays empty and no select runs.
QList<Soortgewichten> LeesSoortgewichten(kk::DbVerbinding& verbinding, qlonglong projectID,
                                         const QList<Kaartregel>& kaarten)
{
    QList<Soortgewichten> r(kaarten.size());
    if (kaarten.isEmpty()) return r;
    const std::optional<QString> netto = Nettovlag(verbinding, projectID);
    // Gross weights are used only when the project's flag exists and Brutogewichten accepts it;
    // otherwise NGEWICHT is read.
    const bool bruto = netto && modKnikkaarten::Brutogewichten(*netto);
    auto a = verbinding.Vraag(QStringLiteral("select KKID,SOORT,") + (bruto ? "BGEWICHT" : "NGEWICHT")
                              + QStringLiteral(" as GEWICHT from ") + Posttabelvan(projectID) + QStringLiteral(" where KKID in (")
                              + IDlijst(kaarten) + QLatin1Char(')'));
    const int kkid = a.Kolom(QStringLiteral("KKID")), soort = a.Kolom(QStringLiteral("SOORT")),
              gewicht = a.Kolom(QStringLiteral("GEWICHT"));
    // Maps a schedule ID to its index. With a duplicate ID the later index wins, so the earlier
    // entry keeps zero weights.
    QHash<qlonglong, qsizetype> plaats;
    for (qsizetype i = 0; i < kaarten.size(); ++i) plaats.insert(kaarten.at(i).id, i);
    for (const auto& rij : a.rijen) {
        // Rows for an ID not in the list give -1 and are skipped. Two rows of kind A for the
        // schedule at index 2, weighing 3.5 and 1.5, leave r[2].kind[Gewichtsoort("A")] at 5.0.
        auto i = plaats.value(rij.value(kkid).toLongLong(), -1);
        if (i >= 0) r[i].kind[Gewichtsoort(Tekst(rij.value(soort)))] += rij.value(gewicht).toDouble();
    }
    return r;
}

// ---- the boxed layout ----------------------------------------------------------------------

namespace {

// What tells the batch's boxed waybill from the editor's.
struct Doosopmaak {
    int verschuiving = 0;      // the header stands this much lower
    bool opmerkingen = true;   // remark rows in the header and the footer
    // Schedule lines per page; it also fixes the page count printed as "page of pages".
    int regelsPerPagina = 20;
    // Number mask handed to Gewicht for every weight and total.
    QString masker = QStringLiteral("###,##0.00");
    bool batchvoet = false;    // the batch's footer: fixed cost, no telephone
};

// Draws one waybill on the shared print surface. Printregel is the running vertical position and
// Tabelboven the top of the current page's table. PrintKopZQW sets both, and SluitPagina and Voet
// measure from them, so a page's header must be drawn before it is closed.
class Doosdruk {
public:
    explicit Doosdruk(const Doosopmaak& o) : o(o) {}

    // One waybill from the top of the current page. Without schedules only the header when
    // kopZonderKaarten, else nothing.
    void Vrachtbrief(const QString& kop, const QList<Kaartregel>& kaarten, bool kopZonderKaarten)
    {
        if (kaarten.isEmpty()) {
            if (kopZonderKaarten) PrintKopZQW(kop);
            return;
        }
        // Rounds up: 45 schedules at 20 per page give (44 / 20) + 1 = 3 pages; exactly 40 give (39
        // / 20) + 1 = 2.
        const int paginas = int((kaarten.size() - 1) / o.regelsPerPagina) + 1;
        double totaal = 0;
        std::optional<QString> vorigDeel;
        // y counts the schedule lines on the page.
        kk::Paginaloop bladen;
        // The page loop draws the header on each page it opens and closes a full page with the
        // running total. totaal is never reset, so each subtotal is the sum so far.
        bladen.kop = [&](int) { PrintKopZQW(kop); };
        bladen.voet = [&] { SluitPagina(QStringLiteral("Sub-totaal"), totaal, bladen.blad, paginas, false); };
        bladen.onder = o.regelsPerPagina;
        // Opens the first page before any line is placed.
        bladen.Volgende();
        for (const Kaartregel& k : kaarten) {
            // Room for one line is asked before drawing. The count y is advanced by hand at the
            // end of the loop body.
            bladen.Plaats(1);
            // The part name is printed only where the part changes from the previous line.
            if (!vorigDeel || *vorigDeel != k.onderdeel)
                modAlgemeen::PrintTekst(1050, Printregel, k.onderdeel + QLatin1Char(' ') + k.onderdeelomschrijving, 0);
            modAlgemeen::PrintTekst(5050, Printregel, k.numid + QLatin1Char(' ') + k.omschrijving, 0);
            modAlgemeen::PrintTekst(9850, Printregel, Gewicht(k.gewicht, o.masker), 0);
            // Each schedule line takes 250 units.
            Printregel += 250;
            vorigDeel = k.onderdeel;
            totaal += k.gewicht;
            bladen.y += 1;
        }
        // The last page is closed with the full delivery total and `laatste` set, which decides
        // whether the page box is drawn.
        SluitPagina(QStringLiteral("Totaal levering"), totaal, bladen.blad, paginas, true);
        Voet(kop);
    }

private:
    // Draws a label box of width `breed` and a value box reaching to `rechts`, both 250 high, with
    // the texts 50 in. With breed 0 the label box has no width, and the value starts at links +
    // 50.
    void PrintHoofd(int links, int rechts, int boven, const QString& tekst1, const QString& tekst2, int breed = 2000)
    {
        modAlgemeen::PrintTekst(links + 50, boven + 50, tekst1, 8);
        modAlgemeen::PrintTekst(links + breed + 50, boven + 50, tekst2, 0);
        modAlgemeen::PrintLijn(links, boven, links + breed, boven + 250, 5, 1);
        modAlgemeen::PrintLijn(links, boven, rechts, boven + 250, 5, 1);
    }

    // Every box value is taken out of `kop` by Veld, using a start and an end position.
    void PrintKopZQW(const QString& kop)
    {
        const int v = o.verschuiving;
        modAlgemeen::PrintTekst(3000, 1000 + v, modKnikkaarten::Firmanaam, 20);
        modAlgemeen::PrintTekst(5000, 2000 + v, QStringLiteral("Vrachtbrief"), 0);
        struct Vak { const char* titel; QString waarde; int rechts; };
        QList<Vak> vakken = {
            {"Leverdatum", Veld(kop, 191, 200), 4100},
            {"Vrachtnummer", Veld(kop, 181, 190), 4100},
            {"Opdrachtgever", Veld(kop, 61, 110), 7000},
            {"Adres", Veld(kop, 201, 250), 7000},
            {"Plaats", Plaatstekst(kop), 7000},
            {"Projectnummer", Veld(kop, 1, 6), 4100},
            {"Omschrijving", Veld(kop, 11, 60), 7000},
        };
        // The two remark rows are added only in the editor's layout.
        if (o.opmerkingen) {
            vakken.append({"Opmerking", Veld(kop, 317, 356), 7000});
            vakken.append({"", Veld(kop, 357, 396), 7000});
        }
        // Boxes stand 250 apart from 3000 + v. Seven boxes end at 4500 + v, so the table starts at
        // 5000 + v; with the two remark rows it starts at 5500 + v.
        Printregel = 3000 + v;
        for (qsizetype i = 0; i < vakken.size(); ++i) {
            if (i > 0) Printregel += 250;
            PrintHoofd(1000, vakken[i].rechts, Printregel, QString::fromLatin1(vakken[i].titel), vakken[i].waarde);
        }
        Printregel += 500;
        // Kept so that the page close and the footer can draw relative to the table's top.
        Tabelboven = Printregel;
        modAlgemeen::PrintTekst(1050, Printregel + 50, QStringLiteral("Onderdeel"), 0);
        modAlgemeen::PrintTekst(5050, Printregel + 50, QStringLiteral("Knikkaart"), 0);
        modAlgemeen::PrintTekst(10250, Printregel + 50, QStringLiteral("Gewicht"), 0);
        // The first schedule line starts 350 below the column titles' row.
        Printregel += 350;
    }

    // The page box is drawn beside the Vrachtnummer box, on its 3250 + offset row. It is left out
    // only for the final close of a one-page waybill.
    void SluitPagina(const QString& label, double totaal, int pagina, int paginas, bool laatste)
    {
        if (!laatste || pagina > 1)
            PrintHoofd(4100, 7000, 3250 + o.verschuiving, QString(), Paginatekst(pagina, paginas), 0);
        // Draws the rule under the column titles and the rule under the last line. Below that come
        // the column dividers at 5000 and 9800 and the frame from the table top.
        modAlgemeen::PrintLijn(1000, Tabelboven + 250, 11000, Tabelboven + 250, 5, 0);
        modAlgemeen::PrintLijn(1000, Printregel, 11000, Printregel, 5, 0);
        // The label and the total stand 50 below the last rule.
        Printregel += 50;
        modAlgemeen::PrintLijn(5000, Tabelboven, 5000, Printregel + 250, 5, 0);
        modAlgemeen::PrintLijn(9800, Tabelboven, 9800, Printregel + 250, 5, 0);
        modAlgemeen::PrintLijn(1000, Tabelboven, 11000, Printregel + 250, 5, 1);
        modAlgemeen::PrintTekst(1050, Printregel, label, 0);
        modAlgemeen::PrintTekst(9850, Printregel, Gewicht(totaal, o.masker), 0);
    }

    // The footer sits at a fixed distance below the table's top, so it lands at the same place
    // whatever the number of lines. The batch variant has a fixed cost and no telephone row; the
    // editor variant first draws two remark rows at Tabelboven + 6000.
    void Voet(const QString& kop)
    {
        struct Vak { int y; const char* titel; QString waarde; };
        QList<Vak> vakken;
        if (o.batchvoet) {
            vakken = {
                {0, "Uitvoerder", Veld(kop, 111, 160)},
                {250, "Handtekening", QString()},
                {750, "Transportkosten", QStringLiteral("€ 50,00 per uur")},
                {1000, "Vertrek ZQW", QString()},
                {1250, "Aankomst werkplaats", QString()},
                {1500, "Vertrek werkplaats", QString()},
                {1750, "Aankomst ZQW", QString()},
                {2000, "Bijzonderheden", QString()},
            };
        } else {
            Printregel = Tabelboven + 6000;
            PrintHoofd(1000, 10000, Printregel, QStringLiteral("Opmerking"), Veld(kop, 397, 456));
            PrintHoofd(1000, 10000, Printregel + 250, QStringLiteral("Opmerking"), Veld(kop, 457, 516));
            vakken = {
                {0, "Uitvoerder", Veld(kop, 111, 160)},
                {250, "Tel uitvoerder", Veld(kop, 161, 180)},
                {500, "Handtekening", QString()},
                {1000, "Transportkosten", QStringLiteral("€ ") + Veld(kop, 517, 522) + QStringLiteral(" per uur")},
                {1250, "Vertrek ZQW", QString()},
                {1500, "Aankomst werkplaats", QString()},
                {1750, "Vertrek werkplaats", QString()},
                {2000, "Aankomst ZQW", QString()},
                {2250, "Bijzonderheden", QString()},
            };
        }
        // Both variants place their rows from here, each row at its own y offset.
        Printregel = Tabelboven + 6750;
        for (const Vak& v : vakken) PrintHoofd(1000, 7000, Printregel + v.y, QString::fromUtf8(v.titel), v.waarde);
    }

    // A copy of the options, so the caller's Doosopmaak may be a temporary.
    Doosopmaak o;
    int Printregel = 0;
    int Tabelboven = 0;
};

// ---- the plain-text layout -----------------------------------------------------------------

// A page of the plain layout begins at its top left corner.
void NaarBoven(int)
{
    Printer().huidigeX = 0;
    Printer().huidigeY = 0;
}

// Writes lines at the print surface's own position; the page loop only follows that position and
// starts a new page at its foot.
class Tekstdruk {
public:
    Tekstdruk() { bladen.kop = NaarBoven; }

    // The page height is read on every line, and the loop is brought up to the surface's current Y
    // before asking for room for one text line, measured on "X".
    void Regel(const QString& tekst)
    {
        auto& p = Printer();
        // The layout makes no page of its own; a waybill that reaches the foot of the page
        // goes on at the top of the next. The lines follow the surface's own position.
        bladen.onder = p.Hoogte();
        bladen.GaVerder(p.huidigeY);
        bladen.Plaats(p.TekstHoogte(QStringLiteral("X")));
        p.huidigeX = 0;
        p.Tekst(tekst);
    }

    // One waybill: the header block, its schedule lines, the per-kind summary and the total.
    void Vrachtbrief(const QString& kop, int vanafPagina, const QList<Kaartregel>& kaarten,
                     const Soortoverzicht& overzicht)
    {
        // The header is written even when there are no schedules; then nothing else follows.
        PrintKop(kop, vanafPagina);
        if (kaarten.isEmpty()) return;
        double totaal = 0;
        std::optional<QString> vorigDeel;
        for (const Kaartregel& k : kaarten) {
            // The part column is left empty while the part stays the same, as in the boxed layout.
            const QString deel = !vorigDeel || *vorigDeel != k.onderdeel
                ? k.onderdeel + QLatin1Char(' ') + k.onderdeelomschrijving : QString();
            Regel(Kaartregeltekst(deel, k.numid + QLatin1Char(' ') + k.omschrijving, k.gewicht));
            vorigDeel = k.onderdeel;
            totaal += k.gewicht;
        }
        // The per-kind summary lines come before the total; an empty overview adds nothing.
        for (const QString& r : overzicht.Regels()) Regel(r);
        Regel(Totaalregeltekst(totaal));
    }

private:
    kk::Paginaloop bladen;
};

// Declared here so the public print functions below can call it; the unnamed namespace further
// down holds its body, and all unnamed blocks in one file are the same namespace.
void Printen(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus, bool doos);

// Sets a 9-point Courier New and moves to the top left. It is called right after a job is opened.
void ZetLetter()
{
    Printer().letter.naam = QStringLiteral("Courier New");
    Printer().letter.grootte = 9;
    Printer().huidigeX = 0;
    Printer().huidigeY = 0;
}

} // namespace

// Uses its own Tekstdruk, whose page loop is separate from the caller's. Both follow
// Printer().huidigeY, so they agree on where the page stands.
void PrintKop(const QString& sP, int vanafPagina)
{
    using namespace modKnikkaarten;
    Tekstdruk t;
    for (const QString& r : Kopblok(sP, vanafPagina, Firmanaam, Firmaadres, Firmaplaats)) t.Regel(r);
}

void PrintVrachtbrief(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus)
{
    // The global OpmaakZQW chooses between the boxed and the plain layout.
    if (modKnikkaarten::OpmaakZQW) PrintenMaarZQW(verbinding, nummer, huidigID, vrachtStatus);
    else PrintenMaar(verbinding, nummer, huidigID, vrachtStatus);
}

void PrintenMaarZQW(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus)
{
    Printen(verbinding, nummer, huidigID, vrachtStatus, true);
}

void PrintenMaar(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus)
{
    Printen(verbinding, nummer, huidigID, vrachtStatus, false);
}

namespace {

// The title shown on every dialog of a single print.
const QString Printtitel = QStringLiteral("Printen vrachtbrieven");

// The phase of a subsequent delivery's schedules is stored as its print begins. After a break
// nothing is printed, whatever the database holds, and printing again sets the phase anew and
// prints: that is what the user is told, not the words of a save whose typing stays on the
// screen. A refusal is said in the server's words, as for every save.
void MeldNaleverdruk(const kk::Opslaguitkomst& uitkomst)
{
    // Only these three flags count as a break. Any other failure, and a success, goes to
    // MeldOpslag.
    const bool breuk = uitkomst.fout && (uitkomst.fout->nietOpgeslagen || uitkomst.fout->verbindingVerloren ||
                                         uitkomst.fout->geenVerbinding);
    if (!uitkomst.Bewaard() && breuk) {
        kk::MsgBox(QStringLiteral("De verbinding met de database is verbroken; de vrachtbrief is niet afgedrukt. Druk hem "
                                  "opnieuw af."),
                   kk::Knoppen::OK, kk::Pictogram::Fout, Printtitel);
        return;
    }
    modKnikkaarten::MeldOpslag(uitkomst, Printtitel);
}

void Printen(kk::DbVerbinding& verbinding, const QString& nummer, qlonglong huidigID, int vrachtStatus, bool doos)
{
    // The input box is prefilled with 5. A count below 1 prints nothing.
    const int kopieen = Kopieen(kk::InputBox(QStringLiteral("Aantal prints"), Printtitel, QStringLiteral("5")));
    if (kopieen < 1) return;
    // Everything is read before the job begins: a statement that fails leaves no half waybill
    // on paper.
    QString kop;
    QList<Kaartregel> kaarten;
    Soortoverzicht overzicht;
    qlonglong project = 0;
    try {
        auto vrachtbrief = LeesVrachtbrief(verbinding, nummer);
        // An unknown waybill number ends the print without a message.
        if (!vrachtbrief) return;
        kop = Kopregel(LeesProjectkop(verbinding, vrachtbrief->kopid), *vrachtbrief);
        project = vrachtbrief->kopid;
        // Status 9 does not read schedules by waybill number; its schedules come from
        // LeesNaleverkaarten below.
        if (vrachtStatus != 9) kaarten = LeesKaarten(verbinding, vrachtbrief->numid);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return;
    }
    if (vrachtStatus == 9) {
        const kk::Opslag<QList<Kaartregel>> gezet = LeesNaleverkaarten(verbinding, huidigID);
        MeldNaleverdruk(gezet);
        // Paper showing schedules that the database does not hold in phase 1, or may not, would
        // disagree with every screen: it prints once the phase is stored; pressed again, the
        // phase is set anew.
        if (!gezet.Bewaard()) return;
        kaarten = gezet.waarde;
    }
    // Only the plain layout prints the summary, so the boxed layout does not read it.
    if (!doos) {
        try {
            overzicht = LeesSoortoverzicht(verbinding, project, kaarten);
        } catch (const kk::DbFout&) {
            // The summary is an extra: without it the waybill still prints.
            overzicht.Wis();
        }
    }
    // The copy count is passed to the job, so the waybill is drawn once.
    modAlgemeen::PrintOpdracht(true, modAlgemeen::rolVrachtbrieven, qint16(kopieen));
    ZetLetter();
    if (doos) {
        Doosdruk(Doosopmaak{}).Vrachtbrief(kop, kaarten, false);
    } else {
        // The single print passes Koplengte + 1; the batch, whose header Kopregel builds with
        // false as third argument, passes KoplengteZonderKosten + 1.
        Tekstdruk().Vrachtbrief(kop + Paginanummer(1), Koplengte + 1, kaarten, overzicht);
    }
    modAlgemeen::PrintOpdracht(false, 0, 0);
}

} // namespace

// ---- the batch -------------------------------------------------------------------------------

bool IsVrachtbriefnummer(const QString& tekst)
{
    // Exactly ten digits, anchored at both ends. The expression is compiled once.
    static const QRegularExpression vorm(QStringLiteral("^[0-9]{10}$"));
    return vorm.match(tekst).hasMatch();
}

// Bound parameters in order: lower bound, upper bound, then the customer when metKlant. Both
// bounds are inclusive.
QString Batchselectie(bool metKlant)
{
    QString s = QStringLiteral("select ID,NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,OPM1,OPM2,OPM3,OPM4,BEWERKING "
                               "from VRACHTBRIEF where NUMID>=? and NUMID<=?");
    if (metKlant) s += QStringLiteral(" and KOPID in (select ID from PROJECT where KLANT=?)");
    return s + QStringLiteral(" order by NUMID");
}

// Finds the first subfolder named "excel" in any letter case and returns its path, or an empty
// string when there is none.
QString Excelmap(const QString& programmamap)
{
    QDir map(programmamap);
    for (const QString& naam : map.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (naam.toUpper() == QLatin1String("EXCEL")) return map.filePath(naam);
    return QString();
}

namespace {

// A waybill number names a file: letters and digits only.
bool IsBestandsnummer(const QString& nummer)
{
    // One to ten letters or digits. This keeps dots and path separators out of the
    // "Vr<number>.xlsx" name built below.
    static const QRegularExpression vorm(QStringLiteral("^[0-9A-Za-z]{1,10}$"));
    return vorm.match(nummer).hasMatch();
}

// Two sections separated by a blank line. The text is empty when every waybill was done and shown.
QString Melding(const Batchuitslag& u, bool naarExcel)
{
    QStringList delen;
    if (!u.nietGedaan.isEmpty())
        delen << (naarExcel ? QStringLiteral("Niet weggeschreven:") : QStringLiteral("Niet geprint:")) + QLatin1Char('\n')
                + u.nietGedaan.join(QLatin1Char('\n'));
    if (!u.nietGetoond.isEmpty())
        delen << QStringLiteral("Weggeschreven, maar niet geopend:") + QLatin1Char('\n')
                + u.nietGetoond.join(QLatin1Char('\n'));
    return delen.join(QStringLiteral("\n\n"));
}

} // namespace

namespace {

QString Getallenlijst(const QList<qlonglong>& getallen)
{
    QStringList s;
    for (qlonglong g : getallen) s << QString::number(g);
    return s.join(QLatin1Char(','));
}

// The post tables of these projects that are there; the server may keep table names in lower
// case.
QSet<QString> BestaandeTabellen(kk::DbVerbinding& verbinding, const QStringList& tabellen)
{
    // An empty list returns no names without a select. The names are bound one parameter each.
    QSet<QString> er;
    if (tabellen.isEmpty()) return er;
    kk::Parameters p;
    QStringList vraag;
    for (const QString& t : tabellen) {
        p << t;
        vraag << QStringLiteral("?");
    }
    const auto a = verbinding.Vraag(QStringLiteral("select TABLE_NAME from information_schema.TABLES where "
                                                   "TABLE_SCHEMA=database() and upper(TABLE_NAME) in (")
                                        + vraag.join(QLatin1Char(',')) + QLatin1Char(')'),
                                    p);
    const int naam = a.Kolom(QStringLiteral("TABLE_NAME"));
    // Names are returned in upper case, so callers must compare them in upper case, as LeesBatch
    // does.
    for (const auto& r : a.rijen) er.insert(Tekst(r.value(naam)).toUpper());
    return er;
}

} // namespace

// Reads a whole range with one select per stage. A stage that fails leaves its message on the
// waybills concerned and returns what was read so far. A failure of the first select reaches the
// caller.
QList<Batchbrief> LeesBatch(kk::DbVerbinding& verbinding, const Batchbereik& bereik, bool soortgewichten,
                            bool overzicht)
{
    QList<Batchbrief> brieven;
    kk::Parameters params{bereik.van, bereik.tm};
    // A customer of 0 means every customer, and then no third parameter is bound.
    if (bereik.klant != 0) params << bereik.klant;
    const auto selectie = verbinding.Vraag(Batchselectie(bereik.klant != 0), params);
    const Drukkolommen vrachtbriefkolommen(selectie);
    for (const auto& r : selectie.rijen) {
        Batchbrief b;
        b.rij = UitRij(r, vrachtbriefkolommen);
        brieven.append(b);
    }
    // Stops before any "in (...)" list could be empty.
    if (brieven.isEmpty()) return brieven;

    QHash<qlonglong, qsizetype> perID;
    QList<qlonglong> ids, projecten;
    for (qsizetype i = 0; i < brieven.size(); ++i) {
        perID.insert(brieven[i].rij.id, i);
        ids << brieven[i].rij.id;
        if (!projecten.contains(brieven[i].rij.kopid)) projecten << brieven[i].rij.kopid;
    }
    // Only a waybill still without an error is marked, so the first error found stays.
    auto markeer = [&](const QString& fout, const std::function<bool(const Batchbrief&)>& geldt) {
        for (Batchbrief& b : brieven)
            if (b.fout.isEmpty() && geldt(b)) b.fout = fout;
    };
    const QString idlijst = Getallenlijst(ids);

    QHash<qlonglong, Projectkop> kop;
    QHash<qlonglong, bool> bruto;
    try {
        const auto a = verbinding.Vraag(QStringLiteral("select ID,NUMID,OMSCHRY,AANNEME,UITVOER,TELUITV,NETTOJN from "
                                                       "PROJECT where ID in (")
                                        + Getallenlijst(projecten) + QLatin1Char(')'));
        const int id = a.Kolom(QStringLiteral("ID")), numid = a.Kolom(QStringLiteral("NUMID")),
                  omschry = a.Kolom(QStringLiteral("OMSCHRY")), aanneme = a.Kolom(QStringLiteral("AANNEME")),
                  uitvoer = a.Kolom(QStringLiteral("UITVOER")), teluitv = a.Kolom(QStringLiteral("TELUITV")),
                  nettojn = a.Kolom(QStringLiteral("NETTOJN"));
        for (const auto& r : a.rijen) {
            const qlonglong project = r.value(id).toLongLong();
            kop.insert(project, {Tekst(r.value(numid)), Tekst(r.value(omschry)), Tekst(r.value(aanneme)),
                                 Tekst(r.value(uitvoer)), Tekst(r.value(teluitv))});
            bruto.insert(project, modKnikkaarten::Brutogewichten(Tekst(r.value(nettojn))));
        }
    } catch (const kk::DbFout& f) {
        // Without the projects no waybill can be headed, so every waybill is marked.
        markeer(f.melding, [](const Batchbrief&) { return true; });
        return brieven;
    }
    // A waybill whose project row is missing keeps a default Projectkop.
    for (Batchbrief& b : brieven)
        if (kop.contains(b.rij.kopid)) b.project = kop.value(b.rij.kopid);

    // A subsequent delivery lists the schedules registered for it (their ID as text with a
    // leading blank), every other waybill those that carry its number.
    try {
        // The first half takes schedules by VRNR for waybills not in status 9; coalesce counts a
        // NULL status as not 9. The second half takes the registered schedules of status-9
        // waybills. Ordering by VID, then part and schedule number, gives each waybill the order
        // of the single print.
        const auto a = verbinding.Vraag(
            QStringLiteral("select v.ID as VID,t1.ID,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t2.NUMID as ONDNUMID,"
                           "t2.OMSCHRIJVING as ONDOMSCHRIJVING "
                           "from VRACHTBRIEF as v join KNIKKAART as t1 on t1.VRNR=v.NUMID "
                           "join ONDERDEEL as t2 on t2.ID=t1.ONDID where coalesce(v.BEWERKING,0)<>9 and v.ID in (")
            + idlijst
            + QStringLiteral(") union all "
                             "select v.ID,t1.ID,t1.NUMID,t1.OMSCHRIJVING,t1.GEWICHT,t2.NUMID,t2.OMSCHRIJVING "
                             "from VRACHTBRIEF as v join ")
            + Geregistreerdekaarten()
            + QStringLiteral(" as r on r.ID=v.ID join KNIKKAART as t1 on t1.ID=r.KKID "
                             "join ONDERDEEL as t2 on t2.ID=t1.ONDID where v.BEWERKING=9 and v.ID in (")
            + idlijst + QStringLiteral(") order by VID,ONDNUMID,NUMID"));
        const int vid = a.Kolom(QStringLiteral("VID"));
        // Kaarten keeps answer order, so kaarten[r] is the schedule of row r and can be matched
        // through the VID column.
        const QList<Kaartregel> kaarten = Kaarten(a);
        for (qsizetype r = 0; r < a.rijen.size(); ++r) {
            const qsizetype i = perID.value(a.rijen[r].value(vid).toLongLong(), -1);
            if (i >= 0) brieven[i].kaarten.append(kaarten[r]);
        }
    } catch (const kk::DbFout& f) {
        markeer(f.melding, [](const Batchbrief&) { return true; });
        return brieven;
    }
    // Neither the kind weights nor the summary is wanted, so the post tables are not read.
    if (!soortgewichten && !overzicht) return brieven;

    // The posts of every schedule of the run, from the tables of their projects in one select.
    std::map<QString, QList<qlonglong>> perTabel;
    QHash<qlonglong, QString> tabelVan;
    for (Batchbrief& b : brieven) {
        if (b.kaarten.isEmpty()) continue;
        // An invalid table is an error only when kind weights are needed. For the summary alone
        // the waybill prints without one, because it never enters tabelVan.
        const kk::Posttabel tabel = kk::Posttabel::VanProject(double(b.rij.kopid));
        if (!tabel.Geldig()) {
            if (soortgewichten) b.fout = QStringLiteral("Geen geldige posttabel: ") + tabel.Tekst();
            continue;
        }
        // Names are upper-cased to match what BestaandeTabellen returns.
        tabelVan.insert(b.rij.kopid, tabel.Naam().toUpper());
        for (const Kaartregel& k : b.kaarten) perTabel[tabel.Naam().toUpper()] << k.id;
    }
    if (perTabel.empty()) return brieven;
    // Without the kind weights a workbook cannot be written; the summary is an extra that the
    // plain layout prints without.
    auto fout = [&](Batchbrief& b, const QString& reden) {
        if (soortgewichten && b.fout.isEmpty()) b.fout = reden;
    };
    QHash<qlonglong, QList<QList<QVariant>>> posten;  // by schedule, in kind and item order
    // The columns of the posts' select, found by name once it has answered; a batch reads every
    // post of its waybills.
    int soortKolom = -1, diameterKolom = -1, aantalKolom = -1, brutoKolom = -1, nettoKolom = -1;
    try {
        QStringList tabellen;
        for (const auto& [t, kaarten] : perTabel) tabellen << t;
        const QSet<QString> er = BestaandeTabellen(verbinding, tabellen);
        QStringList delen;
        for (const auto& [t, kaarten] : perTabel)
            if (er.contains(t))
                delen << QStringLiteral("select KKID,SOORT,DIAMETER,AANTAL,BGEWICHT,NGEWICHT from ") + t
                        + QStringLiteral(" where KKID in (") + Getallenlijst(kaarten) + QLatin1Char(')');
        // A waybill whose project table is absent is marked. Its schedules were left out of the
        // union.
        for (Batchbrief& b : brieven)
            if (!b.kaarten.isEmpty() && tabelVan.contains(b.rij.kopid) && !er.contains(tabelVan.value(b.rij.kopid)))
                fout(b, QStringLiteral("Tabel ") + tabelVan.value(b.rij.kopid) + QStringLiteral(" bestaat niet"));
        if (!delen.isEmpty()) {
            // The order by applies to the whole union, so each schedule's rows are appended in
            // SOORT, DIAMETER order.
            const auto a = verbinding.Vraag(delen.join(QStringLiteral(" union all ")) + QStringLiteral(" order by SOORT,DIAMETER"));
            const int kkid = a.Kolom(QStringLiteral("KKID"));
            soortKolom = a.Kolom(QStringLiteral("SOORT"));
            diameterKolom = a.Kolom(QStringLiteral("DIAMETER"));
            aantalKolom = a.Kolom(QStringLiteral("AANTAL"));
            brutoKolom = a.Kolom(QStringLiteral("BGEWICHT"));
            nettoKolom = a.Kolom(QStringLiteral("NGEWICHT"));
            for (const auto& r : a.rijen) posten[r.value(kkid).toLongLong()].append(r);
        }
    } catch (const kk::DbFout& f) {
        for (Batchbrief& b : brieven)
            if (!b.kaarten.isEmpty()) fout(b, f.melding);
        return brieven;
    }
    // Skips waybills with an error and those without a valid table. The gross-or-net choice comes
    // from the project's NETTOJN and is net when the project row is missing.
    for (Batchbrief& b : brieven) {
        if (!b.fout.isEmpty() || !tabelVan.contains(b.rij.kopid)) continue;
        const bool gros = bruto.value(b.rij.kopid, false);
        if (soortgewichten) b.gewichten.resize(b.kaarten.size());
        for (qsizetype i = 0; i < b.kaarten.size(); ++i) {
            for (const auto& r : posten.value(b.kaarten[i].id)) {
                // Kind weights use gross or net as the project says; the summary always posts the
                // gross weight.
                if (soortgewichten)
                    b.gewichten[i].kind[Gewichtsoort(Tekst(r.value(soortKolom)))] +=
                        r.value(gros ? brutoKolom : nettoKolom).toDouble();
                if (overzicht)
                    b.overzicht.Post(Tekst(r.value(soortKolom)), Tekst(r.value(diameterKolom)), Tekst(r.value(aantalKolom)),
                                     r.value(brutoKolom).toDouble());
            }
        }
    }
    return brieven;
}

// A malformed bound, or a customer outside 0..9999, returns an empty Batchuitslag with no message.
Batchuitslag PrintVrachtbrieven(kk::DbVerbinding& verbinding, const Batchbereik& bereik, const Batchopties& opties)
{
    Batchuitslag u;
    if (!IsVrachtbriefnummer(bereik.van) || !IsVrachtbriefnummer(bereik.tm) || bereik.klant < 0 || bereik.klant > 9999)
        return u;
    // A workbook needs both a folder and a way to make one; otherwise the batch prints.
    const bool naarExcel = !opties.excelmap.isEmpty() && opties.nieuwWerkblad;
    const bool doos = modKnikkaarten::OpmaakZQW;
    QList<Batchbrief> brieven;
    try {
        // Kind weights are read only for workbooks in the boxed layout, and the summary only for
        // plain printing.
        brieven = LeesBatch(verbinding, bereik, naarExcel && doos, !naarExcel && !doos);
    } catch (const kk::DbFout& f) {
        // Only a failure of the range select itself ends here; LeesBatch reports later failures on
        // the waybills.
        u.selectieGelukt = false;
        u.melding = f.melding;
        return u;
    }
    if (brieven.isEmpty()) return u;
    if (!naarExcel) {
        // One job with one copy holds the whole printed batch.
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolVrachtbrieven, 1);
        ZetLetter();
    }
    // The weights as the boxed waybill shows them; a workbook holds them to the same decimals.
    const QString gewichtmasker = QStringLiteral("###,##0.000");
    // The decimals follow the mask: "###,##0.000" has 11 characters with the point at index 7, so
    // 11 - 7 - 1 = 3.
    const int gewichtdecimalen = int(gewichtmasker.size() - gewichtmasker.lastIndexOf(QLatin1Char('.')) - 1);
    // A new page only in front of a waybill that prints: no page stays blank.
    kk::Paginaloop bladen;
    bladen.kop = NaarBoven;
    for (const Batchbrief& b : brieven) {
        const Vrachtbriefrij& v = b.rij;
        const QList<Kaartregel>& kaarten = b.kaarten;
        if (!b.fout.isEmpty()) {
            u.nietGedaan << v.numid + QStringLiteral(": ") + b.fout;
            continue;
        }
        const QString projectkop = Kopregel(b.project, v, false);
        const Soortoverzicht& overzicht = b.overzicht;
        const QList<Soortgewichten>& gewichten = b.gewichten;
        if (!naarExcel) {
            bladen.Volgende();
            if (doos) {
                Doosopmaak o;
                // The batch's boxed layout: header 2000 lower, no remark rows, 24 lines a page,
                // three decimals and the batch footer.
                o.verschuiving = 2000;
                o.opmerkingen = false;
                o.regelsPerPagina = 24;
                o.masker = gewichtmasker;
                o.batchvoet = true;
                Doosdruk(o).Vrachtbrief(projectkop, kaarten, true);
            } else {
                Tekstdruk().Vrachtbrief(projectkop + Paginanummer(1), KoplengteZonderKosten + 1, kaarten, overzicht);
            }
            u.gedaan << v.numid;
            continue;
        }
        // The workbook.
        if (!IsBestandsnummer(v.numid.trimmed())) {
            u.nietGedaan << v.numid + QStringLiteral(": geen geldige bestandsnaam");
            continue;
        }
        if (kaarten.isEmpty()) {
            u.nietGedaan << v.numid + QStringLiteral(": geen knikkaarten");
            continue;
        }
        // A fresh workbook for each waybill, opened from the folder's Vrachtbrief.xlsx. When no
        // error text is given, the template path is reported.
        auto blad = opties.nieuwWerkblad();
        QString fout;
        const QString sjabloon = QDir(opties.excelmap).filePath(QStringLiteral("Vrachtbrief.xlsx"));
        if (!blad || !blad->Open(sjabloon, &fout)) {
            u.nietGedaan << v.numid + QStringLiteral(": ") + (fout.isEmpty() ? sjabloon : fout);
            continue;
        }
        for (const Cel& c : Werkbladcellen(projectkop, modKnikkaarten::Firmanaam, kaarten, gewichten)) {
            // Double cells are written as numbers with the mask's decimals; any other cell is
            // written as text.
            if (c.waarde.typeId() == QMetaType::Double)
                blad->ZetGetal(c.rij, c.kolom, c.waarde.toDouble(), gewichtdecimalen);
            else blad->ZetTekst(c.rij, c.kolom, c.waarde.toString());
        }
        const QString uit = QDir(opties.excelmap).filePath(QStringLiteral("Vr") + v.numid.trimmed() + QStringLiteral(".xlsx"));
        if (!blad->BewaarAls(uit, &fout)) {
            u.nietGedaan << v.numid + QStringLiteral(": ") + (fout.isEmpty() ? uit : fout);
            continue;
        }
        u.gedaan << v.numid;
        // A workbook that could not be shown still counts as done, and its path is also listed
        // under nietGetoond.
        if (opties.toon && !opties.toon(uit)) u.nietGetoond << uit;
    }
    // Closes the single job opened for printing; a workbook run opened none.
    if (!naarExcel) modAlgemeen::PrintOpdracht(false, 0, 0);
    u.melding = Melding(u, naarExcel);
    return u;
}

} // namespace kk::vrachtbrieven
