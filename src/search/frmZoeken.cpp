/*
 * Builds the modal key look-up dialog in twip-based geometry and fills its two-column grid from
 * Opzoeken. The search runs once when the dialog is first shown, and again each time the search
 * button gets the focus after that. A click on a row stores that row's first cell as the picked
 * key and accepts the dialog; Kies then returns the key. A table that fails IsZoekbareTabel is
 * never queried, and Zoek only reports its name.
 */
#include "core/Database.h"
#include "search/frmZoeken.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "core/Roosterkolommen.h"
#include "core/Tekens.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using namespace modKnikkaarten;

using namespace kk::zoeken;

frmZoeken::frmZoeken(const QString& zoektabel, int vertaaltaal, QWidget* ouder)
    : QDialog(ouder), Zoektabel(zoektabel), Vertaaltaal(vertaaltaal)
{
    setObjectName(QStringLiteral("frmZoeken"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Checked once here; Zoek refuses to query while this is false, so such a name never reaches a
    // statement.
    geldig = IsZoekbareTabel(Zoektabel);
    setWindowTitle(Zoektabel == QLatin1String("TALEN") ? QStringLiteral("Teksten zoeken") : QStringLiteral("Zoeken"));

    Label1 = new QLabel(QStringLiteral("Zoektekst"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(NaarPixels(120), NaarPixels(180), NaarPixels(1455), NaarPixels(285));
    zoekTekst = new QLineEdit(this);
    zoekTekst->setObjectName(QStringLiteral("zoekTekst"));
    zoekTekst->installEventFilter(this);
    zoekTekst->setGeometry(NaarPixels(1680), NaarPixels(180), NaarPixels(2055), NaarPixels(285));
    cmdZoeken = new QPushButton(QStringLiteral("&Zoeken"), this);
    cmdZoeken->setObjectName(QStringLiteral("cmdZoeken"));
    cmdZoeken->setGeometry(NaarPixels(3960), NaarPixels(150), NaarPixels(1215), NaarPixels(345));
    // As the default button it is pressed by Enter in the text box, which runs a search.
    cmdZoeken->setDefault(true);
    cmdZoeken->installEventFilter(this);
    connect(cmdZoeken, &QPushButton::clicked, this, &frmZoeken::Zoek);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(0, NaarPixels(600), NaarPixels(9500 - 90), NaarPixels(3975));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    kk::MaakKolommen(Grid, Opzoekkolommen(Zoektabel));
    // A header click moves the current cell to that column, keeping the current row, before the
    // grid is sorted by it.
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolom) {
        Grid->setCurrentCell(Grid->currentRow(), kolom);
        kk::SorteerRooster(Grid, kolom);
    });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int rij, int) { Kiesrij(rij); });
    setTabOrder(cmdZoeken, zoekTekst);
    setTabOrder(zoekTekst, Grid);
    setFixedSize(NaarPixels(9495 - 90), NaarPixels(4770 - 345));
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vlak = scherm->geometry();
        // Centred on the primary screen; without a screen the window keeps its default position.
        move((vlak.width() - width()) / 2, (vlak.height() - height()) / 2);
    }
}

QString frmZoeken::Kies(const QString& zoektabel, int vertaaltaal, QWidget* ouder)
{
    // The dialog lives on the stack and is destroyed when Kies returns, so the key is read out
    // first; closing without a pick gives an empty key.
    frmZoeken venster(zoektabel, vertaaltaal, ouder);
    venster.exec();
    return venster.Gekozen();
}

void frmZoeken::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // showEvent comes again each time the window is shown again; the flag limits the opening
    // search to the first showing and lets the focus filter search from then on.
    if (getoond) return;
    getoond = true;
    // The search button has the focus first, and it searches whenever it gets the focus: the
    // form opens with the whole table.
    Zoek();
}

bool frmZoeken::eventFilter(QObject* o, QEvent* e)
{
    // Searching on FocusIn also fires when the user tabs back to the button; keys that
    // kk::IsLosseAlttoets picks out are eaten before the text box gets them.
    if (o == cmdZoeken && e->type() == QEvent::FocusIn && getoond) Zoek();
    if (o == zoekTekst && e->type() == QEvent::KeyPress && kk::IsLosseAlttoets(static_cast<QKeyEvent*>(e))) return true;
    return false;
}

void frmZoeken::Zoek()
{
    if (!geldig) {
        kk::MsgBox("Onbekende tabel: " + Zoektabel, kk::Knoppen::OK, kk::Pictogram::Fout, windowTitle());
        return;
    }
    QList<QStringList> rijen;
    // After a database error the grid keeps its former rows and the focus does not move.
    try {
        rijen = Opzoeken(Zoektabel, Vertaaltaal, zoekTekst->text());
    } catch (const kk::DbFout& f) {
        MeldFout(f);
        return;
    }
    kk::MaakKolommen(Grid, Opzoekkolommen(Zoektabel));
    Grid->setRowCount(int(rijen.size()));
    for (int rij = 0; rij < rijen.size(); ++rij)
        for (int k = 0; k < 2; ++k) kk::ZetCel(Grid, rij, k, rijen[rij][k]);
    // Moving the focus away from the button means that only a later return to it by the user
    // searches again.
    zoekTekst->setFocus();
}

void frmZoeken::Kiesrij(int rij)
{
    // Clicks outside the data rows are ignored; the key is the text of column 0, and it is empty
    // when that cell has no item.
    if (rij < 0 || rij >= Grid->rowCount()) return;
    Grid->setCurrentCell(rij, 0);
    auto* cel = Grid->item(rij, 0);
    gekozen = cel ? cel->text() : QString();
    accept();
}
