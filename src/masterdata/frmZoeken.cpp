/*
 * A modal look-up dialog that searches the TALEN texts, or a table with NUMID and OMSCHRIJVING,
 * for a LIKE match on key or description. It lists the rows in a two-column grid and returns the
 * key of the clicked row. The first show and each later focus on the search button run Zoek, which
 * rebuilds the grid from a fresh query. A click on a row runs Kiesrij, which stores the key and
 * closes the dialog. Kies wraps the whole round and also leaves the key in the shared Opdracht.
 */
#include "masterdata/frmZoeken.h"

#include "core/Dialogen.h"
#include "core/Globalen.h"
#include "core/Twips.h"
#include "core/modKnikkaarten.h"
#include "masterdata/Rooster.h"
#include "schema/Tabeldefinitie.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>

using kk::Twips::NaarPixels;
using namespace modKnikkaarten;

namespace kk::stamtabellen {

bool IsZoekbareTabel(const QString& tabel)
{
    // The table name is pasted into the statement text, so it must start with a letter and hold
    // only letters, digits and underscores; post tables are refused.
    static const QRegularExpression naam(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!naam.match(tabel).hasMatch() || IsPosttabel(tabel)) return false;
    if (tabel == QLatin1String("TALEN")) return true;
    bool numid = false, omschrijving = false;
    // The first word of each definition is the column name, compared in upper case.
    for (const QString& kolom : Kolomdefinities(tabel)) {
        QString n = kolom.section(' ', 0, 0).toUpper();
        numid = numid || n == QLatin1String("NUMID");
        omschrijving = omschrijving || n == QLatin1String("OMSCHRIJVING");
    }
    return numid && omschrijving;
}

QString Taalkolom(int vertaaltaal)
{
    switch (vertaaltaal) {
    case 1: return QStringLiteral("EN");
    case 2: return QStringLiteral("DU");
    case 3: return QStringLiteral("TR");
    // 0 and any value other than 1 to 3 search the BASIS column.
    default: return QStringLiteral("BASIS");
    }
}

QString Opzoekopdracht(const QString& tabel, int vertaaltaal, bool metTekst)
{
    // For vertaaltaal 1 with text, this gives: select BASIS,EN from TALEN where BASIS like ? or EN
    // like ? order by BASIS.
    if (tabel == QLatin1String("TALEN")) {
        QString taal = Taalkolom(vertaaltaal);
        return "select BASIS," + taal + " from " + tabel
               + (metTekst ? " where BASIS like ? or " + taal + " like ?" : QString()) + " order by BASIS";
    }
    return "select numid,omschrijving from " + tabel
           + (metTekst ? QStringLiteral(" where numid like ? or omschrijving like ?") : QString()) + " order by numid";
}

QStringList Opzoekkolommen(const QString& tabel)
{
    // Two column specs in each case, one for each column the statement selects.
    if (tabel == QLatin1String("TALEN")) return {QStringLiteral("15000BASIS"), QStringLiteral("15000Vreemde taal")};
    return {QStringLiteral("11000Sleutel"), QStringLiteral("18000Omschrijving")};
}

} // namespace kk::stamtabellen

using namespace kk::stamtabellen;

frmZoeken::frmZoeken(const QString& zoektabel, int vertaaltaal, QWidget* ouder)
    : QDialog(ouder), Zoektabel(zoektabel), Vertaaltaal(vertaaltaal)
{
    setObjectName(QStringLiteral("frmZoeken"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Whether the table is searchable is decided once; Zoek reports an unknown table on every
    // search.
    geldig = IsZoekbareTabel(Zoektabel);
    setWindowTitle(Zoektabel == QLatin1String("TALEN") ? QStringLiteral("Teksten zoeken") : QStringLiteral("Zoeken"));

    Label1 = new QLabel(QStringLiteral("Zoektekst"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(NaarPixels(120), NaarPixels(180), NaarPixels(1455), NaarPixels(285));
    zoekTekst = new QLineEdit(this);
    zoekTekst->setObjectName(QStringLiteral("zoekTekst"));
    zoekTekst->setGeometry(NaarPixels(1680), NaarPixels(180), NaarPixels(2055), NaarPixels(285));
    cmdZoeken = new QPushButton(QStringLiteral("&Zoeken"), this);
    cmdZoeken->setObjectName(QStringLiteral("cmdZoeken"));
    cmdZoeken->setGeometry(NaarPixels(3960), NaarPixels(150), NaarPixels(1215), NaarPixels(345));
    cmdZoeken->setDefault(true);
    // The filter makes each focus on the button start a search; see eventFilter.
    cmdZoeken->installEventFilter(this);
    connect(cmdZoeken, &QPushButton::clicked, this, &frmZoeken::Zoek);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setGeometry(0, NaarPixels(600), NaarPixels(9500 - 90), NaarPixels(3975));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    MaakKolommen(Grid, Opzoekkolommen(Zoektabel));
    connect(Grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int kolom) {
        // A header click sorts the rows in place without querying again.
        Grid->setCurrentCell(Grid->currentRow(), kolom);
        SorteerRooster(Grid, kolom);
    });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int rij, int) { Kiesrij(rij); });
    // Tab goes from the button to the text box and then to the grid.
    setTabOrder(cmdZoeken, zoekTekst);
    setTabOrder(zoekTekst, Grid);
    setFixedSize(NaarPixels(9495 - 90), NaarPixels(4770 - 345));
    // Centres the dialog on the primary screen when there is one.
    if (QScreen* scherm = QGuiApplication::primaryScreen()) {
        QRect vlak = scherm->geometry();
        move((vlak.width() - width()) / 2, (vlak.height() - height()) / 2);
    }
}

QString frmZoeken::Kies(const QString& zoektabel, int vertaaltaal, QWidget* ouder)
{
    frmZoeken venster(zoektabel, vertaaltaal, ouder);
    venster.exec();
    // Opdracht is shared: Zoek holds the statement in it and then clears it, and Kiesrij sets it
    // to the key. Here it gets the picked key, or an empty text when the dialog closed without a
    // pick.
    Opdracht = venster.Gekozen();
    return Opdracht;
}

void frmZoeken::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first show searches.
    if (getoond) return;
    getoond = true;
    // The search button has the focus first, and it searches whenever it gets the focus: the
    // form opens with the whole table.
    Zoek();
}

bool frmZoeken::eventFilter(QObject* o, QEvent* e)
{
    // getoond stops focus changes before the first show from searching; the event always passes
    // on.
    if (o == cmdZoeken && e->type() == QEvent::FocusIn && getoond) Zoek();
    return false;
}

void frmZoeken::Zoek()
{
    if (!geldig) {
        kk::MsgBox("Onbekende tabel: " + Zoektabel, kk::Knoppen::OK, kk::Pictogram::Fout, windowTitle());
        return;
    }
    // When the search text is empty after SqlTekst, the where clause is dropped and the whole
    // table is listed.
    QString tekst = SqlTekst(zoekTekst->text(), false);
    Opdracht = Opzoekopdracht(Zoektabel, Vertaaltaal, !tekst.isEmpty());
    kk::Parameters p;
    // The same pattern fills both parameters: 12 becomes %12%.
    if (!tekst.isEmpty()) p << "%" + tekst + "%" << "%" + tekst + "%";
    try {
        Resultaat.Open(Verbinding, Opdracht, p);
    } catch (const kk::DbFout& f) {
        // On a database error the grid keeps its previous rows.
        MeldFout(f);
        return;
    }
    // MaakKolommen also empties the grid before the new rows are sized and filled.
    MaakKolommen(Grid, Opzoekkolommen(Zoektabel));
    Grid->setRowCount(Resultaat.RecordCount());
    int rij = 0;
    for (Resultaat.MoveFirst(); !Resultaat.Eof(); Resultaat.MoveNext(), ++rij)
        for (int k = 0; k < 2; ++k) ZetCel(Grid, rij, k, SqlTekst(Resultaat.Tekst(k), false));
    Resultaat.Close();
    Opdracht.clear();
    // The focus leaves the search button, so its next focus-in searches again.
    zoekTekst->setFocus();
}

void frmZoeken::Kiesrij(int rij)
{
    // Rows outside the grid are ignored.
    if (rij < 0 || rij >= Grid->rowCount()) return;
    Grid->setCurrentCell(rij, 0);
    auto* cel = Grid->item(rij, 0);
    // The key is column 0; a row without that cell gives an empty key.
    gekozen = cel ? cel->text() : QString();
    Opdracht = gekozen;
    // accept ends the exec in Kies.
    accept();
}
