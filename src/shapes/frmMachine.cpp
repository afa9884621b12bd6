#include "shapes/frmMachine.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/BF2D.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

using namespace modKnikkaarten;
using kk::Twips::NaarPixels;

namespace {

const QColor Grijs(128, 128, 128);
const QColor Wit(255, 255, 255);
constexpr int IdRol = Qt::UserRole + 1;

QLabel* Label(QWidget* ouder, const QString& naam, int links, int boven, int breedte, int hoogte)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setGeometry(NaarPixels(links), NaarPixels(boven), NaarPixels(breedte), NaarPixels(hoogte));
    return l;
}

QString Links(const QString& tekst, int breedte) { return tekst.left(breedte).leftJustified(breedte, u' '); }

} // namespace

frmMachine::frmMachine(QWidget* ouder) : Kindvenster(QStringLiteral("frmMachine"), QStringLiteral("Aanmaak machine bestand"), ouder)
{
    setFixedSize(NaarPixels(7065), NaarPixels(4785));
    PRNAAM = Label(this, QStringLiteral("PRNAAM"), 60, 60, 3255, 255);
    ODNAAM = Label(this, QStringLiteral("ODNAAM"), 60, 300, 3255, 255);
    // Out of view, as on the classic form: only the values count.
    Project = Label(this, QStringLiteral("Project"), 0, 6720, 1000, 255);
    Onderdeel = Label(this, QStringLiteral("Onderdeel"), 0, 6960, 1000, 255);
    Post = Label(this, QStringLiteral("Post"), 0, 7200, 1000, 255);
    for (QLabel* l : {Project, Onderdeel, Post}) l->hide();

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(0, NaarPixels(600), NaarPixels(7065), NaarPixels(3735));
    Grid->setColumnCount(4);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->verticalHeader()->hide();
    Grid->setFocusPolicy(Qt::NoFocus);
    const QStringList koppen{"Knikkaart", "Post", "Soort", "Aantal"};
    const int breedtes[] = {2900, 900, 1450, 1450};
    Grid->setHorizontalHeaderLabels(koppen);
    for (int k = 0; k < 4; ++k) Grid->setColumnWidth(k, NaarPixels(breedtes[k]));
    Grid->viewport()->installEventFilter(this);
    Grid->horizontalHeader()->viewport()->installEventFilter(this);

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(NaarPixels(4440), NaarPixels(4440), NaarPixels(975), NaarPixels(250));
    cmdCancel->installEventFilter(this);
    cmdOpbouwen = new QPushButton(QStringLiteral("&Opbouwen"), this);
    cmdOpbouwen->setObjectName(QStringLiteral("cmdOpbouwen"));
    cmdOpbouwen->setGeometry(NaarPixels(5520), NaarPixels(4440), NaarPixels(975), NaarPixels(250));
    setTabOrder(cmdCancel, cmdOpbouwen);
    // "&Annuleren" is also the Escape button.
    connect(new QShortcut(Qt::Key_Escape, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            cmdCancel, &QPushButton::click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMachine::VulGrid);
    connect(cmdOpbouwen, &QPushButton::clicked, this, &frmMachine::Opbouwen);
}

void frmMachine::Geladen()
{
    // "&Annuleren" comes first and takes the focus; its focus fills the grid.
    cmdCancel->setFocus();
    if (!cmdCancel->hasFocus()) VulGrid();
}

bool frmMachine::eventFilter(QObject* o, QEvent* e)
{
    if (o == cmdCancel && e->type() == QEvent::FocusIn) {
        VulGrid();
    } else if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (o == Grid->viewport()) {
            QModelIndex i = Grid->indexAt(m->position().toPoint());
            if (i.isValid()) GridMuisKlik(i.row() + 1, i.column(), m->button());
            return true;
        }
        if (o == Grid->horizontalHeader()->viewport()) {
            GridMuisKlik(0, Grid->horizontalHeader()->logicalIndexAt(m->position().toPoint()), m->button());
            return true;
        }
    }
    return Kindvenster::eventFilter(o, e);
}

void frmMachine::VulGrid()
{
    Grid->setRowCount(0);
    const QString tabel = Post->text().trimmed();
    if (!IsPosttabel(tabel)) return;
    Opdracht = "select KNIKKAART.ID, KNIKKAART.NUMID, KNIKKAART.OMSCHRIJVING, " + tabel + ".ID, " + tabel +
               ".NUMID, " + tabel + ".NUMMER, " + tabel + ".DIAMETER, " + tabel + ".AANTAL, " + tabel +
               ".SOORT from KNIKKAART inner join " + tabel + " on " + tabel + ".KKID = KNIKKAART.ID where KNIKKAART.ONDID = ? and " +
               tabel + ".SOORT = '9' order by KNIKKAART.NUMID, " + tabel + ".NUMID";
    try {
        Resultaat.Open(Verbinding, Opdracht, {qlonglong(kk::Leesgetal(Onderdeel->text()))});
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    Grid->setRowCount(Resultaat.RecordCount());
    const int postbreedte = ParameterW1[3] + 1;
    QString vorige;
    for (int r = 0; !Resultaat.Eof(); Resultaat.MoveNext(), ++r) {
        QString knikkaart = Resultaat.Tekst(1) + u' ' + Resultaat.Tekst(2);
        auto* c0 = new QTableWidgetItem(r == 0 || knikkaart != vorige ? knikkaart : QString());
        vorige = knikkaart;
        auto* c1 = new QTableWidgetItem(Links(Resultaat.Tekst(4), postbreedte));
        c1->setData(IdRol, Resultaat.Veld(3));
        auto* c2 = new QTableWidgetItem(Resultaat.Tekst(5) + QStringLiteral(" \u00D8") + Resultaat.Tekst(6));
        c2->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c3 = new QTableWidgetItem(Resultaat.Tekst(7));
        Grid->setItem(r, 0, c0);
        Grid->setItem(r, 1, c1);
        Grid->setItem(r, 2, c2);
        Grid->setItem(r, 3, c3);
    }
    Resultaat.Close();
}

int frmMachine::AantalRijen() const { return Grid->rowCount(); }

void frmMachine::KleurRij(int rij, bool grijs)
{
    for (int k = 0; k < Grid->columnCount(); ++k) {
        QTableWidgetItem* i = Grid->item(rij - 1, k);
        if (!i) Grid->setItem(rij - 1, k, i = new QTableWidgetItem);
        i->setBackground(grijs ? Grijs : Wit);
    }
}

bool frmMachine::IsGeselecteerd(int rij) const
{
    QTableWidgetItem* i = Grid->item(rij - 1, 1);
    return i && i->background().style() != Qt::NoBrush && i->background().color() == Grijs;
}

void frmMachine::GridMuisKlik(int rij, int kolom, Qt::MouseButton knop)
{
    int laatste = AantalRijen();
    int van = rij, tot = rij;
    if (rij == 0) {
        van = 1;
        tot = laatste;
    } else if (kolom == 0 && Grid->item(rij - 1, 0) && !Grid->item(rij - 1, 0)->text().isEmpty()) {
        while (tot < laatste && (!Grid->item(tot, 0) || Grid->item(tot, 0)->text().isEmpty())) ++tot;
    }
    for (int r = std::max(van, 1); r <= tot && r <= laatste; ++r) KleurRij(r, knop != Qt::RightButton);
}

void frmMachine::Opbouwen()
{
    QString bestand = kk::HuidigeDialogen().BestandOpslaan(windowTitle(), QString(), QStringLiteral("Tekstbestanden (*.txt)"));
    if (bestand.isEmpty()) return;
    if (QFileInfo(bestand).suffix().isEmpty()) bestand += QStringLiteral(".txt");
    QFile f(bestand);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        kk::MsgBox(QStringLiteral("Bestand kan niet worden aangemaakt: ") + bestand);
        return;
    }
    const QString tabel = Post->text().trimmed();

    kk::bf2d::Kopgegevens kop;
    kop.project = PRNAAM->text();
    kop.onderdeel = ODNAAM->text();
    kop.projectbreedte = ParameterW1[0];
    kop.onderdeelbreedte = ParameterW1[1];
    kop.knikkaartbreedte = ParameterW1[3];
    // The hand-over carries six characters of a number; a wider number is read by its ID, so
    // that no description slips into the record.
    try {
        if (kop.projectbreedte > 6) {
            kop.project = modAlgemeen::NummerVanID(QStringLiteral("PROJECT"), kk::Leesgetal(Project->text()));
            kop.projectbreedte = kop.project.size();
        }
        if (kop.onderdeelbreedte > 6) {
            kop.onderdeel = modAlgemeen::NummerVanID(QStringLiteral("ONDERDEEL"), kk::Leesgetal(Onderdeel->text()));
            kop.onderdeelbreedte = kop.onderdeel.size();
        }
    } catch (const kk::DbFout& fout) {
        MeldFout(fout);
        return;
    }

    QString koptekst;
    bool fout = false;
    for (int r = 1; r <= AantalRijen() && !fout; ++r) {
        QTableWidgetItem* c0 = Grid->item(r - 1, 0);
        if (c0 && !c0->text().isEmpty()) {
            kop.knikkaart = c0->text();
            koptekst = kk::bf2d::Kop(kop);
        }
        if (!IsGeselecteerd(r) || !IsPosttabel(tabel)) continue;
        QTableWidgetItem* c1 = Grid->item(r - 1, 1);
        try {
            Resultaat4.Open(Verbinding, "select * from " + tabel + " where ID = ?", {c1->data(IdRol)});
        } catch (const kk::DbFout& e) {
            MeldFout(e);
            fout = true;
            break;
        }
        if (!Resultaat4.Eof()) {
            kk::bf2d::Post p;
            // The post's own number: cut to the schedule-number width a post letter could be lost.
            p.postnummer = Resultaat4.Tekst(1).trimmed();
            p.lengte = Resultaat4.Getal(9);
            p.aantal = Resultaat4.Tekst(5);
            p.brutogewicht = Resultaat4.Getal(12);
            p.diameter = Resultaat4.Tekst(3);
            p.buigdoorn = Resultaat4.Tekst(8);
            p.figuur = kk::Vormfiguur::UitKolommen(Resultaat4.Tekst(18), Resultaat4.Tekst(19), Resultaat4.Tekst(20),
                                                   Resultaat4.Tekst(21));
            if (f.write(kk::bf2d::Regel(koptekst, p)) < 0) fout = true;
        }
        Resultaat4.Close();
    }
    f.close();
    if (fout || f.error() != QFileDevice::NoError) {
        if (f.error() != QFileDevice::NoError) kk::MsgBox(QStringLiteral("Bestand kan niet worden geschreven: ") + bestand);
        return;
    }
    Kader(this)->close();
}
