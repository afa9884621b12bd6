// New records at every level, the proposed numbers and the continuation schedule.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Dialogen.h"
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
#include <optional>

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
    if (onbeslisteVervolgstaat > 0) {
        // The last one broke off at its commit unresolved: stored, it is the one to go on with.
        const double eerder = onbeslisteVervolgstaat;
        const Nazicht nazicht = RijNaBreuk(Verbinding, QStringLiteral("KNIKKAART"), eerder);
        if (nazicht == Nazicht::Onbekend) {
            kk::DbFout f(QStringLiteral("Lost connection to server"), QString());
            f.verbindingVerloren = true;
            throw f;
        }
        if (nazicht == Nazicht::Opgeslagen) {
            // Read before it is let go: should the read fail, the next New looks again.
            const auto a = Verbinding.Vraag(QStringLiteral("select NUMID from KNIKKAART where ID=?"), {qlonglong(eerder)});
            onbeslisteVervolgstaat = 0;
            KnikkaartID = eerder;
            ZetTekst(Knikkaartvak::NUMID, a.rijen.isEmpty() ? QString() : kk::VariantTekst(a.rijen.first().value(0)));
            Tonen(Knikkaartvak::NUMID);
            OudGewicht = 0;
            kk::MsgBox(VerbrokenWelOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
            return;
        }
        onbeslisteVervolgstaat = 0;
    }
    // Its blank row and its header are written together: no blank schedule stays behind.
    std::optional<kk::Transactie> transactie;
    transactie.emplace(Verbinding);
    const double id = NieuwID(QStringLiteral("KNIKKAART"), true);
    KnikkaartID = id;
    try {
        ZetTekst(Knikkaartvak::NUMID, QString::number(BepalenVolgnummer()));
        Tonen(Knikkaartvak::NUMID);
        SchrijfVervolgstaat([this](int box) { return T(box); }, cmbVoorstel->currentIndex(), id, OnderdeelID);
        transactie->Commit();
    } catch (const kk::DbFout& f) {
        transactie.reset();
        // A break may have come after the server committed: the row tells.
        const Nazicht nazicht = f.verbindingVerloren ? RijNaBreuk(Verbinding, QStringLiteral("KNIKKAART"), id)
                                                     : Nazicht::NietOpgeslagen;
        if (nazicht == Nazicht::Opgeslagen) {
            OudGewicht = 0;
            kk::MsgBox(VerbrokenWelOpgeslagen(), kk::Knoppen::OK, kk::Pictogram::Waarschuwing, windowTitle());
            return;
        }
        // The screen stays on the full schedule.
        KnikkaartID = vorige;
        ZetTekst(Knikkaartvak::NUMID, vorigNummer);
        if (!f.verbindingVerloren) throw;
        if (nazicht == Nazicht::Onbekend) {
            onbeslisteVervolgstaat = id;
            throw;
        }
        kk::DbFout niet = f;
        niet.nietOpgeslagen = true;
        throw niet;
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
    onbeslist.reset();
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
