// The post level: the sub-frame of each post kind, the sketch, the look-ups and the computation.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Getallen.h"
#include "editor/Postberekening.h"
#include "editor/Postrecords.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "editor/Weekgewicht.h"

#include <QLabel>
#include <QLineEdit>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;
using namespace kk::editor;

// Fills the sub-frame of the current post kind from Vormfiguur first, then shows the six
// sub-frames by Raampatroon. Pattern characters 0 to 5 stand for StaafFrame, Netframe, Ligframe,
// Hcircel, Helix and Kcircel in that order, so the pattern must hold at least six characters. A
// '1' shows the frame and anything else hides it. Because visibility is set after the fill
// methods, the pattern decides which frame is seen.
void frmAlgemeen::Weergave()
{
    const QString patroon = kk::editor::Raampatroon(PostSoort);
    if (PostSoort == QLatin1String("9")) {
        Staven();
        Weeringave(true);
    } else if (PostSoort == QLatin1String("H")) {
        Halvecircels();
    } else if (PostSoort == QLatin1String("K")) {
        Kwartcircels();
    } else if (PostSoort == QLatin1String("0")) {
        Spiralen();
    }
    QWidget* raam[6] = {StaafFrame, Netframe, Ligframe, Hcircel, Helix, Kcircel};
    for (int i = 0; i < 6; ++i) raam[i]->setVisible(patroon[i] == '1');
    // VeldMasker is 1-based through Maskervak: position i maps to box Maskervak(i), and a '0'
    // disables that box. Boxes marked '1' are not enabled here; this loop only takes access away.
    for (int i = 1; i < VeldMasker.size(); ++i)
        if (VeldMasker[i - 1] == '0') Tekst(Maskervak(i))->setEnabled(false);
}

// Enables or disables the typed boxes of the kinds that have a range: the grid cells for kind 9
// and the spiral boxes from diameter to turns for kind 0. For any other kind tot stays -1, so the
// loop runs zero times.
void frmAlgemeen::Weeringave(bool aan)
{
    int van = 0, tot = -1;
    if (PostSoort == QLatin1String("9")) {
        van = Postvak::EersteCel;
        tot = Postvak::LaatsteCel;
    } else if (PostSoort == QLatin1String("0")) {
        van = Postvak::Spiraaldiameter;
        tot = Postvak::Windingen;
    }
    // Hidden boxes are skipped, so a cell the sketch left out is not made reachable again.
    for (int i = van; i <= tot; ++i)
        if (!Tekst(i)->isHidden()) Tekst(i)->setEnabled(aan);
}

// Lays the grid out from the sketch that Staven computes from Vormfiguur. The frame is hidden
// while the cells move. Each visible segment places its four measure cells and, where it has one,
// its angle cell, and the frame is shown again at the end.
void frmAlgemeen::Staven()
{
    StaafFrame->setVisible(false);
    const kk::editor::Schets s = kk::editor::Staven(Vormfiguur);
    auto plaats = [this](int index, const kk::editor::Schetscel& c) {
        QLineEdit* t = Tekst(index);
        t->move(NaarPixels(c.plaats.x()), NaarPixels(c.plaats.y()));
        ZetTekst(index, c.tekst);
        t->setVisible(c.zichtbaar);
    };
    // delen is used from 1 to 10, one entry per segment; a segment the sketch does not show hides
    // all five of its boxes.
    for (int i = 1; i <= 10; ++i) {
        const kk::editor::Schetsdeel& d = s.delen[i];
        if (!d.zichtbaar) {
            for (int c = 0; c < 4; ++c) Tekst(Postvak::Maatcel(i, c + 1))->setVisible(false);
            Tekst(Postvak::Hoekcel(i))->setVisible(false);
            continue;
        }
        for (int c = 0; c < 4; ++c) plaats(Postvak::Maatcel(i, c + 1), d.cellen[c]);
        QLineEdit* hoek = Tekst(Postvak::Hoekcel(i));
        // Only segments before the last (i below s.aantal) get an angle cell, and a circle segment
        // gets none; e.g. with aantal 3, segments 1 and 2 show an angle cell and segment 3 does
        // not.
        if (i < s.aantal && !d.cirkel) {
            plaats(Postvak::Hoekcel(i), d.hoek);
            // A cell shown for the first time in this editor was created disabled: the cell
            // follows the mask, so Enter can reach every angle the shape leaves open.
            hoek->setEnabled(!d.hoekUit);
        } else {
            hoek->setVisible(false);
        }
    }
    // Staaftoets later opens cells in this mask by their offset from Postvak::EersteCel.
    StaafMasker = s.masker;
    StaafFrame->Toon(s, Vormfiguur);
    StaafFrame->setVisible(true);
}

// Spiralen, Halvecircels and Kwartcircels read their boxes out of Vormfiguur in the current length
// unit; Verlaten writes the boxes back into Vormfiguur the other way.
void frmAlgemeen::Spiralen()
{
    const kk::editor::Spiraalvelden v = kk::editor::Spiralen(Vormfiguur, Parameter::Lengteeenheid());
    ZetTekst(Postvak::Spiraaldiameter, v.diameter);
    ZetTekst(Postvak::Spiraallengte, v.lengte);
    ZetTekst(Postvak::Spiraalspoed, v.spoed);
    ZetTekst(Postvak::Windingen, v.windingen);
}

void frmAlgemeen::Halvecircels()
{
    ZetTekst(Postvak::Halvecirkel, kk::editor::Halvecircels(Vormfiguur, Parameter::Lengteeenheid()));
}

void frmAlgemeen::Kwartcircels()
{
    const kk::editor::Kwartvelden v = kk::editor::Kwartcircels(Vormfiguur, Parameter::Lengteeenheid());
    ZetTekst(Postvak::Kwartlengte, v.lengte);
    ZetTekst(Postvak::Kwartradius, v.radius);
}

// The record is first brought into the current layout, so Netten reads its fields from matching
// positions. Pasnetten (P) have their mesh boxes opened, only nets (N) take the unit weight from
// the record, and the three length boxes are set to 0.
void frmAlgemeen::Netten()
{
    Vormfiguur = kk::editor::OudNetrecordOmzetten(Vormfiguur, PostSoort);
    if (PostSoort == QLatin1String("P"))
        for (int i = Postvak::Nettype; i <= Postvak::Netbreedte; ++i) Tekst(i)->setEnabled(true);
    const kk::editor::Netvelden v = kk::editor::Netten(Vormfiguur);
    ZetTekst(Postvak::Nettype, v.type);
    ZetTekst(Postvak::Hoofdwapening, v.hoofd);
    ZetTekst(Postvak::Verdeelwapening, v.verdeel);
    ZetTekst(Postvak::Netlengte, v.lengte);
    ZetTekst(Postvak::Netbreedte, v.breedte);
    if (PostSoort == QLatin1String("N")) ZetTekst(Postvak::EGEWICHT, v.gewicht);
    for (int i : {Postvak::LENGTE, Postvak::KLENGTE, Postvak::KLENGTE2}) ZetTekst(i, QStringLiteral("0"));
}

// The reverse of Netten for pasnetten: rebuilds the whole of Vormfiguur from the five typed mesh
// boxes in the current length unit.
void frmAlgemeen::Nettenp()
{
    Vormfiguur = kk::editor::Pasnetrecord(T(Postvak::Nettype), T(Postvak::Hoofdwapening), T(Postvak::Verdeelwapening),
                                          T(Postvak::Netlengte), T(Postvak::Netbreedte), Parameter::Lengteeenheid());
}

// Looks sleutel up in tabel and copies what the row holds into the form. A database error is
// reported and gives false, an unknown table gives false silently, and an absent key gives false
// with a message only at the post level (Niveau 4). On false, Vormfiguur, Bewerkingscode and
// Diametercorrectie keep their earlier values.
bool frmAlgemeen::IfAanwezig(const QString& tabel, const QString& sleutel, QString* gevonden)
{
    Opzoeking opzoeking;
    try {
        opzoeking = ZoekOp(tabel, sleutel, Parameter::Lengteeenheid());
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return false;
    }
    if (opzoeking.uitkomst == Opzoekuitkomst::OngeldigeTabel) return false;
    if (opzoeking.uitkomst == Opzoekuitkomst::Afwezig) {
        if (Niveau == 4)
            kk::MsgBox(sleutel + QStringLiteral(" is niet aanwezig!"), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return false;
    }
    const Opzoekrij& rij = opzoeking.rij;
    if (gevonden) *gevonden = rij.numid;
    if (rij.vormfiguur) Vormfiguur = *rij.vormfiguur;
    // Code and diameter correction are taken together, and only when the row has a code; a row
    // without one leaves both as they were.
    if (rij.bewerkingscode) {
        Bewerkingscode = *rij.bewerkingscode;
        Diametercorrectie = rij.diametercorrectie;
    }
    return true;
}

int frmAlgemeen::aVerlopen() const { return kk::editor::Verlopen(T(Postvak::AANTAL)); }

// Collects everything the computation needs from the boxes into Postgegevens, computes with
// BerekenPost and writes the formatted results back. The result boxes EGEWICHT and LENGTE are also
// read as inputs, so what they hold before the call counts.
void frmAlgemeen::BepalenWaardes()
{
    kk::editor::Postgegevens p;
    p.soort = PostSoort;
    // For bars the diameter row is looked up first so Bewerkingscode is current. Characters 3 to 5
    // of the code become p.doorn, e.g. "JN032" gives "032", the same split EindeStaafraster uses
    // for BUIGD.
    if (PostSoort == QLatin1String("9")) {
        IfAanwezig(QStringLiteral("DIAMETER"), kk::editor::DiameterSleutel(T(Postvak::DIAMETER)));
        p.doorn = modAlgemeen::Val(Bewerkingscode.mid(2, 3));
        p.korrektie = Diametercorrectie;
    }
    p.vormfiguur = Vormfiguur;
    p.aantal = T(Postvak::AANTAL);
    p.diameter = T(Postvak::DIAMETER);
    p.soortgewicht = T(Projectvak::SOORTGW);
    p.eenheid = Parameter::Lengteeenheid();
    p.duits = DuitseUitvoer == 1;
    // Index 0 of the cell arrays stays unused; row 1 of each segment goes to lengteCel and row 2
    // to verloopCel.
    for (int i = 1; i <= 10; ++i) {
        p.lengteCel[i] = T(Postvak::Maatcel(i, 1));
        p.verloopCel[i] = T(Postvak::Maatcel(i, 2));
        p.hoekCel[i] = T(Postvak::Hoekcel(i));
    }
    p.eenheidsgewicht = T(Postvak::EGEWICHT);
    p.lengteveld = T(Postvak::LENGTE);
    p.spiraalDiameter = T(Postvak::Spiraaldiameter);
    p.spiraalSpoed = T(Postvak::Spiraalspoed);
    p.spiraalWindingen = T(Postvak::Windingen);
    p.halveCirkel = T(Postvak::Halvecirkel);
    p.kwartLengte = T(Postvak::Kwartlengte);
    const kk::editor::Postwaardes w = kk::editor::BerekenPost(p);
    const kk::editor::Posttekst t = kk::editor::ToonWaardes(w, Parameter::Lengteeenheid());
    ZetTekst(Postvak::EGEWICHT, t.egewicht);
    ZetTekst(Postvak::LENGTE, t.lengte);
    ZetTekst(Postvak::KLENGTE, t.klengte);
    ZetTekst(Postvak::KLENGTE2, t.klengte2);
    ZetTekst(Postvak::BGEWICHT, t.bgewicht);
    ZetTekst(Postvak::NGEWICHT, t.ngewicht);
    // A remark is written only when the computation asks for one; otherwise the typed remark
    // stays.
    if (w.metOpmerking) ZetTekst(Postvak::OPMERKING, w.opmerking);
}

// Books the net weight of the current schedule into the post table. This happens only when a
// schedule is loaded and the level-4 table is a post table.
void frmAlgemeen::BepalenGewichten()
{
    const QString tabel = Niveautabellen[4];
    if (KnikkaartID == 0 || !IsPosttabel(tabel)) return;
    // A weight whose outcome was unknown is looked for at the next sum of the same schedule.
    if (onbeslistGewicht && onbeslistGewicht->waarde.knikkaartID != KnikkaartID) onbeslistGewicht.reset();
    // The save reads everything it books in its own transaction and says what it met: whatever
    // the screen loaded, nothing of it decides the booking.
    const auto u = kk::editor::BewaarKnikkaartgewicht(tabel, KnikkaartID, Nettogewichten(T(Projectvak::NETTOJN)),
                                                      Parameter::PlanningAan(), onbeslistGewicht);
    MeldOpslag(u, windowTitle());
    // OudGewicht follows only a booking that went through, so after a failed save it keeps the
    // last booked weight.
    if (u.Bewaard()) OudGewicht = u.waarde.gewicht;
}
