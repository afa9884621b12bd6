// The waybill editor on a project of 2,000 schedules: its schedule grid and the save of a new
// waybill of 200 of them, each beside its floor. The project is added for these two and
// removed after, so the other measures see the data as they were filled.
#include "Banken.h"
#include "Meting.h"

#include "core/Database.h"
#include "core/Globalen.h"
#include "core/MDIKnikkaarten.h"
#include "core/Opmaak.h"
#include "core/Opslag.h"
#include "core/modKnikkaarten.h"
#include "waybills/Vrachtbriefopslag.h"
#include "waybills/frmVrachtbrief.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <cmath>

using namespace modKnikkaarten;

namespace bank {

namespace {

// 20 parts of 100 schedules make the 2,000-schedule project.
constexpr int Delen = 20;
constexpr int StatenPerDeel = 100;
// The first 200 schedule IDs are the ones selected for the saved waybill.
constexpr int Geselecteerd = 200;
const QString Projectnummer = QStringLiteral("9900");

// Returns the first column of the first row as an integer; value() yields a default when there is
// no row, which gives 0.
qlonglong Vraaggetal(const QString& opdracht, const kk::Parameters& p = {})
{
    return Verbinding.Vraag(opdracht, p).rijen.value(0).value(0).toLongLong();
}

// IDs of the added project and of its first part and first schedule. Parts and schedules take
// consecutive IDs from these, which lets delen() and the ID ranges below select them.
struct Grootproject {
    qlonglong id = 0, eersteDeel = 0, eersteStaat = 0;
    QString delen() const
    {
        // For eersteDeel 41 this gives "ONDID between 41 and 60".
        return QStringLiteral("ONDID between %1 and %2").arg(eersteDeel).arg(eersteDeel + Delen - 1);
    }
};

Grootproject MaakProject()
{
    Grootproject p;
    // Each new ID follows the largest one already present, so the added rows do not collide with
    // the filled data.
    p.id = Vraaggetal(QStringLiteral("select max(ID)+1 from PROJECT"));
    p.eersteDeel = Vraaggetal(QStringLiteral("select max(ID)+1 from ONDERDEEL"));
    p.eersteStaat = Vraaggetal(QStringLiteral("select max(ID)+1 from KNIKKAART"));
    Uitvoeren(QStringLiteral("insert into PROJECT (ID,NUMID,OMSCHRY,AANNEME,AFLADRE,AFLPOST,AFLPLAA,NETTOJN) "
                             "values (?,?,'Groot project','Aannemer','Kade 1','1234 AB','Rotterdam','N')"),
              {p.id, Projectnummer});
    // seq_1_to_N is a sequence table that yields 1 to N. Parts get NUMIDs '01' to '20'.
    Uitvoeren(QStringLiteral("insert into ONDERDEEL (ID,NUMID,OMSCHRIJVING,KOPID) "
                             "select %1 + seq - 1,lpad(seq,2,'0'),concat('Deel ',seq),%2 from seq_1_to_%3")
                  .arg(p.eersteDeel).arg(p.id).arg(Delen));
    // Schedule numbers restart in each part. For seq 101: (100 % 100) + 1 gives '00001', and 100
    // div 100 puts it in part eersteDeel + 1. The weight (seq % 997) × 1.25 gives 2.5 for seq 2.
    // VRNR starts empty, so every schedule is free.
    Uitvoeren(QStringLiteral("insert into KNIKKAART (ID,NUMID,OMSCHRIJVING,CDATUM,LDATUM,AANTAL,GEWICHT,VRNR,ONDID) "
                             "select %1 + seq - 1,lpad(1 + (seq - 1) % %2,5,'0'),concat('Staat ',seq),'01-02-24',"
                             "'10-03-24',1,(seq % 997) * 1.25,'',%3 + (seq - 1) div %2 from seq_1_to_%4")
                  .arg(p.eersteStaat).arg(StatenPerDeel).arg(p.eersteDeel).arg(Delen * StatenPerDeel));
    return p;
}

// Undoes a save but keeps the project: removes its waybills and frees all its schedules, so the
// next run saves onto the same data.
void Ruim(const Grootproject& p)
{
    Uitvoeren(QStringLiteral("delete from VRACHTBRIEF where KOPID=?"), {p.id});
    Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='' where ") + p.delen());
}

// Removes everything MaakProject added, freeing the schedules first.
void Verwijder(const Grootproject& p)
{
    Ruim(p);
    Uitvoeren(QStringLiteral("delete from KNIKKAART where ") + p.delen());
    Uitvoeren(QStringLiteral("delete from ONDERDEEL where KOPID=?"), {p.id});
    Uitvoeren(QStringLiteral("delete from PROJECT where ID=?"), {p.id});
}

// The first 200 schedules selected, the other 1,800 listed free: what OK hands the save of a
// new waybill on which the user selected the first two parts.
kk::vrachtbrieven::Vrachtbriefopdracht Opdracht(const Grootproject& p, double* gewicht)
{
    kk::vrachtbrieven::Vrachtbriefopdracht o;
    o.velden[1] = QStringLiteral("Nieuw ..");
    o.velden[2] = Projectnummer;
    o.velden[3] = QStringLiteral("15-03-2024");
    o.velden[4] = QStringLiteral("Kade 1");
    o.velden[5] = QStringLiteral("1234 AB");
    o.velden[6] = QStringLiteral("Rotterdam");
    o.velden[7] = QStringLiteral("  50,00");
    // The first Geselecteerd IDs go to the selected list, the rest to the free list.
    for (int i = 0; i < Delen * StatenPerDeel; ++i)
        (i < Geselecteerd ? o.geselecteerd : o.vrij) << p.eersteStaat + i;
    *gewicht = double(Vraaggetal(QStringLiteral("select round(sum(GEWICHT)*100) from KNIKKAART where ID between ? and ?"),
                            {p.eersteStaat, p.eersteStaat + Geselecteerd - 1})) / 100;
    o.geselecteerdGewicht = *gewicht;
    return o;
}

// The floor of the save: the row with its values, the links and the weight, in one transaction.
void VloerBewaren(const Grootproject& p)
{
    // The insert, the links and the weight are made in one transaction, committed only after all
    // three succeed.
    kk::Transactie t(Verbinding);
    // A fixed number, so uitkomst can read back the floor's waybill by it.
    Uitvoeren(QStringLiteral("insert into VRACHTBRIEF (NUMID,KOPID,DATUM,AFLADR,AFLPST,AFLPL,KOSTEN,BEWERKING) "
                             "values ('2099010001',?,'2024-03-15','Kade 1','1234 AB','Rotterdam',50,0)"),
              {p.id});
    Uitvoeren(QStringLiteral("update KNIKKAART set VRNR='2099010001' where ID between ? and ?"),
              {p.eersteStaat, p.eersteStaat + Geselecteerd - 1});
    // last_insert_id() is the ID of the waybill inserted just above, so the weight of its linked
    // schedules lands on that row.
    Uitvoeren(QStringLiteral("update VRACHTBRIEF set GEWICHT=(select sum(GEWICHT) from KNIKKAART where "
                             "VRNR='2099010001') where ID=last_insert_id()"));
    t.Commit();
}

// The floor of the grid: one select, a plain grid of the same texts.
void VloerGrid(QTableWidget* grid, const Grootproject& p)
{
    const auto a = Verbinding.Vraag(QStringLiteral(
        "select o.NUMID,o.OMSCHRIJVING,k.NUMID,k.OMSCHRIJVING,k.GEWICHT,k.ID from ONDERDEEL o join KNIKKAART k "
        "on o.ID=k.ONDID where o.KOPID=? order by o.NUMID,k.NUMID"), {p.id});
    // Clearing to zero rows first drops the previous run's items, so each measured run builds
    // every cell anew.
    grid->setRowCount(0);
    grid->setRowCount(int(a.rijen.size()));
    QString deel;
    for (int r = 0; r < a.rijen.size(); ++r) {
        const auto& rij = a.rijen[r];
        const QString d = kk::VariantTekst(rij[0]);
        // The part text appears only on the first row of each part; deel holds the previous row's
        // part number.
        grid->setItem(r, 0, new QTableWidgetItem(d == deel ? QString() : d + QLatin1Char(' ') + kk::VariantTekst(rij[1])));
        deel = d;
        grid->setItem(r, 1, new QTableWidgetItem(kk::VariantTekst(rij[2]) + QLatin1Char(' ') + kk::VariantTekst(rij[3])));
        grid->setItem(r, 2, new QTableWidgetItem(modAlgemeen::Opmaken(kk::VariantTekst(rij[4]), QStringLiteral("#####0.000"))));
    }
}

// Runs pending events, so the painting and deferred work the widgets queue are counted in the
// measured time.
void Verwerk() { QCoreApplication::processEvents(); }

} // namespace

QList<Regel> Vrachtbriefbewaren(Teller& teller)
{
    Regel bewaren{QStringLiteral("Save a new waybill of %1 of 2,000 schedules").arg(Geselecteerd), {}, {}, {}};
    Regel grid{QStringLiteral("Waybill editor's grid of 2,000 schedules"), {}, {}, {}};
    const int N = 5;
    Grootproject p;
    try {
        // Without the project, neither measure can run: both rows carry the error and are returned
        // at once.
        p = MaakProject();
    } catch (const kk::DbFout& f) {
        bewaren.opmerking = grid.opmerking = QStringLiteral("no project of 2,000 schedules: ") + f.melding;
        return {grid, bewaren};
    }

    // ---- the save ---------------------------------------------------------------------------
    double gewicht = 0;
    const auto opdracht = Opdracht(p, &gewicht);
    QString nummer;
    QString fout;
    // Ruim is passed as the reset, so every one of the N saves starts with no waybill and all
    // schedules free. nummer and fout keep the last run's result.
    bewaren.programma = Meet(teller, N, [&] {
        const auto u = kk::vrachtbrieven::BewaarVrachtbrief(Verbinding, opdracht);
        nummer = u.waarde.nummer;
        if (u.fout) fout = u.fout->melding;
    }, [&] { Ruim(p); });
    // Counts the schedules linked to a number and reads that waybill's stored weight to 2
    // decimals, giving one text for the program and the floor alike.
    auto uitkomst = [&](const QString& n) {
        return QStringLiteral("%1 schedules, %2 kg")
            .arg(Vraaggetal(QStringLiteral("select count(*) from KNIKKAART where VRNR=?"), {n}))
            .arg(Verbinding.Vraag(QStringLiteral("select GEWICHT from VRACHTBRIEF where NUMID=?"), {n})
                     .rijen.value(0).value(0).toDouble(), 0, 'f', 2);
    };
    const QString programma = uitkomst(nummer);
    bewaren.vloer = Meet(teller, N, [&] { VloerBewaren(p); }, [&] { Ruim(p); });
    const QString vloer = uitkomst(QStringLiteral("2099010001"));
    // Clears the floor's waybill, so the grid measure starts from the project alone.
    Ruim(p);
    if (!fout.isEmpty()) bewaren.opmerking = QStringLiteral("the save failed: ") + fout + QStringLiteral(". ");
    else if (programma != vloer)
        bewaren.opmerking = QStringLiteral("the program wrote %1, the floor %2. ").arg(programma, vloer);

    // ---- the grid of a stored waybill, its 200 and the 1,800 free ones --------------------------------
    nummer = kk::vrachtbrieven::BewaarVrachtbrief(Verbinding, opdracht).waarde.nummer;
    MDIKnikkaarten* hoofd = MDIKnikkaarten::Instantie();
    QPointer<frmVrachtbrief> scherm;
    // The QPointer becomes null if the editor's window is deleted, which the check below relies
    // on.
    if (hoofd) scherm = qobject_cast<frmVrachtbrief*>(hoofd->OpenScherm(QStringLiteral("frmVrachtbrief")));
    Verwerk();
    if (scherm) {
        scherm->txtNummer->setText(nummer);
        scherm->Annuleren();
        Verwerk();
        QTableWidget* g = scherm->findChild<QTableWidget*>(QStringLiteral("Grid"));
        grid.programma = Meet(teller, N, [&] {
            scherm->VulGrid();
            Verwerk();
        });
        // -1 when no grid was found; anything other than 2,000 rows is noted.
        const int rijen = g ? g->rowCount() : -1;
        if (rijen != Delen * StatenPerDeel) grid.opmerking = QStringLiteral("the grid showed %1 rows. ").arg(rijen);
        // Deleting the editor's frame deletes the editor with it.
        delete kk::Kindvenster::Kader(scherm);
        Verwerk();
    } else {
        grid.opmerking = QStringLiteral("no waybill editor opened. ");
    }
    // The floor's grid is put in the main window's MDI area when there is one, so it is shown the
    // way the editor is.
    auto* vloergrid = new QTableWidget(0, 3);
    vloergrid->setObjectName(QStringLiteral("frmVloergrid"));
    vloergrid->resize(470, 220);
    QMdiSubWindow* kader = nullptr;
    if (hoofd)
        if (auto* vlak = hoofd->findChild<QMdiArea*>()) kader = vlak->addSubWindow(vloergrid);
    vloergrid->show();
    if (kader) kader->show();
    Verwerk();
    grid.vloer = Meet(teller, N, [&] {
        VloerGrid(vloergrid, p);
        Verwerk();
    });
    // A subwindow deletes its widget with it, so exactly one of the two is deleted, never both.
    if (kader) delete kader;
    else delete vloergrid;
    Verwerk();
    // Removes the project, its schedules and its waybills, including the one saved for the grid.
    Verwijder(p);
    return {grid, bewaren};
}

} // namespace bank
