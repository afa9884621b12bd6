// New records at every level, the proposed numbers and the continuation schedule.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Globalen.h"
#include "core/Klok.h"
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
    if (Niveau == 4 && !IsPosttabel(tabel)) return QString();
    return LaatsteNummer(tabel, Ouder(Niveau, ProjectID, OnderdeelID, KnikkaartID));
}

qint16 frmAlgemeen::BepalenVolgnummer() { return qint16(VolgendKnikkaartnummer(ProjectID)); }

qint16 frmAlgemeen::TellenPosten()
{
    const QString tabel = Niveautabellen[4];
    if (!IsPosttabel(tabel)) return 0;
    return qint16(AantalPosten(tabel, KnikkaartID));
}

void frmAlgemeen::AanmakenVervolgstaat()
{
    const double vorige = KnikkaartID;
    const QString vorigNummer = T(Knikkaartvak::NUMID);
    // Its blank row and its header are written together: no blank schedule stays behind.
    kk::Transactie transactie(Verbinding);
    const double id = NieuwID(QStringLiteral("KNIKKAART"), true);
    KnikkaartID = id;
    try {
        ZetTekst(Knikkaartvak::NUMID, QString::number(BepalenVolgnummer()));
        Tonen(Knikkaartvak::NUMID);
        SchrijfVervolgstaat([this](int box) { return T(box); }, cmbVoorstel->currentIndex(), id, OnderdeelID);
        transactie.Commit();
    } catch (const kk::DbFout&) {
        // The screen stays on the full schedule.
        KnikkaartID = vorige;
        ZetTekst(Knikkaartvak::NUMID, vorigNummer);
        throw;
    }
    OudGewicht = 0;
}

void frmAlgemeen::cmdNew_Click(int)
{
    const int n = Niveau;
    QString volgendePost;
    QString kleur, bestemming;
    try {
        if (n == 4) {
            if (T(Projectvak::NUMID).startsWith('0') && Parameter::MaxPostenPerKnikkaart() > 0
                && TellenPosten() >= Parameter::MaxPostenPerKnikkaart()) {
                QApplication::beep();
                volgendePost = QString::number(qlonglong(modAlgemeen::Val(T(Postvak::NUMID))) + 1);
                BepalenGewichten();
                AanmakenVervolgstaat();
            }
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
    }
    HuidigID = 0;
    Koers[n]->setEnabled(false);
    NieuwRecord = true;
    if (n == 0 && Parameter::Projectnummerbreedte() > 5) {
        Tekst(Projectvak::NUMID)->setFocus();
        return;
    }
    try {
        QString nummer;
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
