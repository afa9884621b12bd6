// New records at every level, the proposed numbers and the continuation schedule.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Opslag.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Editorgegevens.h"
#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace modKnikkaarten;
using namespace kk::editor;

QString frmAlgemeen::Laatste()
{
    const QString tabel = Niveautabellen[Niveau];
    // Without a post table there is no last post; the caller then counts on from an empty number.
    if (Niveau == 4 && !IsPosttabel(tabel)) return QString();
    // The highest number is looked up only among the records with the current parent.
    return LaatsteNummer(tabel, Ouder(Niveau, ProjectID, OnderdeelID, KnikkaartID));
}

qint16 frmAlgemeen::BepalenVolgnummer() { return qint16(VolgendKnikkaartnummer(ProjectID)); }

qint16 frmAlgemeen::TellenPosten()
{
    const QString tabel = Niveautabellen[4];
    if (!IsPosttabel(tabel)) return 0;
    // Counts the posts of the current card; it is 0 when there is no post table.
    return qint16(AantalPosten(tabel, KnikkaartID));
}

bool frmAlgemeen::AanmakenVervolgstaat()
{
    // The new schedule is built from the texts of the boxes, the proposal chosen and the current
    // project and part.
    const auto u = MaakVervolgstaat([this](int box) { return T(box); }, cmbVoorstel->currentIndex(), ProjectID, OnderdeelID,
                                    onbeslisteVervolgstaat);
    MeldOpslag(u, windowTitle());
    // Not made, or nobody can tell yet: the screen stays on the full schedule.
    if (!u.Bewaard()) return false;
    // The screen moves on to the new schedule, and its weight starts from 0.
    KnikkaartID = u.waarde.id;
    ZetTekst(Knikkaartvak::NUMID, u.waarde.nummer);
    Tonen(Knikkaartvak::NUMID);
    OudGewicht = 0;
    return true;
}

void frmAlgemeen::cmdNew_Click(int)
{
    const int n = Niveau;
    QString volgendePost;
    QString kleur, bestemming;
    try {
        if (n == 4) {
            // When a card whose project number starts with 0 has reached the post limit, the next
            // post goes on a continuation schedule. Its number carries on from the current post,
            // and the new record is dropped if no schedule is made.
            if (T(Projectvak::NUMID).startsWith('0') && Parameter::MaxPostenPerKnikkaart() > 0
                && TellenPosten() >= Parameter::MaxPostenPerKnikkaart()) {
                QApplication::beep();
                volgendePost = QString::number(qlonglong(modAlgemeen::Val(T(Postvak::NUMID))) + 1);
                BepalenGewichten();
                if (!AanmakenVervolgstaat()) return;
            }
            // Colour and destination carry over from the post on screen to the new one.
            kleur = T(Postvak::KLEUR);
            bestemming = T(Postvak::BESTEMMING);
            PostSoort.clear();
            Vormfiguur.clear();
            Weergave();
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    for (int i = Nummervak(n); i < Nummervak(n) + AantalVelden[n]; ++i) {
        Tekst(i)->setEnabled(true);
        // Each box gets a single blank, not an empty text.
        ZetTekst(i, QStringLiteral(" "));
        // The blank stands selected, so that what is typed takes its place.
        Tekst(i)->selectAll();
    }
    if (n == 0) Tekst(Projectvak::GELEV_GW)->setEnabled(true);
    Gewijzigd();
    if (n == 3) {
        ZetTekst(Knikkaartvak::CDATUM, kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")));
        Fase = 0;
        cmbVoorstel->setCurrentIndex(0);
        Vergrendeld = false;
        Vrachtlabel->clear();
        Vracht1label->clear();
    }
    if (n == 4) {
        PostSoort.clear();
        Vormfiguur.clear();
        ZetTekst(Postvak::KLEUR, kleur);
        ZetTekst(Postvak::BESTEMMING, bestemming);
        typeOngecontroleerd = false;
        // The code of a new post still has to be checked; its type does not.
        codeOngecontroleerd = true;
    }
    HuidigID = 0;
    Koers[n]->setEnabled(false);
    NieuwRecord = true;
    onbeslist.reset();
    // Project numbers wider than five are typed in full, so no number is proposed.
    if (n == 0 && Parameter::Projectnummerbreedte() > 5) {
        Tekst(Projectvak::NUMID)->setFocus();
        return;
    }
    try {
        QString nummer;
        // A card number comes from the continuous count when that is on. Otherwise the number is
        // the continuation number, or the last number plus one: after 17 it is 18.
        if (n == 3 && Parameter::DoorlopendeKnikkaartnummers()) nummer = QString::number(BepalenVolgnummer());
        else if (!volgendePost.isEmpty()) nummer = volgendePost;
        else nummer = QString::number(qlonglong(modAlgemeen::Val(Laatste())) + 1);
        ZetTekst(Nummervak(n), nummer);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    Tonen(Nummervak(n));
    // The box after the number.
    if (QLineEdit* t = Tekst(Nummervak(n) + 1)) {
        t->setEnabled(true);
        t->setFocus();
    }
}
