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

frmMachine::frmMachine(const Machinecontext& context, QWidget* ouder)
    : Kindvenster(QStringLiteral("frmMachine"), QStringLiteral("Aanmaak machine bestand"), ouder), context(context)
{
    setFixedSize(NaarPixels(7065), NaarPixels(4785));
    PRNAAM = Label(this, QStringLiteral("PRNAAM"), 60, 60, 3255, 255);
    ODNAAM = Label(this, QStringLiteral("ODNAAM"), 60, 300, 3255, 255);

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
    PRNAAM->setText(context.prnaam);
    ODNAAM->setText(context.odnaam);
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
    QList<kk::bf2d::Machinerij> rijen;
    try {
        rijen = kk::bf2d::LeesMachinerijen(Verbinding, context.posttabel, context.onderdeelID);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    Grid->setRowCount(int(rijen.size()));
    const int postbreedte = ParameterW1[3] + 1;
    QString vorige;
    for (int r = 0; r < rijen.size(); ++r) {
        const kk::bf2d::Machinerij& m = rijen[r];
        auto* c0 = new QTableWidgetItem(r == 0 || m.knikkaart != vorige ? m.knikkaart : QString());
        vorige = m.knikkaart;
        auto* c1 = new QTableWidgetItem(Links(m.postnummer, postbreedte));
        c1->setData(IdRol, m.postID);
        auto* c2 = new QTableWidgetItem(m.vorm + QStringLiteral(" \u00D8") + m.diameter);
        c2->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* c3 = new QTableWidgetItem(m.aantal);
        Grid->setItem(r, 0, c0);
        Grid->setItem(r, 1, c1);
        Grid->setItem(r, 2, c2);
        Grid->setItem(r, 3, c3);
    }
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
    kk::bf2d::Kopgegevens kop;
    kop.project = context.prnaam;
    kop.onderdeel = context.odnaam;
    kop.projectbreedte = ParameterW1[0];
    kop.onderdeelbreedte = ParameterW1[1];
    kop.knikkaartbreedte = ParameterW1[3];
    // The hand-over carries six characters of a number; a wider number is read by its ID, so
    // that no description slips into the record.
    try {
        if (kop.projectbreedte > 6) {
            kop.project = modAlgemeen::NummerVanID(QStringLiteral("PROJECT"), double(context.projectID));
            kop.projectbreedte = kop.project.size();
        }
        if (kop.onderdeelbreedte > 6) {
            kop.onderdeel = modAlgemeen::NummerVanID(QStringLiteral("ONDERDEEL"), double(context.onderdeelID));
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
        if (!IsGeselecteerd(r)) continue;
        std::optional<kk::bf2d::Post> post;
        try {
            post = kk::bf2d::LeesMachinepost(Verbinding, context.posttabel, Grid->item(r - 1, 1)->data(IdRol).toLongLong());
        } catch (const kk::DbFout& e) {
            MeldFout(e);
            fout = true;
            break;
        }
        if (post && f.write(kk::bf2d::Regel(koptekst, *post)) < 0) fout = true;
    }
    f.close();
    if (fout || f.error() != QFileDevice::NoError) {
        if (f.error() != QFileDevice::NoError) kk::MsgBox(QStringLiteral("Bestand kan niet worden geschreven: ") + bestand);
        return;
    }
    Kader(this)->close();
}
