// Saving the record of the current level (the OK button): the level's boxes normalised, the
// record written as one whole, and what follows.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Getallen.h"
#include "editor/Postberekening.h"
#include "editor/Recordopslag.h"
#include "editor/Weekgewicht.h"
#include "schema/Kolommen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>
#include <optional>

using namespace modKnikkaarten;
using namespace kk::editor;

namespace {

QString Niveaunaam(int niveau)
{
    static const char* namen[] = {"Project", "Onderdeel", "Tekening", "Knikkaart", "Post"};
    return QString::fromLatin1(namen[std::clamp(niveau, 0, 4)]);
}

} // namespace

QString frmAlgemeen::Melding(const QString& nederlands)
{
    try {
        return Vertaal(nederlands, QStringLiteral("txt"), nederlands);
    } catch (const kk::DbFout&) {
        return nederlands;
    }
}

void frmAlgemeen::MaakBewaarklaar(int niveau)
{
    for (const Veldbeschrijving& v : Niveauvelden(niveau, Instellingen())) {
        if (v.bewaar == Bewaarregel::Geen) continue;
        if (v.bewaar == Bewaarregel::Tonen) Tonen(v.box);
        else ZetTekst(v.box, Bewaartekst(v, T(v.box)));
    }
}

bool frmAlgemeen::SoortBijHetBewaren()
{
    // The code step fills the cut code and the weld box with their defaults; what was typed in
    // them after the code stays.
    const QString knip = T(Postvak::KNIPBEW), las = T(Postvak::LAS);
    if (CodeStap() == Postvak::NUMMER) return false;
    if (!knip.trimmed().isEmpty()) ZetTekst(Postvak::KNIPBEW, knip);
    if (MetLassen && !las.trimmed().isEmpty()) ZetTekst(Postvak::LAS, las);
    return true;
}

bool frmAlgemeen::OpslaanNiveau()
{
    const int n = Niveau;
    const QString tabel = Niveautabellen[n];
    if (n == 4 && !IsPosttabel(tabel)) return false;

    if (n < 0 || n > 4) return false;
    // The level's boxes are normalised as the statement will write them; a post's values are
    // computed first.
    if (n == 4) {
        // A post is never stored without its kind: without one it would weigh nothing and be left
        // off the schedule print. The code is checked as Enter checks it, the shape looked up.
        if (NieuwRecord && codeOngecontroleerd && !SoortBijHetBewaren()) return false;
        // A type that was typed, and the type of a new post, is stored only as its table has it,
        // also when the post is saved without Enter in the type box.
        const QString typetabel = kk::editor::Typetabel(PostSoort);
        if (!typetabel.isEmpty() && (NieuwRecord || typeOngecontroleerd) && !TypeGevonden(typetabel)) return false;
        // A spiral's or arc's diameter is checked at every save: saved without Enter in its box,
        // a diameter that is not a number would store the post with no weight.
        if (!DiameterGeldig()) return false;
        if (PostSoort == QLatin1String("P")) Nettenp();
        BepalenWaardes();
    }
    MaakBewaarklaar(n);
    if (n == 4) Vormfiguur = Vormfiguur.leftJustified(kk::schema::Figuurtekstlengte, ' ', true);

    // The statement of the level for the record's ID; a new record names its parent.
    const auto tekst = [this](int i) { return T(i); };
    const bool nieuw = NieuwRecord;
    const int fase = cmbVoorstel->currentIndex();
    auto opdracht = [=, this](double id) {
        switch (n) {
        case 0: return kk::editor::Projectopdracht(tekst, id, Aanhaling);
        case 1: return kk::editor::Onderdeelopdracht(tekst, id, nieuw ? ProjectID : 0, Aanhaling);
        case 2: return kk::editor::Tekeningopdracht(tekst, id, nieuw ? ProjectID : 0, Aanhaling);
        case 3: return kk::editor::Knikkaartopdracht(tekst, fase, id, nieuw ? OnderdeelID : 0, Aanhaling);
        default:
            return kk::editor::Postopdracht(tekst, Vormfiguur, PostSoort, tabel, id, nieuw ? KnikkaartID : 0, Parameter::Lengteeenheid(),
                                            Aanhaling);
        }
    };

    kk::editor::Recordopslag record;
    record.tabel = tabel;
    record.id = nieuw ? 0 : HuidigID;
    record.nieuw = nieuw;
    record.nummer = kk::editor::Nummerwaarde(n, T(Nummervak(n)));
    record.oudNummer = nieuw ? QString() : HuidigNummer;
    // Numbers count within the parent; schedule numbers over the whole project where they run on.
    if (n == 3 && Parameter::DoorlopendeKnikkaartnummers()) record.nummerbereik = KnikkaartenVanProject(ProjectID);
    else if (n <= 3) record.nummerbereik = Ouder(n, ProjectID, OnderdeelID, KnikkaartID).Voorwaarde();
    record.nummerControle = n <= 3;
    record.opdracht = opdracht;
    record.wie = QStringLiteral("frmAlgemeen");
    // A schedule that moves to another delivery date takes its planned weight along, in the
    // transaction of the change: the weight and the date as the row holds them under its lock,
    // whatever this screen loaded or another workstation saved since.
    const QString leverdatum = T(Knikkaartvak::LDATUM);
    const bool planning = n == 3 && !nieuw && Parameter::PlanningAan();
    if (planning) {
        record.stand = leverdatum;
        auto opgeslagen = std::make_shared<std::optional<QPair<QString, double>>>();
        record.ervoor = [opgeslagen](double id) {
            opgeslagen->reset();
            const auto a = Verbinding.Vraag(QStringLiteral("select LDATUM,GEWICHT from KNIKKAART where ID=? for update"),
                                            {qlonglong(id)});
            if (a.rijen.isEmpty()) return;
            const auto& rij = a.rijen.first();
            *opgeslagen = qMakePair(kk::VariantTekst(rij.value(a.Kolom(QStringLiteral("LDATUM")))).trimmed(),
                                    rij.value(a.Kolom(QStringLiteral("GEWICHT"))).toDouble());
        };
        record.erbij = [opgeslagen, leverdatum](const kk::editor::Opslagantwoord*) {
            if (!*opgeslagen) return;
            const auto& [van, gewicht] = **opgeslagen;
            if (van == leverdatum) return;
            BoekInTransactie(Verbinding, van, -gewicht);
            BoekInTransactie(Verbinding, leverdatum, gewicht);
        };
    }

    const auto u = kk::editor::BewaarRecord(record, onbeslist);
    if (!u.Bewaard()) {
        // Nothing was written, or nobody can tell yet: the record stays on screen as typed.
        MeldOpslag(u, windowTitle());
        return false;
    }
    // Nothing was written: the record stays on screen as typed.
    if (u.waarde.uitkomst == kk::editor::Recorduitkomst::NummerBezet) {
        kk::MsgBox(Melding(QStringLiteral("Nummer reeds aanwezig")), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return false;
    }
    if (u.waarde.uitkomst == kk::editor::Recorduitkomst::Verdwenen) {
        kk::MsgBox(Melding(Niveaunaam(n) + QStringLiteral(" bestaat niet meer")), kk::Knoppen::OK, kk::Pictogram::Geen,
                   windowTitle());
        return false;
    }
    HuidigID = u.waarde.id;
    // A record found stored after a break is shown under the number it was stored with.
    HuidigNummer = u.waarde.nummer;
    MeldOpslag(u, windowTitle());

    // A new project's post table follows its row; should that fail, the project gets it when
    // its parts are next opened.
    if (n == 0 && nieuw) {
        Niveautabellen[4] = Posttabelnaam(HuidigID);
        if (!kk::editor::MaakNieuwePosttabel(Niveautabellen[4]))
            kk::MsgBox(QStringLiteral("Het project is opgeslagen. Als zijn posttabel nog ontbreekt, wordt die gemaakt wanneer "
                                      "u de onderdelen van het project opent."),
                       kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
    }
    if (planning) OudeLeverdatum = leverdatum;
    return true;
}

void frmAlgemeen::cmdOK_Click()
{
    // The box being typed in is left first, also when OK is pressed by its shortcut, so the
    // last typed value is never lost.
    if (auto* veld = qobject_cast<QLineEdit*>(focusWidget())) {
        const QString naam = veld->objectName();
        if (naam.startsWith(QLatin1String("Tekst_")) && Tekst(naam.mid(6).toInt()) == veld) Verlaten(naam.mid(6).toInt());
    }
    if (!cmdOK->isEnabled()) return;
    if (!OpslaanNiveau()) return;

    // 5. After a new post the next new post begins; otherwise the record shows as stored.
    const int n = Niveau;
    if (n == 4 && NieuwRecord) {
        cmdNew_Click(4);
        return;
    }
    cmdCancel_Click();
    if (QLineEdit* nummer = Tekst(Nummervak(n))) {
        nummer->setEnabled(true);
        nummer->setFocus();
    }
}
