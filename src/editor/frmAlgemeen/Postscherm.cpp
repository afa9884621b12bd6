// The post level: the sub-frame of each post kind, the sketch, the look-ups and the computation.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Postberekening.h"
#include "editor/Postrecords.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "editor/Weekgewicht.h"

#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;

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
    for (int i = 1; i < VeldMasker.size(); ++i)
        if (VeldMasker[i - 1] == '0') Tekst(400 + i)->setEnabled(false);
}

void frmAlgemeen::Weeringave(bool aan)
{
    int van = 0, tot = -1;
    if (PostSoort == QLatin1String("9")) {
        van = 501;
        tot = 550;
    } else if (PostSoort == QLatin1String("0")) {
        van = 701;
        tot = 704;
    }
    for (int i = van; i <= tot; ++i)
        if (!Tekst(i)->isHidden()) Tekst(i)->setEnabled(aan);
}

void frmAlgemeen::Staven()
{
    StaafFrame->setVisible(false);
    std::array<bool, 11> hoekAan{};
    for (int i = 1; i <= 10; ++i) hoekAan[i] = Tekst(540 + i)->isEnabled();
    const kk::editor::Schets s = kk::editor::Staven(Vormfiguur, hoekAan);
    auto plaats = [this](int index, const kk::editor::Schetscel& c) {
        QLineEdit* t = Tekst(index);
        t->move(NaarPixels(c.plaats.x()), NaarPixels(c.plaats.y()));
        ZetTekst(index, c.tekst);
        t->setVisible(c.zichtbaar);
    };
    for (int i = 1; i <= 10; ++i) {
        const kk::editor::Schetsdeel& d = s.delen[i];
        if (!d.zichtbaar) {
            for (int c = 0; c < 4; ++c) Tekst(497 + 4 * i + c)->setVisible(false);
            Tekst(540 + i)->setVisible(false);
            continue;
        }
        for (int c = 0; c < 4; ++c) plaats(497 + 4 * i + c, d.cellen[c]);
        QLineEdit* hoek = Tekst(540 + i);
        if (i < s.aantal && !d.cirkel) {
            plaats(540 + i, d.hoek);
            if (d.hoekUit) hoek->setEnabled(false);
        } else {
            hoek->setVisible(false);
        }
    }
    StaafMasker = s.masker;
    StaafFrame->Toon(s, Vormfiguur);
    StaafFrame->setVisible(true);
}

void frmAlgemeen::Spiralen()
{
    const kk::editor::Spiraalvelden v = kk::editor::Spiralen(Vormfiguur, Parameter::Lengteeenheid());
    ZetTekst(701, v.diameter);
    ZetTekst(702, v.lengte);
    ZetTekst(703, v.spoed);
    ZetTekst(704, v.windingen);
}

void frmAlgemeen::Halvecircels() { ZetTekst(710, kk::editor::Halvecircels(Vormfiguur, Parameter::Lengteeenheid())); }

void frmAlgemeen::Kwartcircels()
{
    const kk::editor::Kwartvelden v = kk::editor::Kwartcircels(Vormfiguur, Parameter::Lengteeenheid());
    ZetTekst(720, v.lengte);
    ZetTekst(721, v.radius);
}

void frmAlgemeen::Netten()
{
    Vormfiguur = kk::editor::OudNetrecordOmzetten(Vormfiguur, PostSoort);
    if (PostSoort == QLatin1String("P"))
        for (int i = 420; i <= 424; ++i) Tekst(i)->setEnabled(true);
    const kk::editor::Netvelden v = kk::editor::Netten(Vormfiguur);
    ZetTekst(420, v.type);
    ZetTekst(421, v.hoofd);
    ZetTekst(422, v.verdeel);
    ZetTekst(423, v.lengte);
    ZetTekst(424, v.breedte);
    if (PostSoort == QLatin1String("N")) ZetTekst(404, v.gewicht);
    for (int i : {409, 410, 411}) ZetTekst(i, QStringLiteral("0"));
}

void frmAlgemeen::Nettenp()
{
    Vormfiguur = kk::editor::Pasnetrecord(T(420), T(421), T(422), T(423), T(424), Parameter::Lengteeenheid());
}

bool frmAlgemeen::IfAanwezig(const QString& tabel, const QString& sleutel)
{
    // The name goes into the statement: only a plain table name does.
    static const QRegularExpression naamvorm(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,63}$"));
    if (!naamvorm.match(tabel).hasMatch()) return false;
    kk::Recordset rs;
    try {
        rs.Open(Verbinding, QStringLiteral("select * from `") + tabel + QStringLiteral("` where NUMID=?") + Limiet, {sleutel});
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return false;
    }
    if (rs.Eof()) {
        if (Niveau == 4)
            kk::MsgBox(sleutel + QStringLiteral(" is niet aanwezig!"), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return false;
    }
    rs.MoveFirst();
    auto tekst = [&rs](int i) { return rs.Tekst(i); };
    if (tabel == QLatin1String("STAAF")) {
        Vormfiguur = (tekst(2) + tekst(3) + tekst(4) + tekst(5)).trimmed();
    } else if (tabel == QLatin1String("DIAMETER")) {
        Bewerkingscode = QStringLiteral("J") + kk::editor::Links(tekst(3), 1) + kk::editor::Links(tekst(4), 3)
                         + kk::editor::Links(tekst(6), 10);
        Diametercorrectie = rs.Getal(5);
    } else if (tabel == QLatin1String("NET")) {
        Vormfiguur = kk::editor::Netrecord(tekst(1), tekst(3), tekst(4), rs.Getal(5), rs.Getal(6), rs.Getal(7), Parameter::Lengteeenheid());
    } else if (tabel == QLatin1String("SUPPORT") || tabel == QLatin1String("CONSTRUCTIE")) {
        Vormfiguur = kk::editor::Supportrecord(tekst(1), rs.Getal(2), rs.Getal(3));
    }
    // Any other table only answers whether the row is there.
    return true;
}

int frmAlgemeen::aVerlopen() const { return kk::editor::Verlopen(T(405)); }

void frmAlgemeen::BepalenWaardes()
{
    kk::editor::Postgegevens p;
    p.soort = PostSoort;
    if (PostSoort == QLatin1String("9")) {
        IfAanwezig(QStringLiteral("DIAMETER"), kk::editor::DiameterSleutel(T(403)));
        p.doorn = modAlgemeen::Val(Bewerkingscode.mid(2, 3));
        p.korrektie = Diametercorrectie;
    }
    p.vormfiguur = Vormfiguur;
    p.aantal = T(405);
    p.diameter = T(403);
    p.soortgewicht = T(17);
    p.eenheid = Parameter::Lengteeenheid();
    p.duits = DuitseUitvoer == 1;
    for (int i = 1; i <= 10; ++i) {
        p.lengteCel[i] = T(497 + 4 * i);
        p.verloopCel[i] = T(498 + 4 * i);
        p.hoekCel[i] = T(540 + i);
    }
    p.eenheidsgewicht = T(404);
    p.lengteveld = T(409);
    p.spiraalDiameter = T(701);
    p.spiraalSpoed = T(703);
    p.spiraalWindingen = T(704);
    p.halveCirkel = T(710);
    p.kwartLengte = T(720);
    const kk::editor::Postwaardes w = kk::editor::BerekenPost(p);
    const kk::editor::Posttekst t = kk::editor::ToonWaardes(w, Parameter::Lengteeenheid());
    ZetTekst(404, t.egewicht);
    ZetTekst(409, t.lengte);
    ZetTekst(410, t.klengte);
    ZetTekst(411, t.klengte2);
    ZetTekst(412, t.bgewicht);
    ZetTekst(413, t.ngewicht);
    if (w.metOpmerking) ZetTekst(417, w.opmerking);
}

void frmAlgemeen::BepalenGewichten()
{
    const QString tabel = Niveautabellen[4];
    if (KnikkaartID == 0 || !IsPosttabel(tabel)) return;
    try {
        // Booked once: a second sum (a refused close, then another) books only what changed since.
        OudGewicht = kk::editor::BewaarKnikkaartgewicht(tabel, KnikkaartID, Nettogewichten(T(18)), OudGewicht,
                                                        T(306), Parameter::PlanningAan());
    } catch (const kk::DbFout& f) {
        // A sum that could not be read must not overwrite the stored weight with 0.
        MeldFout(f);
    }
}
