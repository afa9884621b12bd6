/*
 * Prints bundle labels. Printen reads the schedules of a part in a number range, then each
 * schedule's posts, optionally only those for one bending machine, and Label puts one label per
 * post on the sheet. The Paginaloop counts labels rather than height: onder is the number of
 * labels per sheet, and bladen.y is the number of labels already on the current sheet. Figuur
 * draws either a shaped bar, through the shared shape drawing, or the strokes of Figuurstukken.
 * The job is ended once if a sheet was begun, also after a database error.
 */
#include "printing/Labelsdruk.h"

#include "core/Afdrukken.h"
#include "core/Database.h"
#include "core/Globalen.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "printing/Knikkaartplaatjes.h"
#include "shapes/Vormtekening.h"

namespace kk::labels {

namespace {

// A value on a shaped bar: millimetres in the length unit with a decimal comma, no blanks.
QString Waarde(const QString& veld)
{
    // A blank field gives an empty text, which Labeldoel then skips.
    if (veld.trimmed().isEmpty()) return QString();
    return modKnikkaarten::DeelDoorEenheid(veld).trimmed();
}

// The shared drawing on the label page; a blank value has nothing to put on paper.
class Labeldoel : public kk::vormen::AfdrukvlakDoel {
public:
    using AfdrukvlakDoel::AfdrukvlakDoel;
    void Tekst(double x, double y, const QString& tekst) override
    {
        // Empty texts never reach the printer surface.
        if (!tekst.isEmpty()) AfdrukvlakDoel::Tekst(x, y, tekst);
    }
};

} // namespace

void Labelsdruk::Printen()
{
    using namespace modKnikkaarten;
    eenheid = Parameter::Lengteeenheid();
    // A sheet is begun only for a label that goes on it; y counts the labels on the sheet.
    bladen = kk::Paginaloop();
    // The labels job always prints one copy on the labels role.
    bladen.opdracht = [] { modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLabels, 1); };
    bladen.onder = LabelsPerBlad(g.formaat);
    aantal = 0;

    Labelkop kop;
    kop.duits = g.duits;
    kop.compact = g.compact;
    kop.eenheid = eenheid;
    kop.regel1 = Projectregel(g.prnaam, g.duits);
    kop.regel2 = Onderdeelregel(g.odnaam, g.duits);
    // One more than the project number width.
    const int nummerbreedte = Parameter::Projectnummerbreedte() + 1;

    try {
        // A name that is no post table cannot have come from the editor: there is nothing to read.
        if (!g.post.Geldig()) return;
        QString postvraag = QStringLiteral("select NUMID, DIAMETER, AANTAL, KNIPBEW, BUIGBEW, LENGTE, KLENGTE, BGEWICHT, "
                                           "NGEWICHT, KLEUR, BESTEMMING, OPMERKING, DEEL1, DEEL2, DEEL3, DEEL4, SOORT, LAS from ")
                            + g.post.Naam() + QStringLiteral(" where KKID = ?");
        // The machine filter adds a second placeholder. The parameters built below follow the same
        // order, with KKID first.
        if (!g.machine.isEmpty()) postvraag += QStringLiteral(" and BUIGBEW = ?");
        postvraag += QStringLiteral(" order by NUMID");

        kk::Recordset kaarten;
        kaarten.Open(Verbinding,
                     QStringLiteral("select ID, NUMID, OMSCHRIJVING, TEKENING, MAKER, CDATUM, LDATUM from KNIKKAART "
                                    "where ONDID = ? and NUMID >= ? and NUMID <= ? order by NUMID"),
                     {g.onderdeelID, g.van, g.tm});
        // The schedules are read whole before their posts are asked for.
        QList<kk::knikkaart::Kaart> lijst;
        for (; !kaarten.Eof(); kaarten.MoveNext()) lijst << kk::knikkaart::LeesKaart(kaarten);
        kaarten.Close();

        for (const kk::knikkaart::Kaart& kaart : lijst) {
            kop.regel3 = Knikkaartregel(kaart, nummerbreedte, g.duits);
            kop.datumregel = Datumregel(kaart, g.duits, g.tekeningnummer);
            kk::Parameters p{qlonglong(kaart.id)};
            if (!g.machine.isEmpty()) p.append(g.machine);
            kk::Recordset posten;
            posten.Open(Verbinding, postvraag, p);
            const kk::knikkaart::Postkolommen kolommen(posten);
            for (; !posten.Eof(); posten.MoveNext()) Label(kop, LeesLabelpost(posten, kolommen));
        }
    } catch (const kk::DbFout& f) {
        if (bladen.Begonnen()) modAlgemeen::PrintOpdracht(false, 0, 0);
        MeldFout(f);
        return;
    }
    if (bladen.Begonnen()) modAlgemeen::PrintOpdracht(false, 0, 0);
}

void Labelsdruk::Label(const Labelkop& kop, const Labelpost& post)
{
    // Reserves one label slot. Since bladen.y counts the labels already on the sheet, n is the
    // 1-based place for Labelplaats; with eight per sheet, n = 3 falls in the left column, row 1.
    bladen.Plaats(1);
    const int n = int(bladen.y) + 1;
    kk::Afdrukvlak& vlak = modAlgemeen::Printer();
    // The page size is read from the printer for every label, and the port shift moves both
    // coordinates.
    const QPoint o = Labelplaats(n, g.formaat, vlak.Breedte(), vlak.Hoogte(), Poortverschuiving(g.poort));
    const QString soort = kk::knikkaart::Drukssoort(post.soort);
    for (const Plaatstekst& t : Labelregels(kop, post, o.x(), o.y()))
        modAlgemeen::PrintTekst(t.x, t.y, t.tekst, t.grootte);
    const QPoint f = Figuuroorsprong(o.x(), o.y());
    Figuur(f.x(), f.y(), soort, post);
    // Storing n counts this label on the sheet for the next Plaats.
    bladen.y = n;
    ++aantal;
}

void Labelsdruk::Figuur(int x0, int y0, const QString& soort, const Labelpost& post)
{
    if (soort == QLatin1String("9")) {
        // A shaped bar without a figure gets its lines but no drawing.
        if (post.figuur.isEmpty()) return;
        kk::vormen::Tekeninstellingen inst = kk::vormen::Tekeninstellingen::Label(x0, y0);
        inst.waardetekst = Waarde;
        Labeldoel doel(modAlgemeen::Printer());
        kk::vormen::Teken(doel, kk::Vormfiguur(post.figuur), inst);
        return;
    }
    for (const Tekenstuk& s : Figuurstukken(x0, y0, soort, post.figuur, post.diameter, g.duits, eenheid)) {
        switch (s.soort) {
        case Tekenstuk::Tekst: {
            kk::Afdrukvlak& vlak = modAlgemeen::Printer();
            // The surface's size is saved and put back after the text. This keeps the sketch's 8
            // points from carrying into the next label's lines, which rely on the size set by
            // their first line.
            const double eigen = vlak.letter.grootte;
            if (s.grootte > 0) vlak.letter.grootte = s.grootte;
            // Only sketch texts carry an x2 right of x1, so only they are clipped.
            if (s.x2 > s.x1) modAlgemeen::PrintTekstBinnen(s.x1, s.y1, s.tekst, s.x2);
            else modAlgemeen::PrintTekst(s.x1, s.y1, s.tekst, 0);
            vlak.letter.grootte = eigen;
            break;
        }
        case Tekenstuk::Lijn: modAlgemeen::PrintLijn(s.x1, s.y1, s.x2, s.y2, s.pen); break;
        case Tekenstuk::Vak: modAlgemeen::PrintLijn(s.x1, s.y1, s.x2, s.y2, s.pen, 1); break;
        case Tekenstuk::Cirkel: modAlgemeen::PrintCirkel(s.x1, s.y1, s.x2, s.pen); break;
        case Tekenstuk::Plaatje:
            modAlgemeen::PrintPlaatje(kk::knikkaart::Plaatje(s.tekst), s.x1, s.y1, Plaatjesschaal(s.tekst));
            break;
        }
    }
}

} // namespace kk::labels
