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
#include "editor/Getallen.h"
#include "editor/Recordopslag.h"
#include "editor/Weekgewicht.h"
#include "schema/Tabeldefinitie.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace modKnikkaarten;

namespace {

QString Niveaunaam(int niveau)
{
    static const char* namen[] = {"Project", "Onderdeel", "Tekening", "Knikkaart", "Post"};
    return QString::fromLatin1(namen[std::clamp(niveau, 0, 4)]);
}

// A message of the save in the user's language; in Dutch where the texts cannot be read.
QString Melding(const QString& nederlands)
{
    try {
        return Vertaal(nederlands, QStringLiteral("txt"), nederlands);
    } catch (const kk::DbFout&) {
        return nederlands;
    }
}

} // namespace

bool frmAlgemeen::OpslaanNiveau()
{
    const int n = Niveau;
    const QString tabel = Niveautabellen[n];
    if (n == 4 && !IsPosttabel(tabel)) return false;

    // The level's boxes are normalised as the statement will write them.
    switch (n) {
    case 0:
        for (int i : {11, 12}) ZetTekst(i, modAlgemeen::ControleerDatum(T(i), false));
        if (modAlgemeen::AlleenCijfers(T(16)).isEmpty()) ZetTekst(16, QStringLiteral("0"));
        if (const QString c = modAlgemeen::AlleenCijfers(T(17)); c.isEmpty() || c == QLatin1String("0000000"))
            ZetTekst(17, QStringLiteral("0,007850"));
        if (T(18).trimmed().isEmpty()) ZetTekst(18, QStringLiteral("N"));
        if (modAlgemeen::AlleenCijfers(T(30)).isEmpty()) ZetTekst(30, QStringLiteral("0,00"));
        break;
    case 1:
        for (int i : {103, 104, 105}) Tonen(i);
        break;
    case 2:
        for (int i : {204, 205}) ZetTekst(i, modAlgemeen::ControleerDatum(T(i), false));
        break;
    case 3:
        ZetTekst(307, T(307).toUpper() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N"));
        if (modAlgemeen::Val(WisselDecimaalteken(T(308))) == 0) ZetTekst(308, QStringLiteral("1"));
        break;
    case 4:
        if (PostSoort == QLatin1String("P")) Nettenp();
        BepalenWaardes();
        if (T(415) != QLatin1String("J")) ZetTekst(415, QStringLiteral("N"));
        ZetTekst(418, MetLassen && T(418).toUpper() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N"));
        Vormfiguur = Vormfiguur.leftJustified(700, ' ', true);
        break;
    default:
        return false;
    }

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
    record.nummer = kk::editor::Nummerwaarde(n, T(n * 100 + 1));
    record.oudNummer = nieuw ? QString() : HuidigNummer;
    // Numbers count within the parent; schedule numbers over the whole project where they run on.
    const QString project = QString::number(qlonglong(ProjectID));
    if (n == 1 || n == 2) record.nummerbereik = QStringLiteral("KOPID=") + project;
    else if (n == 3 && Parameter::DoorlopendeKnikkaartnummers())
        record.nummerbereik = QStringLiteral("ONDID in (select ID from ONDERDEEL where KOPID=") + project + ')';
    else if (n == 3) record.nummerbereik = QStringLiteral("ONDID=") + QString::number(qlonglong(OnderdeelID));
    record.nummerControle = n <= 3;
    record.opdracht = opdracht;
    record.wie = QStringLiteral("frmAlgemeen");

    kk::editor::Opslagantwoord antwoord;
    try {
        antwoord = kk::editor::BewaarRecord(record);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return false;
    }
    // Nothing was written: the record stays on screen as typed.
    if (antwoord.uitkomst == kk::editor::Opslaguitkomst::NummerBezet) {
        kk::MsgBox(Melding(QStringLiteral("Nummer reeds aanwezig")), kk::Knoppen::OK, kk::Pictogram::Geen, windowTitle());
        return false;
    }
    if (antwoord.uitkomst == kk::editor::Opslaguitkomst::Verdwenen) {
        kk::MsgBox(Melding(Niveaunaam(n) + QStringLiteral(" bestaat niet meer")), kk::Knoppen::OK, kk::Pictogram::Geen,
                   windowTitle());
        return false;
    }
    HuidigID = antwoord.id;
    HuidigNummer = T(n * 100 + 1);

    // A new project's post table follows its row; should that fail, the project gets it when
    // its parts are next opened.
    if (n == 0 && nieuw) {
        Niveautabellen[4] = Posttabelnaam(HuidigID);
        try {
            QString naam = Niveautabellen[4];
            MaakTabel(naam);
        } catch (const kk::DbFout& f) {
            MeldFout(f);
        }
    }

    // A schedule that moves to another delivery date takes its planned weight along.
    if (n == 3 && !nieuw && Parameter::PlanningAan() && T(306) != OudeLeverdatum) {
        try {
            BoekWeekgewicht(OudeLeverdatum, -OudGewicht);
            BoekWeekgewicht(T(306), OudGewicht);
        } catch (const kk::DbFout&) {
        }
        OudeLeverdatum = T(306);
    }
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
    if (QLineEdit* nummer = Tekst(n * 100 + 1)) {
        nummer->setEnabled(true);
        nummer->setFocus();
    }
}
