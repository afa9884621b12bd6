/*
 * Prints bending schedules. Printen reads the schedules of a part within a number range, then
 * reads each schedule's posts from the project's post table and prints every post as a table row
 * with its texts, column rules and drawing. Page layout runs through a Paginaloop whose callbacks
 * start the job, draw the page head (Kop) and close the table frame at the page foot (SluitTabel).
 * Each row adds to the shared Totalen, which Printtotaal prints as a block and then clears: after
 * each schedule in page mode "N", and once at the end otherwise.
 */
#include "core/Database.h"
#include "printing/Knikkaartdruk.h"

#include "core/Afdrukken.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/Paginaloop.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartplaatjes.h"

#include <algorithm>

namespace kk::knikkaart {

using modAlgemeen::PrintLijn;
using modAlgemeen::PrintTekst;

// Each text is clipped at Speling short of the first rule, in list order, that lies right of its
// x; when no rule does, it is clipped short of 11000, the table's right edge.
void DrukRijteksten(const QList<Plaatstekst>& teksten, const QList<int>& regels)
{
    for (const Plaatstekst& t : teksten) {
        // A text wider than its column (a mesh type under the diameters) stays left of the rule.
        int rechts = 11000;
        for (int x : regels)
            if (x > t.x) {
                rechts = x;
                break;
            }
        modAlgemeen::PrintTekstBinnen(t.x, t.y, t.tekst, rechts - Speling, t.grootte);
    }
}

void DrukTotaalblok(const QList<Plaatstekst>& teksten)
{
    PrintLijn(500, BlokBoven, 11000, 16000, Pen, 1);
    PrintLijn(500, 14150, 11000, 14150, Pen);
    // Vertical rules at 3125, 5750, 8375 and 11000 split the block into four columns 2625 wide
    // from the frame's left edge at 500. The last rule coincides with the frame's right side.
    for (int k = 0; k < 4; ++k) PrintLijn(3125 + 2625 * k, BlokBoven, 3125 + 2625 * k, 16000, Pen);
    for (const Plaatstekst& t : teksten) {
        // The column follows from the text's x. For x 4000, (4000 - 500) / 2625 = 1, so the text
        // is clipped at 5750 minus Speling. An x left of 500 or beyond the fourth column is
        // clamped to the first or fourth column.
        const int kolom = std::clamp((t.x - 500) / 2625, 0, 3);
        modAlgemeen::PrintTekstBinnen(t.x, t.y, t.tekst, 3125 + 2625 * kolom - Speling, t.grootte);
    }
}

void TekenStukken(const QList<Tekenstuk>& stukken)
{
    for (const Tekenstuk& s : stukken) {
        switch (s.soort) {
        case Tekenstuk::Tekst: PrintTekst(s.x1, s.y1, s.tekst, 0); break;
        case Tekenstuk::Lijn: PrintLijn(s.x1, s.y1, s.x2, s.y2, s.pen); break;
        case Tekenstuk::Vak: PrintLijn(s.x1, s.y1, s.x2, s.y2, s.pen, 1); break;
        case Tekenstuk::Cirkel: modAlgemeen::PrintCirkel(s.x1, s.y1, s.x2, s.pen); break;
        case Tekenstuk::Plaatje: modAlgemeen::PrintPlaatje(Plaatje(s.tekst), s.x1, s.y1, Plaatjesschaal); break;
        }
    }
}

Knikkaartdruk::Knikkaartdruk(const Drukgegevens& gegevens, Totalen& t) : g(gegevens), totalen(t)
{
}

void Knikkaartdruk::Printen()
{
    using namespace modKnikkaarten;
    const Teksten& w = TekstenVoor(g.duits);
    // The box's answer goes through Kopieen, and the box is prefilled with 1.
    kopieen = Kopieen(kk::InputBox(w.kopieenVraag, g.titel, QStringLiteral("1")));
    bruto = Brutogewichten(g.netto);
    lijstdatum = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"));
    eenheid = Parameter::Lengteeenheid();
    bladen = kk::Paginaloop();
    // The callbacks read this object's members when they fire: the job uses kopieen, and the foot
    // closes the table at the current bladen.y.
    bladen.opdracht = [this] {
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, qint16(kopieen));
        if (modAlgemeen::Testmodus())
            kk::MsgBox(QStringLiteral("Gekozen printer: ") + modAlgemeen::Printer().apparaat);
    };
    bladen.kop = [this](int) { Kop(); };
    bladen.voet = [this] { SluitTabel(int(bladen.y)); };
    bladen.onder = PaginaOnder;
    // Set once any schedule prints a post. Outside mode N it alone decides whether the final
    // totals block prints.
    bool postGedrukt = false;

    try {
        // A table name that is no post table cannot have come from the editor: nothing to read.
        const bool posttabel = g.post.Geldig();
        kk::Recordset kaarten;
        kaarten.Open(Verbinding,
                     QStringLiteral("select ID, NUMID, OMSCHRIJVING, TEKENING, MAKER, CDATUM, LDATUM from KNIKKAART "
                                    "where ONDID = ? and NUMID >= ? and NUMID <= ? order by NUMID"),
                     {g.onderdeelID, g.van, g.tm});
        for (; !kaarten.Eof(); kaarten.MoveNext()) {
            kaart = LeesKaart(kaarten);
            // Taken when the next row comes, so that a schedule without posts at the end leaves
            // no empty page.
            if (g.bladmodus == QLatin1String("N")) bladen.Breek();
            // The page number restarts for each schedule in every page mode, so each schedule's
            // heads count its own pages.
            bladen.blad = 0;
            bool heeftPosten = false;
            if (posttabel) {
                kk::Recordset posten;
                // Rows with an empty SOORT are left out, so they neither print nor count toward
                // the totals.
                posten.Open(Verbinding,
                            QStringLiteral("select NUMID, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, LENGTE, BGEWICHT, "
                                           "NGEWICHT, KLEUR, BESTEMMING, OPMERKING, DEEL1, DEEL2, DEEL3, DEEL4, SOORT, "
                                           "LAS from ")
                                + g.post.Naam() + QStringLiteral(" where KKID = ? and SOORT <> '' order by NUMID"),
                            {qlonglong(kaart.id)});
                // The column positions are looked up once per recordset, before its rows are read.
                const Postkolommen kolommen(posten);
                for (; !posten.Eof(); posten.MoveNext()) {
                    Post(LeesPost(posten, kolommen));
                    heeftPosten = postGedrukt = true;
                }
            }
            // In mode N, a schedule without posts gets no totals block.
            if (heeftPosten && g.bladmodus == QLatin1String("N")) Printtotaal();
        }
        // Outside mode N the totals gather over all schedules and print once, after the last one,
        // provided any post printed.
        if (g.bladmodus != QLatin1String("N") && postGedrukt) Printtotaal();
    } catch (const kk::DbFout& f) {
        // A begun page is sent out by ending the job before the error is reported. The return
        // keeps the job from being ended a second time.
        if (bladen.Begonnen()) modAlgemeen::PrintOpdracht(false, 0, 0);
        MeldFout(f);
        return;
    }
    if (bladen.Begonnen()) modAlgemeen::PrintOpdracht(false, 0, 0);
}

void Knikkaartdruk::Post(const knikkaart::Post& p)
{
    const QString soort = Drukssoort(p.soort);
    const int h = Rijhoogte(p);
    totalen.Voeg(p, bruto, eenheid, modKnikkaarten::Nettypes);
    // The row's top is read only after Plaats(h), so it is wherever Plaats left bladen.y.
    bladen.Plaats(h);
    const int y = int(bladen.y);
    DrukRijteksten(Rijteksten(p, y, modKnikkaarten::MetLassen, eenheid), Kolomlijnen(modKnikkaarten::MetLassen));
    // Printed kind 9 draws the shape from the post's figure; every other kind gets the post
    // drawing.
    TekenStukken(soort == QLatin1String("9") ? Vormtekening(p.figuur, y) : Posttekening(p, y, g.duits, eenheid));
    for (int x : Kolomlijnen(modKnikkaarten::MetLassen)) PrintLijn(x, y, x, y + h, Pen);
    // The next row starts at this row's bottom line.
    bladen.y = y + h;
    PrintLijn(500, y + h, 11000, y + h, Pen);
}

void Knikkaartdruk::Kop()
{
    const Kopgegevens k{modKnikkaarten::Firmaregel, modKnikkaarten::Firmatelefoon, g.prnaam, g.odnaam, g.oanaam,
                        g.bladmodus, g.van, g.tm, lijstdatum, bladen.blad};

    PrintLijn(500, 750, 11000, 2200, Pen, 1);
    PrintLijn(500, 1300, 11000, 1300, Pen);
    for (const Plaatstekst& t : Kopteksten(k, kaart, g.duits)) Tekst(t);
    PrintLijn(6800, 1300, 6800, 2200, Pen);
    PrintLijn(9000, 1300, 9000, 2200, Pen);

    for (const Plaatstekst& t : Kopregelteksten(g.duits, modKnikkaarten::MetLassen)) Tekst(t);
    // Column rules run only through the heading band; each row draws its own segments below it.
    for (int x : Kolomlijnen(modKnikkaarten::MetLassen)) PrintLijn(x, TabelBoven, x, TabelRijen, Pen);
    bladen.y = TabelRijen;
    PrintLijn(500, TabelRijen, 11000, TabelRijen, Pen);
}

void Knikkaartdruk::SluitTabel(int onder)
{
    // Frames the table from its top down to onder, both at the page foot and before the totals
    // block.
    PrintLijn(500, TabelBoven, 11000, onder, Pen, 1);
}

void Knikkaartdruk::Printtotaal()
{
    // The block would cover the last rows: it goes to a page of its own, under a head.
    if (bladen.y > BlokBoven) bladen.Volgende();
    SluitTabel(int(bladen.y));
    QList<Plaatstekst> teksten = Totaalteksten(totalen, g.duits, modKnikkaarten::Nettypes);
    // The block prints in the rows' size, also under a fresh head.
    if (!teksten.isEmpty()) teksten.first().grootte = 8;
    DrukTotaalblok(teksten);
    // Clearing here makes a later block, in mode N, count only the next schedule.
    totalen.Wis();
}

void Knikkaartdruk::Tekst(const Plaatstekst& t)
{
    PrintTekst(t.x, t.y, t.tekst, t.grootte);
}

} // namespace kk::knikkaart
