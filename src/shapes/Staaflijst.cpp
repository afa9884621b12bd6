/*
 * Prints the catalogue's shape list. DrukStaaflijst reads the STAAF rows of a NUMID range and puts
 * each in the next of ten boxes a page through Paginaloop, with its number written above the box
 * and its joined shape text drawn by Teken. Kop writes the page heads through the loop's kop
 * callback. BeginAfdruk opens the job through the hook that ZetAfdrukbegin stores in one
 * function-local static.
 */
#include "core/Database.h"
#include "shapes/Staaflijst.h"

#include "core/Afdrukken.h"

#include "core/Globalen.h"
#include "core/Paginaloop.h"
#include "shapes/Vormfiguur.h"
#include "shapes/Vormtekening.h"

namespace kk::vormen {

namespace {
// Box size in print units. Rows are 2875 apart, which leaves a gap of 250 above each box for its
// number.
constexpr double VakBreedte = 5250, VakHoogte = 2625;

Afdrukbegin& Begin()
{
    static Afdrukbegin b;
    return b;
}

void Tekst(Afdrukvlak& vlak, double x, double y, const QString& tekst, double grootte)
{
    // A size of 0 or less keeps the surface's current letter size.
    if (grootte > 0) vlak.letter.grootte = grootte;
    vlak.huidigeX = x;
    vlak.huidigeY = y;
    vlak.Tekst(tekst);
}

void Kop(Afdrukvlak& vlak, const Staaflijstteksten& t, int pagina)
{
    Tekst(vlak, 500, 750, t.titel, 12);
    Tekst(vlak, 4500, 750, t.firma, 12);
    Tekst(vlak, 8800, 750, t.datum + QStringLiteral(" : ") + t.vandaag.toString(QStringLiteral("dd-MM-yy")), 12);
    // The page number sits near the foot, in a smaller size than the head.
    Tekst(vlak, 5500, 15750, t.blad + QStringLiteral(" : ") + QString::number(pagina), 10);
}
} // namespace

void ZetAfdrukbegin(Afdrukbegin begin) { Begin() = std::move(begin); }

std::unique_ptr<Afdrukvlak> BeginAfdruk(qint16 rol, qint16 kopieen)
{
    // Without a hook of its own the list goes to the program's print job of the role.
    return Begin() ? Begin()(rol, kopieen) : Afdrukken::BeginOpdracht(rol, kopieen);
}

QPointF Vakplaats(int k)
{
    // Odd k goes in the left column at x 500 and even k in the right one at 5875. Boxes 1 and 2
    // share row 1 at y 1500, 3 and 4 row 2 at 4375, and 9 and 10 row 5 at 13000.
    const int rij = (k + 1) / 2;
    return QPointF(k % 2 ? 500 : 5875, 1500 + 2875 * (rij - 1));
}

int DrukStaaflijst(Afdrukvlak& vlak, const QString& van, const QString& tot, const Staaflijstteksten& teksten)
{
    Recordset staven;
    staven.Open(modKnikkaarten::Verbinding,
                QStringLiteral("select NUMID, DEEL1, DEEL2, DEEL3, DEEL4 from STAAF where NUMID >= ? and NUMID <= ? "
                               "order by NUMID"),
                {van, tot});
    const int numid = staven.Kolomindex(QStringLiteral("NUMID")), deel1 = staven.Kolomindex(QStringLiteral("DEEL1")),
              deel2 = staven.Kolomindex(QStringLiteral("DEEL2")), deel3 = staven.Kolomindex(QStringLiteral("DEEL3")),
              deel4 = staven.Kolomindex(QStringLiteral("DEEL4"));
    // Ten boxes to a page; y counts them.
    Paginaloop bladen(&vlak);
    bladen.kop = [&](int pagina) { Kop(vlak, teksten, pagina); };
    bladen.onder = 10;
    int totaal = 0;
    for (; !staven.Eof(); staven.MoveNext()) {
        bladen.Plaats(1);
        // The pre-increment turns the loop's count into the box number 1 to 10 that Vakplaats
        // expects.
        const QPointF p = Vakplaats(int(++bladen.y));
        ++totaal;

        // The box with the default pen.
        const int dikte = vlak.lijndikte;
        // The surface's own thickness and fill are put back after the box, so the shape drawn next
        // and the caller get them unchanged.
        const bool vullen = vlak.vullen;
        vlak.lijndikte = 2;
        vlak.vullen = false;
        vlak.Vak(p.x(), p.y(), p.x() + VakBreedte, p.y() + VakHoogte);
        vlak.lijndikte = dikte;
        vlak.vullen = vullen;

        // In the gap of 250 above the box, clear of the box above it.
        Tekst(vlak, RondEven(p.x() + 2537.5), p.y() - 238, staven.Tekst(numid), 10);
        const Vormfiguur figuur =
            Vormfiguur::UitKolommen(staven.Tekst(deel1), staven.Tekst(deel2), staven.Tekst(deel3), staven.Tekst(deel4));
        AfdrukvlakDoel doel(vlak);
        // The drawing is placed by the box's top-left corner.
        Teken(doel, figuur, Tekeninstellingen::Staaflijst(p.x(), p.y()));
    }
    return totaal;
}

} // namespace kk::vormen
