// New records at every level, the proposed numbers and the continuation schedule.
#include "core/Database.h"
#include "editor/frmAlgemeen/frmAlgemeen.h"
#include "core/modAlgemeen.h"

#include "core/Globalen.h"
#include "core/Klok.h"
#include "core/Tekens.h"
#include "core/modKnikkaarten.h"
#include "editor/Getallen.h"
#include "editor/Postrecords.h"
#include "core/Opmaak.h"
#include "core/Vertaal.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace modKnikkaarten;

QString frmAlgemeen::Laatste()
{
    const QString tabel = Niveautabellen[Niveau];
    if (Niveau == 4 && !IsPosttabel(tabel)) return QString();
    QString opdracht = QStringLiteral("select NUMID from ") + tabel;
    if (Niveau == 1 || Niveau == 2) opdracht += QStringLiteral(" where KOPID=") + QString::number(qlonglong(ProjectID));
    else if (Niveau == 3) opdracht += QStringLiteral(" where ONDID=") + QString::number(qlonglong(OnderdeelID));
    else if (Niveau == 4) opdracht += QStringLiteral(" where KKID=") + QString::number(qlonglong(KnikkaartID));
    opdracht += QStringLiteral(" order by NUMID desc") + Limiet;
    kk::Recordset rs;
    rs.Open(Verbinding, opdracht);
    if (rs.Eof()) return QString();
    rs.MoveFirst();
    return rs.Tekst(0);
}

qint16 frmAlgemeen::BepalenVolgnummer()
{
    kk::Recordset rs;
    rs.Open(Verbinding, QStringLiteral("select KNIKKAART.NUMID from PROJECT, ONDERDEEL, KNIKKAART where PROJECT.ID=")
                            + QString::number(qlonglong(ProjectID))
                            + QStringLiteral(" and ONDERDEEL.KOPID=PROJECT.ID and KNIKKAART.ONDID=ONDERDEEL.ID"
                                             " order by KNIKKAART.NUMID desc")
                            + Limiet);
    if (rs.Eof()) return 1;
    rs.MoveFirst();
    return qint16(modAlgemeen::Val(rs.Tekst(0)) + 1);
}

qint16 frmAlgemeen::TellenPosten()
{
    const QString tabel = Niveautabellen[4];
    if (!IsPosttabel(tabel)) return 0;
    kk::Recordset rs;
    rs.Open(Verbinding, QStringLiteral("select count(*) from ") + tabel + QStringLiteral(" where KKID=")
                            + QString::number(qlonglong(KnikkaartID)));
    if (rs.Eof()) return 0;
    rs.MoveFirst();
    return qint16(rs.Getal(0));
}

void frmAlgemeen::AanmakenVervolgstaat()
{
    const double vorige = KnikkaartID;
    const QString vorigNummer = T(301);
    // Its blank row and its header are written together: no blank schedule stays behind.
    kk::Transactie transactie(Verbinding);
    const double id = NieuwID(QStringLiteral("KNIKKAART"), true);
    KnikkaartID = id;
    // Each text no longer than its column.
    auto tekst = [this](int box, int lengte) { return kk::KnipTekens(T(box), lengte); };
    try {
        ZetTekst(301, QString::number(BepalenVolgnummer()));
        Tonen(301);
        Uitvoeren(QStringLiteral("update KNIKKAART set NUMID=?, OMSCHRIJVING=?, TEKENING=?, MAKER=?, CDATUM=?, LDATUM=?, "
                                 "PRELAS=?, AANTAL=")
                      + kk::editor::Puntgetal(modAlgemeen::Val(WisselDecimaalteken(T(308))))
                      + QStringLiteral(", VOORSTEL=") + QString::number(cmbVoorstel->currentIndex())
                      + QStringLiteral(", GEWICHT=0, VRACHT=0, VRNR='', NOTA=0, ONDID=")
                      + QString::number(qlonglong(OnderdeelID)) + QStringLiteral(", BONNR=0 where ID=")
                      + QString::number(qlonglong(id)),
                  {tekst(301, 5), tekst(302, 50), tekst(303, 14), tekst(304, 2), tekst(305, 8), tekst(306, 8), tekst(307, 1)});
        transactie.Commit();
    } catch (const kk::DbFout&) {
        // The screen stays on the full schedule.
        KnikkaartID = vorige;
        ZetTekst(301, vorigNummer);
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
            if (T(1).startsWith('0') && Parameter::MaxPostenPerKnikkaart() > 0 && TellenPosten() >= Parameter::MaxPostenPerKnikkaart()) {
                QApplication::beep();
                volgendePost = QString::number(qlonglong(modAlgemeen::Val(T(401))) + 1);
                BepalenGewichten();
                AanmakenVervolgstaat();
            }
            kleur = T(414);
            bestemming = T(416);
            PostSoort.clear();
            Vormfiguur.clear();
            Weergave();
        }
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    for (int i = n * 100 + 1; i <= n * 100 + AantalVelden[n]; ++i) {
        Tekst(i)->setEnabled(true);
        ZetTekst(i, QStringLiteral(" "));
        // The blank stands selected, so that what is typed takes its place.
        Tekst(i)->selectAll();
    }
    if (n == 0) Tekst(30)->setEnabled(true);
    Gewijzigd();
    if (n == 3) {
        ZetTekst(305, kk::Klok::Vandaag().toString(QStringLiteral("dd-MM-yy")));
        Fase = 0;
        cmbVoorstel->setCurrentIndex(0);
        Vergrendeld = false;
        Vrachtlabel->clear();
        Vracht1label->clear();
    }
    if (n == 4) {
        PostSoort.clear();
        Vormfiguur.clear();
        ZetTekst(414, kleur);
        ZetTekst(416, bestemming);
    }
    HuidigID = 0;
    Koers[n]->setEnabled(false);
    NieuwRecord = true;
    if (n == 0 && Parameter::Projectnummerbreedte() > 5) {
        Tekst(1)->setFocus();
        return;
    }
    try {
        QString nummer;
        if (n == 3 && Parameter::DoorlopendeKnikkaartnummers()) nummer = QString::number(BepalenVolgnummer());
        else if (!volgendePost.isEmpty()) nummer = volgendePost;
        else nummer = QString::number(qlonglong(modAlgemeen::Val(Laatste())) + 1);
        ZetTekst(n * 100 + 1, nummer);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
    Tonen(n * 100 + 1);
    if (QLineEdit* t = Tekst(n * 100 + 2)) {
        t->setEnabled(true);
        t->setFocus();
    }
}
