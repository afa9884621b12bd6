/*
 * Reads posts, project heads and the older list's parts and schedules from the database, and
 * prints a totals list through a page loop. Bladen sets the loop's callbacks, then Druk or DrukOud
 * walks the rows. Each row adds its schedule's posts to the shared Gewichten and prints them. A
 * change of part or the end of the rows closes the table with subtotal and total, and a full page
 * closes with the subtotal only. The posts of all schedules are read once per run into the posten
 * hash before any row prints. A database error ends the job begun so far and is reported, not
 * thrown on.
 */
#include "printing/Staatdruk.h"
#include "printing/Afdrukvelden.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"

#include <algorithm>

namespace kk::staten {

using modAlgemeen::PrintLijn;
using modAlgemeen::PrintTekst;
using modAlgemeen::PrintTekstBinnen;

namespace {


constexpr int Pen = 2;
// Top of the first table row, just under the column heads drawn from 2000 down to here; row n
// starts at Tabelboven + n × Rijhoogte.
constexpr int Tabelboven = 2250;
constexpr int Rijhoogte = 200;
constexpr int Speling = 20;
constexpr int Firmaboven = 770;  // the company line at size 10 within the head's top band  // room left between a text and the rule after it

// Example: the fourth row, teller 3, starts at 2250 + 3 × 200 = 2850. Printtotaal passes the row
// count as teller to place its rule under the last row.
int Rijtop(int teller) { return Tabelboven + Rijhoogte * teller; }

} // namespace

namespace {

// Builds one select over the post table and groups its rows by KKID, each schedule's list in the
// order the recordset returns them. voorwaarde is pasted into the where clause, and params binds
// its placeholders.
QHash<qlonglong, QList<Staatpost>> Staatposten(const Posttabel& posttabel, bool bruto, bool alleenNetten,
                                               const QString& voorwaarde, const kk::Parameters& params)
{
    // An invalid post table gives an empty hash without touching the database.
    if (!posttabel.Geldig()) return {};
    // bruto picks the column BGEWICHT, otherwise NGEWICHT; the same name is used again below to
    // find its index.
    const QString gewichtkolom = (bruto ? QStringLiteral("B") : QStringLiteral("N")) + QStringLiteral("GEWICHT");
    QString opdracht = QStringLiteral("select KKID,SOORT,HULPWAP,") + gewichtkolom + QStringLiteral(",DIAMETER from ")
        + posttabel.Naam() + QStringLiteral(" where ") + voorwaarde;
    // The mesh filter is appended to whatever condition the caller gave, so that condition must be
    // a complete expression, such as 1=1.
    if (alleenNetten) opdracht += QStringLiteral(" and SOORT='N'");
    kk::Recordset r;
    r.Open(modKnikkaarten::Verbinding, opdracht, params);
    // A list reads every post of the project: each column is found once, not per post.
    const int kkid = r.Kolomindex(QStringLiteral("KKID")), soort = r.Kolomindex(QStringLiteral("SOORT")),
              hulpwap = r.Kolomindex(QStringLiteral("HULPWAP")), gewicht = r.Kolomindex(gewichtkolom),
              diameter = r.Kolomindex(QStringLiteral("DIAMETER"));
    QHash<qlonglong, QList<Staatpost>> posten;
    for (; !r.Eof(); r.MoveNext()) {
        Staatpost p;
        p.soort = r.Tekst(soort);
        p.hulpwap = r.Tekst(hulpwap);
        p.gewicht = r.Getal(gewicht);
        p.diameter = r.Tekst(diameter);
        // The KKID, read as a number, keys the hash; every post of one schedule gathers under one
        // key.
        posten[qlonglong(r.Getal(kkid))] << p;
    }
    return posten;
}

} // namespace

QList<Staatpost> LeesStaatposten(const Posttabel& posttabel, qlonglong kaartID, bool bruto, bool alleenNetten)
{
    // value gives an empty list when the schedule has no posts or the table is invalid.
    return Staatposten(posttabel, bruto, alleenNetten, QStringLiteral("KKID = ?"), {kaartID}).value(kaartID);
}

QHash<qlonglong, QList<Staatpost>> LeesStaatpostenPerKaart(const Posttabel& posttabel, bool bruto, bool alleenNetten)
{
    // 1=1 keeps the where clause valid while selecting every row, so the mesh filter can still be
    // appended after it.
    return Staatposten(posttabel, bruto, alleenNetten, QStringLiteral("1=1"), {});
}

Staatproject LeesStaatproject(double projectID)
{
    const auto a = modKnikkaarten::Verbinding.Vraag(
        QStringLiteral("select NUMID,OMSCHRY,AANNEME,NETTOJN from PROJECT where ID=?"), {qlonglong(projectID)});
    Staatproject p;
    // A missing project leaves every field empty; when rows come back, only the first is read.
    if (a.rijen.isEmpty()) return p;
    const auto& rij = a.rijen.first();
    p.numid = rij.value(a.Kolom(QStringLiteral("NUMID"))).toString();
    p.omschrijving = rij.value(a.Kolom(QStringLiteral("OMSCHRY"))).toString();
    p.aannemer = rij.value(a.Kolom(QStringLiteral("AANNEME"))).toString();
    p.netto = rij.value(a.Kolom(QStringLiteral("NETTOJN"))).toString();
    return p;
}

QList<Staatonderdeel> LeesOudeStaat(double projectID, const QString& van, const QString& tm, const QString& masker)
{
    auto& verbinding = modKnikkaarten::Verbinding;
    // Parts are read with both bounds inclusive and in NUMID order; each part then costs one more
    // query for its schedules.
    const auto delen = verbinding.Vraag(
        QStringLiteral("select ID,NUMID,OMSCHRIJVING from ONDERDEEL where NUMID>=? and NUMID<=? and KOPID=? order by NUMID"),
        {van, tm, qlonglong(projectID)});
    const int deelID = delen.Kolom(QStringLiteral("ID")), deelNumid = delen.Kolom(QStringLiteral("NUMID")),
              deelOmschrijving = delen.Kolom(QStringLiteral("OMSCHRIJVING"));
    QList<Staatonderdeel> onderdelen;
    for (const auto& d : delen.rijen) {
        Staatonderdeel deel;
        deel.numid = d.value(deelNumid).toString();
        deel.omschrijving = d.value(deelOmschrijving).toString();
        const auto kaarten = verbinding.Vraag(
            QStringLiteral("select ID,NUMID,OMSCHRIJVING,TEKENING from KNIKKAART where ONDID=? order by NUMID"),
            {d.value(deelID).toLongLong()});
        const int id = kaarten.Kolom(QStringLiteral("ID")), numid = kaarten.Kolom(QStringLiteral("NUMID")),
                  omschrijving = kaarten.Kolom(QStringLiteral("OMSCHRIJVING")),
                  tekening = kaarten.Kolom(QStringLiteral("TEKENING"));
        for (const auto& k : kaarten.rijen) {
            // Schedules the mask rejects are dropped here. A part left with none is still
            // returned, with an empty list, and DrukOud skips it.
            if (!Geselecteerd(masker, k.value(numid).toString())) continue;
            Staatregel r;
            r.kaartID = k.value(id).toLongLong();
            // Example: number 12 and description Wand give the printed name "12 Wand".
            r.kaartnaam = k.value(numid).toString() + QLatin1Char(' ') + k.value(omschrijving).toString();
            r.tekening = k.value(tekening).toString();
            deel.kaarten << r;
        }
        onderdelen << deel;
    }
    return onderdelen;
}

// bruto follows the project's net flag through Brutogewichten, and the columns follow the list
// kind, the language and the mesh types.
Staatdruk::Staatdruk(Staatsoort s, bool d, const QString& t, const QString& netto, const Posttabel& tabel,
                     const Staatproject& p)
    : soort(s), duits(d), bruto(modKnikkaarten::Brutogewichten(netto)), titel(t), posttabel(tabel), project(p),
      kolommen(KolommenVan(s, d, modKnikkaarten::Nettypes))
{
}

Staatdruk Staatdruk::Oud(const Posttabel& tabel, const Staatproject& p)
{
    // The older list passes Totaalstaat and the flag N, then replaces the columns with the older
    // layout and sets oud, which switches Kop to the older head.
    Staatdruk d(Totaalstaat, false, QString(), QStringLiteral("N"), tabel, p);
    d.oud = true;
    d.kolommen = OudeKolommen();
    return d;
}

void Staatdruk::Druk(const QList<Staatregel>& regels)
{
    // Date and time are taken once, so every page of the run shows the same stamp.
    const QDateTime nu = kk::Klok::Nu();
    datum = nu.toString(QStringLiteral("dd-MM-yy"));
    tijd = nu.toString(QStringLiteral("HH:mm"));
    // gewichten is a member, so its sums would carry over from an earlier run without this reset.
    gewichten.Wis();
    // Bladen keeps a reference to this pointer, so a head shows the part of whatever row the
    // pointer holds when that head is drawn; it stays null until the first row.
    const Staatregel* huidige = nullptr;
    kk::Paginaloop bladen;
    Bladen(bladen, huidige);
    bool gedrukt = false;
    QString vorige;
    try {
        // Posts are read only when there are rows, and only meshes for the mesh list.
        if (!regels.isEmpty()) posten = LeesStaatpostenPerKaart(posttabel, bruto, soort == Nettenstaat);
        for (const Staatregel& r : regels) {
            huidige = &r;
            // A new part closes the page with its total and begins on a page of its own.
            if (gedrukt && r.onderdeelnummer != vorige) {
                // The part's closing totals go under the rows printed so far on this page, at row
                // y.
                Printtotaal(true, int(bladen.y));
                bladen.Breek();
            }
            // huidige is set before Plaats, so a page change made while placing this row heads the
            // new page with this row's part.
            bladen.Plaats(1);
            Schemarij(r, bladen);
            gedrukt = true;
            vorige = r.onderdeelnummer;
        }
        // The last part is closed only if a row was printed; an empty list prints no table.
        if (gedrukt) Printtotaal(true, int(bladen.y));
    } catch (const kk::DbFout& f) {
        // Einde closes the job only if a page was begun; the error is shown after that and the run
        // stops.
        Einde(bladen);
        modKnikkaarten::MeldFout(f);
        return;
    }
    Einde(bladen);
}

void Staatdruk::DrukOud(const QList<Staatonderdeel>& onderdelen)
{
    const QDateTime nu = kk::Klok::Nu();
    datum = nu.toString(QStringLiteral("dd-MM-yy"));
    tijd = nu.toString(QStringLiteral("HH:mm"));
    gewichten.Wis();
    // One row object whose address Bladen keeps: each schedule is copied into it, so the head
    // reads the current schedule's part and drawing.
    Staatregel r;
    const Staatregel* huidige = &r;
    kk::Paginaloop bladen;
    Bladen(bladen, huidige);
    try {
        // Every post of the table is read, meshes included; the older list has no mesh-only kind.
        posten = LeesStaatpostenPerKaart(posttabel, bruto, false);
        for (const Staatonderdeel& deel : onderdelen) {
            // A part whose schedules are all left out prints nothing, not even its subtotal.
            if (deel.kaarten.isEmpty()) continue;
            // Each part that has schedules starts on a fresh page before its first row.
            bladen.Breek();
            for (const Staatregel& kaart : deel.kaarten) {
                r = kaart;
                r.onderdeelnummer = deel.numid;
                r.onderdeelomschrijving = deel.omschrijving;
                bladen.Plaats(1);
                Schemarij(r, bladen);
            }
            // Every printed part ends with subtotal and total under its last row.
            Printtotaal(true, int(bladen.y));
        }
    } catch (const kk::DbFout& f) {
        Einde(bladen);
        modKnikkaarten::MeldFout(f);
        return;
    }
    Einde(bladen);
}

void Staatdruk::Bladen(kk::Paginaloop& bladen, const Staatregel* const& regel)
{
    // y counts the rows on the page; a full page closes with the subtotal so far.
    bladen.opdracht = [this] {
        // The job opens on the printer of the list role, and a landscape column layout turns the
        // page.
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        if (kolommen.liggend) modAlgemeen::Printer().staand = false;
    };
    // regel is captured by reference, so the head reads the pointer's value at the moment the head
    // is drawn, not the value it had here.
    bladen.kop = [this, &regel](int blad) { Kop(*regel, blad); };
    // A page break closes the page with the subtotal only, placed under the rows counted in y.
    bladen.voet = [this, &bladen] { Printtotaal(false, int(bladen.y)); };
    bladen.onder = Regelgrens(soort) + 1;
}

void Staatdruk::Schemarij(const Staatregel& r, kk::Paginaloop& bladen)
{
    // A schedule with no posts adds nothing, since value gives an empty list.
    gewichten.Tel(soort, posten.value(r.kaartID), modKnikkaarten::Nettypes);
    const int y = Rijtop(int(bladen.y));
    // The name starts at x 150 on the row's top (2250 for the first row of a page); level 0 prints
    // this schedule's own weights.
    PrintTekst(150, y, r.kaartnaam, 0);
    Printgewichten(y, 0);
    // y moves on after drawing, so the next row and any closing totals land one row lower.
    bladen.y += 1;
}

void Staatdruk::Kop(const Staatregel& r, int blad)
{
    // The head's frame runs from 750 to 1900. A rule at 1000 and column rules at 5600 and 8600
    // split it into three blocks.
    PrintLijn(100, 750, 10600, 1900, Pen, 1);
    PrintLijn(100, 1000, 10600, 1000, Pen);
    PrintLijn(5600, 1000, 5600, 1900, Pen);
    PrintLijn(8600, 1000, 8600, 1900, Pen);
    // Both lines start with ": " and put the number through afdruk::Links with width 6 ahead of
    // the description.
    const QString projectregel = QStringLiteral(": ") + afdruk::Links(project.numid, 6) + project.omschrijving;
    const QString onderdeelregel = QStringLiteral(": ") + afdruk::Links(r.onderdeelnummer, 6) + r.onderdeelomschrijving;
    // The older head has no title line, so its project and part sit at 1150 and 1400. It shows the
    // drawing of the row the head is drawn for.
    if (oud) {
        PrintTekst(150, Firmaboven, modKnikkaarten::Firmaregel, 10);
        PrintTekst(150, 1150, QStringLiteral("Project"), 8);
        PrintTekst(150, 1400, QStringLiteral("Onderdeel"), 0);
        PrintTekst(1100, 1150, projectregel, 0);
        PrintTekst(1100, 1400, onderdeelregel, 0);
        PrintTekst(5650, 1150, QStringLiteral("Aannemer"), 7);
        PrintTekst(5650, 1400, QStringLiteral("Tekening"), 0);
        PrintTekst(6550, 1150, QStringLiteral(": ") + project.aannemer, 0);
        PrintTekst(6550, 1400, QStringLiteral(": ") + r.tekening, 0);
    } else {
        // The newer head adds the phone number to the company line and a title line at 1150, which
        // moves project and part down to 1400 and 1650.
        PrintTekst(150, Firmaboven, modKnikkaarten::Firmaregel + QStringLiteral(" - Tel.Nr: ") + modKnikkaarten::Firmatelefoon, 10);
        PrintTekst(150, 1150, titel, 0);
        PrintTekst(150, 1400, duits ? QStringLiteral("Auftrag") : QStringLiteral("Project"), 8);
        PrintTekst(150, 1650, duits ? QStringLiteral("Bauteil") : QStringLiteral("Onderdeel"), 0);
        PrintTekst(1100, 1400, projectregel, 0);
        PrintTekst(1100, 1650, onderdeelregel, 0);
        PrintTekst(5650, 1150, duits ? QStringLiteral("Auftrag") : QStringLiteral("Aannemer"), 7);
        PrintTekst(5650, 1400, duits ? QStringLiteral("Plan.nr") : QStringLiteral("Tekening"), 0);
        PrintTekst(6550, 1150, QStringLiteral(": ") + project.aannemer, 0);
    }
    PrintTekst(8650, 1150, QStringLiteral("Datum"), 0);
    PrintTekst(8650, 1400, duits ? QStringLiteral("Zeit") : QStringLiteral("Tijd"), 0);
    PrintTekst(8650, 1650, duits ? QStringLiteral("Blatt") : QStringLiteral("Blad"), 0);
    PrintTekst(9350, 1150, QStringLiteral(": ") + datum, 0);
    PrintTekst(9350, 1400, QStringLiteral(": ") + tijd, 0);
    PrintTekst(9350, 1650, QStringLiteral(": ") + QString::number(blad), 0);
    PrintTekst(150, 2050, duits ? QStringLiteral("Biegeliste") : QStringLiteral("Knikkaart"), 0);
    // Per column: its left rule over the heads band from 2000 to the table top, and its heading
    // aligned inside, up to the next column's rule less Speling. The last column therefore uses
    // Regel(aantal).
    for (int c = 0; c < kolommen.aantal; ++c) {
        PrintLijn(kolommen.Regel(c), 2000, kolommen.Regel(c), Tabelboven, Pen);
        PrintTekstBinnen(kolommen.Tekst(c), 2050, kolommen.Kop(c), kolommen.Regel(c + 1) - Speling);
    }
    PrintLijn(100, 2000, kolommen.rechts, Tabelboven, Pen, 1);
}

void Staatdruk::Printgewichten(int y, int niveau)
{
    // Rij turns the sums of the given level into one text per column; an empty text leaves its
    // cell blank.
    const QList<QString> waarden = gewichten.Rij(kolommen, niveau);
    for (int c = 0; c < waarden.size(); ++c)
        if (!waarden[c].isEmpty()) PrintTekstBinnen(kolommen.Tekst(c), y, waarden[c], kolommen.Regel(c + 1) - Speling);
}

void Staatdruk::Printtotaal(bool metTotaal, int regels)
{
    // Example: after 5 rows the rule lies at 3250, the subtotal at 3300 and the total at 3500, and
    // the column rules run down to 3700.
    const int yb = Rijtop(regels);
    PrintLijn(100, yb, kolommen.rechts, yb, Pen);
    PrintTekst(150, yb + 50, duits ? QStringLiteral("Zwischensumme") : QStringLiteral("Subtotaal"), 0);
    // Closing a part passes level 1 and a page break passes -1; level 2 prints the running total.
    Printgewichten(yb + 50, metTotaal ? 1 : -1);
    if (metTotaal) {
        PrintTekst(150, yb + 250, duits ? QStringLiteral("Gesamt") : QStringLiteral("Totaal"), 0);
        Printgewichten(yb + 250, 2);
    }
    // Column rules run from the table top down past the total lines, whether or not the total is
    // printed.
    for (int c = 0; c < kolommen.aantal; ++c) PrintLijn(kolommen.Regel(c), Tabelboven, kolommen.Regel(c), yb + 450, Pen);
    PrintLijn(100, Tabelboven, kolommen.rechts, yb + 450, Pen, 1);
}

void Staatdruk::Einde(const kk::Paginaloop& bladen)
{
    // Ends the job only when the page loop started one, so a run that printed nothing sends no
    // empty job.
    if (bladen.Begonnen()) modAlgemeen::PrintOpdracht(false, 0, 0);
}

} // namespace kk::staten
