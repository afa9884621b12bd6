// Saving the record of the current level: a new record's blank row and ID, the one UPDATE of
// the level through the change log, and what follows.
#include "editor/frmAlgemeen.h"

#include "core/Globalen.h"
#include "core/Opmaak.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Opslaan.h"
#include "editor/Weekgewicht.h"
#include "schema/Tabeldefinitie.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace modKnikkaarten;

namespace {
int Eenheid() { return ParameterW1[9] == 0 ? 1 : ParameterW1[9]; }
}

void frmAlgemeen::VerwijderNieuw(int niveau, double id, const QString& vorigePosttabel)
{
    // The blank row of a save that failed goes again, and with a new project its post table.
    try {
        if (id > 0) Uitvoeren(QStringLiteral("delete from ") + Niveautabellen[niveau] + QStringLiteral(" where ID=")
                              + QString::number(qlonglong(id)));
        if (niveau == 0 && id > 0) {
            const QString tabel = Posttabelnaam(id);
            if (IsPosttabel(tabel)) Uitvoeren(QStringLiteral("Drop TABLE IF EXISTS ") + tabel);
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    if (niveau == 0) Niveautabellen[4] = vorigePosttabel;
}

bool frmAlgemeen::OpslaanNiveau()
{
    const int n = Niveau;
    const QString tabel = Niveautabellen[n];
    if (n == 4 && !IsPosttabel(tabel)) return false;
    const QString vorigePosttabel = Niveautabellen[4];
    double id = HuidigID;

    // 1. A new record gets its blank row and ID; a new project its post table.
    if (NieuwRecord) {
        id = 0;
        try {
            id = NieuwID(tabel, true);
            if (n == 0) {
                Niveautabellen[4] = Posttabelnaam(id);
                QString naam = Niveautabellen[4];
                MaakTabel(naam);
            }
        } catch (const kk::DbFout& f) {
            MeldFout(f);
            VerwijderNieuw(n, id, vorigePosttabel);
            return false;
        }
    }

    // 2. The level's boxes are normalised and its statement built.
    QString opdracht;
    const auto tekst = [this](int i) { return T(i); };
    switch (n) {
    case 0:
        for (int i : {11, 12}) ZetTekst(i, modAlgemeen::ControleerDatum(T(i), false));
        if (modAlgemeen::AlleenCijfers(T(16)).isEmpty()) ZetTekst(16, QStringLiteral("0"));
        if (const QString c = modAlgemeen::AlleenCijfers(T(17)); c.isEmpty() || c == QLatin1String("0000000"))
            ZetTekst(17, QStringLiteral("0,007850"));
        if (T(18).trimmed().isEmpty()) ZetTekst(18, QStringLiteral("N"));
        if (modAlgemeen::AlleenCijfers(T(30)).isEmpty()) ZetTekst(30, QStringLiteral("0,00"));
        opdracht = kk::editor::Projectopdracht(tekst, id, Aanhaling);
        break;
    case 1:
        for (int i : {103, 104, 105}) Tonen(i);
        opdracht = kk::editor::Onderdeelopdracht(tekst, id, NieuwRecord ? ProjectID : 0, Aanhaling);
        break;
    case 2:
        for (int i : {204, 205}) ZetTekst(i, modAlgemeen::ControleerDatum(T(i), false));
        opdracht = kk::editor::Tekeningopdracht(tekst, id, NieuwRecord ? ProjectID : 0, Aanhaling);
        break;
    case 3:
        ZetTekst(307, T(307).toUpper() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N"));
        if (kk::editor::Waarde(WisselDecimaalteken(T(308))) == 0) ZetTekst(308, QStringLiteral("1"));
        opdracht = kk::editor::Knikkaartopdracht(tekst, cmbVoorstel->currentIndex(), id, NieuwRecord ? OnderdeelID : 0,
                                                 Aanhaling);
        break;
    case 4:
        if (PostSoort == QLatin1String("P")) Nettenp();
        BepalenWaardes();
        if (T(415) != QLatin1String("J")) ZetTekst(415, QStringLiteral("N"));
        ZetTekst(418, MetLassen && T(418).toUpper() == QLatin1String("J") ? QStringLiteral("J") : QStringLiteral("N"));
        Vormfiguur = Vormfiguur.leftJustified(700, ' ', true);
        opdracht = kk::editor::Postopdracht(tekst, Vormfiguur, PostSoort, tabel, id, NieuwRecord ? KnikkaartID : 0,
                                            Eenheid(), Aanhaling);
        break;
    default:
        return false;
    }

    // 3 and 4. The change log, then the statement; a failure leaves the screen as typed and
    // no blank row behind.
    try {
        UitvoerenMetLog(QStringLiteral("frmAlgemeen"), opdracht);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        if (NieuwRecord) VerwijderNieuw(n, id, vorigePosttabel);
        return false;
    }
    HuidigID = id;
    HuidigNummer = T(n * 100 + 1);

    // A schedule that moves to another delivery date takes its planned weight along.
    if (n == 3 && !NieuwRecord && ParameterW1[11] == 1 && T(306) != OudeLeverdatum) {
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
