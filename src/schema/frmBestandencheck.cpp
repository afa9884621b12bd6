/*
 * Compares each database table with the program's definition of it, by way of modTabelcheck. The
 * constructor fills the combo box with the table names, or with one marker entry when there are
 * none or they cannot be read. Nothing is checked until Begin has run; after that, choosing an
 * entry clears the three lists and fills them with that table's differences. AllesControleren
 * walks the entries from the current one and stops at the first table that differs or cannot be
 * read.
 */
#include "core/Database.h"
#include "schema/frmBestandencheck.h"

#include "core/Dialogen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "schema/Tabelcheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using kk::Twips::NaarPixels;
using kk::Twips::Plaats;

// Gekozen recognises this entry by its text and checks nothing for it.
const QString frmBestandencheck::GeenTabellen = QStringLiteral("ER ZIJN GEEN TABELLEN");

frmBestandencheck::frmBestandencheck(QWidget* ouder)
    : kk::Kindvenster(QStringLiteral("frmBestandencheck"), QStringLiteral("Bestanden controleren"), ouder)
{
    // Sizes and places passed to NaarPixels and Plaats are in twips.
    setFixedSize(NaarPixels(7905), NaarPixels(5520));
    // A fixed border: its frame has neither a minimise nor a maximise button.
    setProperty("kkVasteRand", true);

    cmbLijst = new QComboBox(this);
    cmbLijst->setObjectName(QStringLiteral("cmbLijst"));
    Plaats(cmbLijst, 120, 240, 3735, 315);

    cmdBegin = new QPushButton(QStringLiteral("Command1"), this);
    cmdBegin->setObjectName(QStringLiteral("cmdBegin"));
    Plaats(cmdBegin, 4320, 240, 495, 375);

    cmdAlles = new QPushButton(QStringLiteral("Alles controleren"), this);
    cmdAlles->setObjectName(QStringLiteral("cmdAlles"));
    Plaats(cmdAlles, 6000, 240, 1575, 375);

    QFont vast(QStringLiteral("Courier New"), 9);
    vast.setStyleHint(QFont::Monospace);
    lFouten = new QListWidget(this);
    lFouten->setObjectName(QStringLiteral("lFouten"));
    lFouten->setFont(vast);
    Plaats(lFouten, 120, 600, 7455, 2310);

    // Lijst[1], under Kopje[0], shows the database side and Lijst[2], under Kopje[1], the
    // definition side; TabelKontroleren fills both.
    const char* kopjes[2] = {"Database", "Definitie"};
    for (int i = 0; i < 2; ++i) {
        Kopje[i] = new QLabel(QString::fromLatin1(kopjes[i]), this);
        Kopje[i]->setObjectName(QStringLiteral("Kopje_%1").arg(i));
        Kopje[i]->setAlignment(Qt::AlignCenter);
        Plaats(Kopje[i], i == 0 ? 120 : 3960, 3120, 3615, 255);
    }
    QFont klein(QStringLiteral("Courier New"));
    klein.setPointSizeF(8.25);
    klein.setStyleHint(QFont::Monospace);
    for (int i = 1; i <= 2; ++i) {
        Lijst[i] = new QListWidget(this);
        Lijst[i]->setObjectName(QStringLiteral("Lijst_%1").arg(i));
        Lijst[i]->setFont(klein);
        Plaats(Lijst[i], i == 1 ? 20 : 3960, 3360, 3900, 1950);
    }
    setTabOrder(cmdBegin, cmbLijst);
    setTabOrder(cmbLijst, Lijst[1]);
    setTabOrder(Lijst[1], Lijst[2]);
    setTabOrder(Lijst[2], cmdAlles);
    setTabOrder(cmdAlles, lFouten);

    try {
        // On a read error the marker entry keeps the box from being empty.
        const QStringList tabellen = modTabelcheck::Tabellen();
        if (tabellen.isEmpty()) cmbLijst->addItem(GeenTabellen);
        else cmbLijst->addItems(tabellen);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        cmbLijst->addItem(GeenTabellen);
    }

    connect(cmdBegin, &QPushButton::clicked, this, &frmBestandencheck::Begin);
    connect(cmdAlles, &QPushButton::clicked, this, &frmBestandencheck::AllesControleren);
    // Chosen by the user, also when the same entry is chosen again.
    connect(cmbLijst, &QComboBox::activated, this, &frmBestandencheck::Gekozen);
}

void frmBestandencheck::Geladen()
{
    // The start button has the focus when the window shows, and gaining it starts the window.
    cmdBegin->setFocus();
    // Begin is also called directly; Gestart makes any later call do nothing.
    Begin();
}

void frmBestandencheck::closeEvent(QCloseEvent* e)
{
    // This window keeps no place of its own.
    QWidget::closeEvent(e);
}

void frmBestandencheck::Begin()
{
    if (Gestart) return;
    // Selecting in code does not emit activated, so the first table is shown but not checked until
    // it is chosen.
    cmbLijst->setCurrentIndex(0);
    cmdBegin->hide();
    Gestart = true;
    cmbLijst->setFocus();
}

// Chooses an entry as the user would; because setCurrentIndex emits no activated, Gekozen is
// called by hand. Returns false only when the table could not be read.
bool frmBestandencheck::Kies(int index)
{
    cmbLijst->setCurrentIndex(index);
    return Gekozen(index);
}

bool frmBestandencheck::Gekozen(int index)
{
    // Before Begin, or with no entry chosen (-1), nothing is cleared and the choice counts as
    // done.
    if (!Gestart || index < 0) return true;
    Lijst[1]->clear();
    Lijst[2]->clear();
    lFouten->clear();
    QString tabel = cmbLijst->itemText(index);
    if (tabel == GeenTabellen) return true;
    return TabelKontroleren(tabel);
}

bool frmBestandencheck::TabelKontroleren(const QString& tabel)
{
    modTabelcheck::Uitkomst u;
    try {
        u = modTabelcheck::ControleerTabel(tabel);
    } catch (const kk::DbFout& f) {
        modKnikkaarten::MeldFout(f);
        return false;
    }
    // A matching table leaves the lists empty; a differing one raises the count that
    // AllesControleren stops on.
    if (!u.afwijkend) return true;
    ++AfwijkendeTabellen;
    lFouten->addItems(u.fouten);
    Lijst[1]->addItems(u.database);
    Lijst[2]->addItems(u.definitie);
    return true;
}

void frmBestandencheck::AllesControleren()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AfwijkendeTabellen = 0;
    bool gelukt = true;
    // Starts at the current entry, or at 0 when none is chosen. With entries A, B, C, B current
    // and matching, and C differing: B is checked, then C, and the loop ends with C's differences
    // on screen and no end message.
    for (int i = std::max(cmbLijst->currentIndex(), 0);
         gelukt && i < cmbLijst->count() && AfwijkendeTabellen == 0; ++i)
        gelukt = Kies(i);
    QApplication::restoreOverrideCursor();
    // A table that could not be read has been reported; the run stops there.
    if (gelukt && AfwijkendeTabellen == 0) kk::MsgBox(QStringLiteral("Einde lijst bereikt"));
}
