#include "core/Database.h"
#include "printing/Knikkaartdruk.h"

#include "core/Afdrukken.h"
#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opmaak.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartplaatjes.h"

#include <algorithm>

namespace kk::knikkaart {

using modAlgemeen::PrintLijn;
using modAlgemeen::PrintTekst;

namespace {
constexpr int Pen = 2;
constexpr double Plaatjesschaal = 0.125;
constexpr int Speling = 20;  // room left between a text and the rule after it
} // namespace

Knikkaartdruk::Knikkaartdruk(const Drukgegevens& gegevens, Totalen& t) : g(gegevens), totalen(t)
{
}

void Knikkaartdruk::Printen()
{
    using namespace modKnikkaarten;
    const Teksten& w = TekstenVoor(g.duits);
    kopieen = Kopieen(kk::InputBox(w.kopieenVraag, g.titel, QStringLiteral("1")));
    bruto = Brutogewichten(g.netto);
    lijstdatum = kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy"));
    eenheid = Parameter::Lengteeenheid();
    y = 0;
    opdracht = false;
    paginaOpen = false;
    nieuwePagina = false;
    bool postGedrukt = false;

    try {
        // A table name that is no post table cannot have come from the editor: nothing to read.
        const bool posttabel = modKnikkaarten::IsPosttabel(g.post);
        kk::Recordset kaarten;
        kaarten.Open(Verbinding,
                     QStringLiteral("select * from KNIKKAART where ONDID = ? and NUMID >= ? and NUMID <= ? order by NUMID"),
                     {g.onderdeelID, g.van, g.tm});
        for (; !kaarten.Eof(); kaarten.MoveNext()) {
            kaart = LeesKaart(kaarten);
            if (y > 0 && g.bladmodus == QLatin1String("N")) {
                // Taken when the next row comes, so that a schedule without posts at the end
                // leaves no empty page.
                nieuwePagina = true;
                y = 0;
            }
            blad = 0;
            bool heeftPosten = false;
            if (posttabel) {
                kk::Recordset posten;
                posten.Open(Verbinding,
                            QStringLiteral("select * from ") + g.post
                                + QStringLiteral(" where KKID = ? and SOORT <> '' order by NUMID"),
                            {qlonglong(kaart.id)});
                for (; !posten.Eof(); posten.MoveNext()) {
                    Post(LeesPost(posten));
                    heeftPosten = postGedrukt = true;
                }
            }
            if (heeftPosten && g.bladmodus == QLatin1String("N")) Printtotaal(y);
        }
        if (g.bladmodus != QLatin1String("N") && postGedrukt) Printtotaal(y);
    } catch (const kk::DbFout& f) {
        if (opdracht) modAlgemeen::PrintOpdracht(false, 0, 0);
        opdracht = false;
        MeldFout(f);
        return;
    }
    if (opdracht) modAlgemeen::PrintOpdracht(false, 0, 0);
}

void Knikkaartdruk::Post(const knikkaart::Post& p)
{
    const QString soort = Drukssoort(p.soort);
    const int h = Rijhoogte(p);
    totalen.Voeg(p, bruto, eenheid, modKnikkaarten::Nettypes);
    if (PastNiet(y, h)) {
        SluitTabel(y);
        nieuwePagina = true;
        y = 0;
    }
    if (y == 0) OpenPagina();
    const QList<int> lijnen = Kolomlijnen(modKnikkaarten::MetLassen);
    for (const Plaatstekst& t : Rijteksten(p, y, modKnikkaarten::MetLassen, eenheid)) {
        // A text wider than its column (a mesh type under the diameters) stays left of the rule.
        int rechts = 11000;
        for (int x : lijnen)
            if (x > t.x) {
                rechts = x;
                break;
            }
        modAlgemeen::PrintTekstBinnen(t.x, t.y, t.tekst, rechts - Speling, t.grootte);
    }
    Teken(soort == QLatin1String("9") ? Vormtekening(p.figuur, y) : Posttekening(p, y, g.duits, eenheid));
    for (int x : Kolomlijnen(modKnikkaarten::MetLassen)) PrintLijn(x, y, x, y + h, Pen);
    y += h;
    PrintLijn(500, y, 11000, y, Pen);
}

void Knikkaartdruk::OpenPagina()
{
    if (!opdracht) {
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, qint16(kopieen));
        if (modAlgemeen::Testmodus())
            kk::MsgBox(QStringLiteral("Gekozen printer: ") + modAlgemeen::Printer().apparaat);
        opdracht = true;
    }
    if (nieuwePagina && paginaOpen) modAlgemeen::Printer().NieuwePagina();
    nieuwePagina = false;
    paginaOpen = true;
    ++blad;
    Kop();
}

void Knikkaartdruk::Kop()
{
    Kopgegevens k;
    k.firmaregel = modKnikkaarten::Firmaregel;
    k.firmatelefoon = modKnikkaarten::Firmatelefoon;
    k.prnaam = g.prnaam;
    k.odnaam = g.odnaam;
    k.oanaam = g.oanaam;
    k.bladmodus = g.bladmodus;
    k.van = g.van;
    k.tm = g.tm;
    k.lijstdatum = lijstdatum;
    k.blad = blad;

    PrintLijn(500, 750, 11000, 2200, Pen, 1);
    PrintLijn(500, 1300, 11000, 1300, Pen);
    for (const Plaatstekst& t : Kopteksten(k, kaart, g.duits)) Tekst(t);
    PrintLijn(6800, 1300, 6800, 2200, Pen);
    PrintLijn(9000, 1300, 9000, 2200, Pen);

    for (const Plaatstekst& t : Kopregelteksten(g.duits, modKnikkaarten::MetLassen)) Tekst(t);
    for (int x : Kolomlijnen(modKnikkaarten::MetLassen)) PrintLijn(x, TabelBoven, x, TabelRijen, Pen);
    y = TabelRijen;
    PrintLijn(500, y, 11000, y, Pen);
}

void Knikkaartdruk::SluitTabel(int onder)
{
    PrintLijn(500, TabelBoven, 11000, onder, Pen, 1);
}

void Knikkaartdruk::Printtotaal(int& yOnder)
{
    int onder = yOnder;
    if (onder > BlokBoven) {
        // The block would cover the last rows: it goes to a page of its own, under a head.
        SluitTabel(onder);
        nieuwePagina = true;
        OpenPagina();
        onder = y;
    }
    SluitTabel(onder);
    PrintLijn(500, BlokBoven, 11000, 16000, Pen, 1);
    PrintLijn(500, 14150, 11000, 14150, Pen);
    for (int k = 0; k < 4; ++k) PrintLijn(3125 + 2625 * k, BlokBoven, 3125 + 2625 * k, 16000, Pen);
    bool eerste = true;
    for (Plaatstekst t : Totaalteksten(totalen, g.duits, modKnikkaarten::Nettypes)) {
        // The block prints in the rows' size, also under a fresh head.
        if (eerste) t.grootte = 8;
        eerste = false;
        const int kolom = std::clamp((t.x - 500) / 2625, 0, 3);
        modAlgemeen::PrintTekstBinnen(t.x, t.y, t.tekst, 3125 + 2625 * kolom - Speling, t.grootte);
    }
    totalen.Wis();
}

void Knikkaartdruk::Teken(const QList<Tekenstuk>& stukken)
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

void Knikkaartdruk::Tekst(const Plaatstekst& t)
{
    PrintTekst(t.x, t.y, t.tekst, t.grootte);
}

} // namespace kk::knikkaart
