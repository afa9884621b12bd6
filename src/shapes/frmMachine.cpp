/*
 * Lists the posts of one part in a four-column grid, lets the user grey rows with the mouse, and
 * writes the greyed posts to a text file as one record per post under its schedule's header.
 * VulGrid fills the rows and writes a schedule name only on that schedule's first row.
 * GridMuisKlik, Opbouwen and PrintSelectie all read that blank-continuation layout back to learn
 * which schedule a row belongs to. Each post cell carries the post's ID under IdRol, and every
 * later database read uses that ID. Public methods count grid rows from 1, while the table counts
 * from 0. Only Telgewichten sets geselecteerd, which PrintSelectie checks.
 */
#include "core/Database.h"
#include "shapes/frmMachine.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Tekens.h"
#include "core/Twips.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "shapes/BF2D.h"
#include "shapes/Machinegewichten.h"
#include "core/Afdrukken.h"
#include "core/Klok.h"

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

// Custom item role on the post column (column 1) that holds the post's database ID, so the padded
// post text never has to be parsed back.
constexpr int IdRol = Qt::UserRole + 1;

// Creates a label at a position and size given in twips; the parent widget owns it.
QLabel* Label(QWidget* ouder, const QString& naam, int links, int boven, int breedte, int hoogte)
{
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    kk::Twips::Plaats(l, links, boven, breedte, hoogte);
    return l;
}

// Left-aligns text in a fixed width of characters, as counted by kk::AantalTekens: the text is cut
// to the width, then padded with spaces. With width 5, "12" becomes "12" plus three spaces, and a
// longer text is cut to five characters with no padding.
QString Links(const QString& tekst, int breedte)
{
    const QString kort = kk::KnipTekens(tekst, breedte);
    return kort + QString(std::max(0, breedte - kk::AantalTekens(kort)), u' ');
}

} // namespace

frmMachine::frmMachine(const Machinecontext& context, QWidget* ouder)
    : Kindvenster(QStringLiteral("frmMachine"), QStringLiteral("Aanmaak machine bestand"), ouder), context(context)
{
    // Window and control geometry are given in twips and converted to pixels by NaarPixels.
    setFixedSize(NaarPixels(7065), NaarPixels(4785));
    PRNAAM = Label(this, QStringLiteral("PRNAAM"), 60, 60, 3255, 255);
    ODNAAM = Label(this, QStringLiteral("ODNAAM"), 60, 300, 3255, 255);

    Grid = new kk::Selectierooster(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(0, NaarPixels(600), NaarPixels(7065), NaarPixels(3735));
    Grid->setColumnCount(4);
    // The grid is read-only and Qt's own selection is off, so rows are marked by greying through
    // ZetGeselecteerd, driven from GridMuisKlik.
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->verticalHeader()->hide();
    Grid->setFocusPolicy(Qt::NoFocus);
    const QStringList koppen{"Knikkaart", "Post", "Soort", "Aantal"};
    const int breedtes[] = {2900, 900, 1450, 1450};
    Grid->setHorizontalHeaderLabels(koppen);
    for (int k = 0; k < 4; ++k) Grid->setColumnWidth(k, NaarPixels(breedtes[k]));
    // Presses arrive with a 1-based row, where row 0 is the header.
    Grid->ZetMuisklik([this](int rij, int kolom, Qt::MouseButton knop) { GridMuisKlik(rij, kolom, knop); });

    lblGewicht = Label(this, QStringLiteral("lblGewicht"), 3420, 60, 3600, 255);
    // Stays hidden until Telgewichten writes the selected weight into it.
    lblGewicht->hide();

    cmdCancel = new QPushButton(QStringLiteral("&Annuleren"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(NaarPixels(4440), NaarPixels(4440), NaarPixels(975), NaarPixels(250));
    // The filter watches this button's focus; see eventFilter.
    cmdCancel->installEventFilter(this);
    cmdOpbouwen = new QPushButton(QStringLiteral("&Opbouwen"), this);
    cmdOpbouwen->setObjectName(QStringLiteral("cmdOpbouwen"));
    cmdOpbouwen->setGeometry(NaarPixels(5520), NaarPixels(4440), NaarPixels(975), NaarPixels(250));
    setTabOrder(cmdCancel, cmdOpbouwen);
    // "&Annuleren" is also the Escape button.
    connect(new QShortcut(Qt::Key_Escape, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated,
            cmdCancel, &QPushButton::click);
    // Clicking "&Annuleren" does not close the window. It reloads the grid, which drops every
    // greyed row and resets the count.
    connect(cmdCancel, &QPushButton::clicked, this, &frmMachine::VulGrid);
    connect(cmdOpbouwen, &QPushButton::clicked, this, &frmMachine::Opbouwen);
}

void frmMachine::Geladen()
{
    PRNAAM->setText(context.prnaam);
    ODNAAM->setText(context.odnaam);
    // "&Annuleren" comes first and takes the focus; its focus fills the grid.
    cmdCancel->setFocus();
    // When the button cannot take the focus, no FocusIn arrives, so the grid is filled directly
    // instead.
    if (!cmdCancel->hasFocus()) VulGrid();
}

bool frmMachine::eventFilter(QObject* o, QEvent* e)
{
    // Each time the cancel button gains focus, including by Tab, the grid is reloaded and all
    // selection is lost.
    if (o == cmdCancel && e->type() == QEvent::FocusIn) {
        VulGrid();
    }
    return Kindvenster::eventFilter(o, e);
}

void frmMachine::VulGrid()
{
    // Old rows and their grey marks are cleared before a read that may fail, so a database error
    // leaves an empty grid rather than stale posts.
    Grid->setRowCount(0);
    geselecteerd = 0;
    QList<kk::bf2d::Machinerij> rijen;
    try {
        rijen = kk::bf2d::LeesMachinerijen(Verbinding, context.posttabel, context.onderdeelID);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    Grid->setRowCount(int(rijen.size()));
    // The post column is one character wider than a schedule number.
    const int postbreedte = Parameter::Knikkaartnummerbreedte() + 1;
    QString vorige;
    for (int r = 0; r < rijen.size(); ++r) {
        const kk::bf2d::Machinerij& m = rijen[r];
        // The schedule name appears only where it differs from the row above: rows A, A, B read A,
        // blank, B. Blank cells mark the rest of a schedule for the click, export and print code.
        auto* c0 = new QTableWidgetItem(r == 0 || m.knikkaart != vorige ? m.knikkaart : QString());
        vorige = m.knikkaart;
        auto* c1 = new QTableWidgetItem(Links(m.postnummer, postbreedte));
        c1->setData(IdRol, m.postID);
        // Shape text, then a diameter sign and the diameter, right-aligned.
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

// Converts the 1-based row to the table's 0-based index.
void frmMachine::KleurRij(int rij, bool grijs) { Grid->ZetGeselecteerd(rij - 1, grijs); }

// Selection is read from the grey state of column 1, the post cell.
bool frmMachine::IsGeselecteerd(int rij) const { return Grid->IsGrijs(rij - 1, 1); }

void frmMachine::GridMuisKlik(int rij, int kolom, Qt::MouseButton knop)
{
    // A press on the header greys or clears every row. A press on the schedule column of a
    // schedule's first row spreads to all its continuation rows, and any other press acts on that
    // one row. The right button clears grey; any other button sets it.
    int laatste = AantalRijen();
    // Trace for rows 3 to 5 of one schedule, with row 6 starting the next: a press on row 3,
    // column 0 finds its name and starts tot at 3. Table cells (3,0) and (4,0), rows 4 and 5, are
    // blank, so tot becomes 5. Cell (5,0) holds a name and stops the loop, so rows 3 to 5 change.
    int van = rij, tot = rij;
    if (rij == 0) {
        van = 1;
        tot = laatste;
    } else if (kolom == 0 && Grid->item(rij - 1, 0) && !Grid->item(rij - 1, 0)->text().isEmpty()) {
        while (tot < laatste && (!Grid->item(tot, 0) || Grid->item(tot, 0)->text().isEmpty())) ++tot;
    }
    // Clamped to 1..laatste, so row 0 or a press past the end touches nothing outside the grid.
    for (int r = std::max(van, 1); r <= tot && r <= laatste; ++r) KleurRij(r, knop != Qt::RightButton);
}

void frmMachine::Opbouwen()
{
    // An empty name means the dialog was cancelled.
    QString bestand = kk::HuidigeDialogen().BestandOpslaan(windowTitle(), QString(), QStringLiteral("Tekstbestanden (*.txt)"));
    if (bestand.isEmpty()) return;
    // Only a name without any extension gets ".txt".
    if (QFileInfo(bestand).suffix().isEmpty()) bestand += QStringLiteral(".txt");
    QFile f(bestand);
    // Truncate overwrites an existing file of the same name.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        kk::MsgBox(QStringLiteral("Bestand kan niet worden aangemaakt: ") + bestand);
        return;
    }
    kk::bf2d::Kopgegevens kop;
    kop.project = context.prnaam;
    kop.onderdeel = context.odnaam;
    kop.projectbreedte = Parameter::Projectnummerbreedte();
    kop.onderdeelbreedte = Parameter::Onderdeelnummerbreedte();
    kop.knikkaartbreedte = Parameter::Knikkaartnummerbreedte();
    // The hand-over carries six characters of a number; a wider number is read by its ID, so
    // that no description slips into the record.
    try {
        if (kop.projectbreedte > 6) {
            kop.project = modAlgemeen::NummerVanID(QStringLiteral("PROJECT"), double(context.projectID));
            // The width becomes the length of the number read, not the parameter.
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
    // The loop stops after the first read or write failure.
    for (int r = 1; r <= AantalRijen() && !fout; ++r) {
        QTableWidgetItem* c0 = Grid->item(r - 1, 0);
        // The header is rebuilt at every schedule's first row, selected or not, so a selected
        // continuation row is written under its own schedule's header.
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
        // A post that the read no longer finds is skipped without an error.
        if (post && f.write(kk::bf2d::Regel(koptekst, *post)) < 0) fout = true;
    }
    f.close();
    // MeldFout has already reported a database failure, so only a file error gets a message here.
    // Either way the window stays open and the written part of the file remains.
    if (fout || f.error() != QFileDevice::NoError) {
        if (f.error() != QFileDevice::NoError) kk::MsgBox(QStringLiteral("Bestand kan niet worden geschreven: ") + bestand);
        return;
    }
    // Only a complete write closes the window's frame.
    Kader(this)->close();
}

void frmMachine::Telgewichten()
{
    // Weights for all listed posts are read in one call and then matched to each row by post ID. A
    // row whose ID has no weight gets the value of a default Postgewicht.
    QList<qint64> ids;
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (Grid->item(r, 1)) ids << Grid->item(r, 1)->data(IdRol).toLongLong();
    QMap<qint64, kk::machine::Postgewicht> gewichten;
    try {
        const auto project = kk::machine::LeesProject(Verbinding, context.projectID);
        // When there is no project row, net weights are requested.
        gewichten = kk::machine::LeesPostgewichten(Verbinding, context.posttabel, !project || project->netto, ids);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    QList<kk::machine::Gewichtregel> regels;
    for (int r = 1; r <= AantalRijen(); ++r) {
        const QTableWidgetItem* post = Grid->item(r - 1, 1);
        const qint64 id = post ? post->data(IdRol).toLongLong() : 0;
        regels.append({gewichten.value(id).gewicht, IsGeselecteerd(r)});
    }
    const kk::machine::Telling telling = kk::machine::Telgewichten(regels);
    // This count is what PrintSelectie's guard checks.
    geselecteerd = telling.aantal;
    lblGewicht->setText(kk::machine::Selectietekst(telling));
}

void frmMachine::PrintSelectie()
{
    // Only Telgewichten sets geselecteerd, so until a count has run this reports that nothing is
    // selected.
    if (geselecteerd == 0) {
        kk::MsgBox(QStringLiteral("Er is niets geselecteer"));
        return;
    }
    kk::machine::Gewichtenafdruk afdruk;
    try {
        const auto project = kk::machine::LeesProject(Verbinding, context.projectID);
        // A missing project, or one without a number, closes the window without printing.
        if (!project || project->nummer.isEmpty()) {
            Kader(this)->close();
            return;
        }
        afdruk.project = *project;
        QList<qint64> postIDs;
        for (int r = 0; r < Grid->rowCount(); ++r)
            if (Grid->item(r, 1)) postIDs << Grid->item(r, 1)->data(IdRol).toLongLong();
        const auto gewichten = kk::machine::LeesPostgewichten(Verbinding, context.posttabel, project->netto, postIDs);
        // The grid lists posts: a schedule is printed once, when any of its posts is selected.
        QString knikkaart;
        // Each schedule ID is listed once. The current schedule name is carried forward from the
        // last non-blank first-column cell, and later selected posts of an already listed schedule
        // are skipped.
        QList<qint64> knikkaarten;
        for (int r = 1; r <= AantalRijen(); ++r) {
            const QTableWidgetItem* c0 = Grid->item(r - 1, 0);
            if (c0 && !c0->text().isEmpty()) knikkaart = c0->text();
            const qint64 id = Grid->item(r - 1, 1) ? Grid->item(r - 1, 1)->data(IdRol).toLongLong() : 0;
            // Posts without a weight row are left out.
            if (!IsGeselecteerd(r) || !gewichten.contains(id)) continue;
            const qint64 kkID = gewichten.value(id).knikkaartID;
            if (knikkaarten.contains(kkID)) continue;
            knikkaarten << kkID;
            // The part caption is split into its first six characters, trimmed, as the number, and
            // the rest as the description.
            afdruk.regels.append({context.odnaam.left(6).trimmed(), context.odnaam.mid(6), knikkaart, kkID});
        }
        // Weight posts are read only for the schedules collected above.
        afdruk.posten = kk::machine::LeesGewichtposten(Verbinding, context.projectID, project->netto, knikkaarten);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    // With nothing to list, no print job is opened, yet the window still closes below.
    if (!afdruk.regels.isEmpty()) {
        afdruk.firmaregel = Firmaregel;
        afdruk.moment = kk::Klok::Nu();
        // The print job is opened before the list is printed and closed right after it.
        modAlgemeen::PrintOpdracht(true, modAlgemeen::rolLijsten, 1);
        kk::machine::Gewichtenlijst lijst;
        lijst.Druk(afdruk);
        modAlgemeen::PrintOpdracht(false, 0, 0);
    }
    Kader(this)->close();
}
