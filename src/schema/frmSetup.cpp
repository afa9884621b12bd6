/*
 * Builds the set-up window, which has three tabs. The tables tab holds two name lists; names move
 * between them by buttons or by drag, and making the chosen tables moves each name back. The texts
 * tab browses, searches and edits rows of the TALEN table in four boxes. The parameters tab loads
 * and saves numeric settings, the VAT rate and company details. Keys are routed through one
 * number, HuidigVeld, which the focus filter and the text boxes set; a hidden button turns Enter
 * into EnterToets, and EnterToets moves the focus by that number. Openen loads the main window
 * before this window exists, and closing this window deletes the main window and quits.
 */
#include "core/Database.h"
#include "schema/frmSetup.h"

#include "core/Dialogen.h"
#include "core/Klok.h"
#include "core/MDIKnikkaarten.h"
#include "core/Pictogrammen.h"
#include "core/Register.h"
#include "core/Runwaarden.h"
#include "core/Tekens.h"
#include "core/Vertaal.h"
#include "core/Werkboek.h"
#include "core/modAlgemeen.h"
#include "core/modKnikkaarten.h"
#include "schema/Aanvullendetabellen.h"
#include "schema/Begintekst.h"
#include "schema/Importscherm.h"
#include "schema/Parameters.h"
#include "schema/Tabeldefinitie.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QDrag>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace modKnikkaarten;

namespace {

// Drag data type of the two name lists. Its payload is only the number of the source list, never
// the item itself, and neither list accepts a drag that lacks this format.
const QString Sleepsoort = QStringLiteral("application/x-knikkaarten-tabelnaam");

// A list of table names that a drag can leave and a drop on the other list can fill.
class Naamlijst : public QListWidget {
public:
    // nr goes into every drag that starts here and is passed as the target of drops, so it must
    // equal this list's index in frmSetup::Lijst.
    explicit Naamlijst(int nr, QWidget* ouder) : QListWidget(ouder), nummer(nr)
    {
        setSortingEnabled(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setAcceptDrops(true);
        // A list view receives drop events on its viewport, so the viewport must accept drops as
        // well as the widget.
        viewport()->setAcceptDrops(true);
    }
    // Called after an accepted drop with the source and target list numbers; the list itself moves
    // nothing, the callback decides.
    std::function<void(int bron, int doel)> neerzetten;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QListWidget::mousePressEvent(e);
        // A press on an empty list arms no drag; the press point is kept to measure how far the
        // mouse has moved.
        slepen = count() > 0;
        drukpunt = e->position().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Until a button is held and the Manhattan distance reaches startDragDistance, this is an
        // ordinary move: with a distance of 10, moving 6 right and 3 down (9) still only selects.
        if (!slepen || e->buttons() == Qt::NoButton
            || (e->position().toPoint() - drukpunt).manhattanLength() < QApplication::startDragDistance()) {
            QListWidget::mouseMoveEvent(e);
            return;
        }
        // Disarmed first, so one press starts at most one drag. exec blocks until the drop ends,
        // and the moved item is whatever is selected in the source, as Neerzetten checks.
        slepen = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setData(Sleepsoort, QByteArray::number(nummer));
        drag->setMimeData(mime);
        drag->exec(Qt::MoveAction);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        slepen = false;
        QListWidget::mouseReleaseEvent(e);
    }
    void dragEnterEvent(QDragEnterEvent* e) override { Toelaten(e); }
    void dragMoveEvent(QDragMoveEvent* e) override { Toelaten(e); }
    void dropEvent(QDropEvent* e) override
    {
        if (!e->mimeData()->hasFormat(Sleepsoort)) {
            e->ignore();
            return;
        }
        // The source number comes back from the payload; Neerzetten rejects any value other than 0
        // or 1.
        int bron = e->mimeData()->data(Sleepsoort).toInt();
        e->acceptProposedAction();
        if (neerzetten) neerzetten(bron, nummer);
    }

private:
    void Toelaten(QDropEvent* e)
    {
        if (e->mimeData()->hasFormat(Sleepsoort)) e->acceptProposedAction();
        else e->ignore();
    }
    int nummer;
    bool slepen = false;
    QPoint drukpunt;
};

QPushButton* Knop(const QString& tekst, const QString& naam, QWidget* ouder)
{
    auto* k = new QPushButton(tekst, ouder);
    k->setObjectName(naam);
    // Enter on a button that has the focus presses it.
    k->setAutoDefault(true);
    return k;
}

QLabel* Label(const QString& tekst, const QString& naam, QWidget* ouder)
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(naam);
    return l;
}

// A text box holds as many characters as its column.
QLineEdit* Veld(const QString& naam, int lengte, QWidget* ouder)
{
    auto* v = new QLineEdit(ouder);
    v->setObjectName(naam);
    kk::BeperkTekens(v, lengte);
    return v;
}

// A number box: digits only, so its validator alone decides and the length is one of units.
QLineEdit* Getalveld(const QString& naam, int lengte, QWidget* ouder)
{
    auto* v = new QLineEdit(ouder);
    v->setObjectName(naam);
    v->setMaxLength(lengte);
    return v;
}

// Only the letters a to z become capitals; other characters stay as typed.
void HoofdlettersAZ(QLineEdit* veld)
{
    // textEdited fires for user edits only, so the setText below does not start this lambda again.
    QObject::connect(veld, &QLineEdit::textEdited, veld, [veld](const QString& t) {
        QString u = t;
        for (QChar& c : u)
            if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
        // Nothing changed: the text, cursor and selection are left untouched.
        if (u == t) return;
        // setText puts the cursor at the end. The replacement is one-for-one, so the old position
        // is still valid: typing "b" into "a|c" gives "AB|C" with the cursor after the B.
        int cursor = veld->cursorPosition();
        veld->setText(u);
        veld->setCursorPosition(cursor);
    });
}

// Whole numbers that a 16-bit entry holds and five characters show; a number out of range is
// refused as it is typed, not only when it has more digits than the largest.
class Zestienbits : public QIntValidator {
public:
    // The lower bound -9999 is the lowest number that still fits five characters, the boxes'
    // maximum length.
    explicit Zestienbits(QObject* ouder) : QIntValidator(-9999, 32767, ouder) {}
    State validate(QString& tekst, int& pos) const override
    {
        // QIntValidator calls an out-of-range number with no more digits than the bound
        // Intermediate, so "40000" could be typed; here it becomes Invalid and the key is refused.
        // A lone "-" does not parse, so it stays Intermediate.
        State s = QIntValidator::validate(tekst, pos);
        if (s != Intermediate) return s;
        bool ok = false;
        int w = tekst.toInt(&ok);
        return ok && (w < bottom() || w > top()) ? Invalid : s;
    }
};

// Alt or Ctrl with a letter is a shortcut, never typing; Backspace counts with any modifier
// (kk::IsTypToets leaves Alt and Ctrl with Backspace out).
bool IsGetypt(QKeyEvent* k) { return k->key() == Qt::Key_Backspace || kk::IsTekstToets(k); }

} // namespace

// The tabs are built first, because the steps below fill Lijst[0] and show or hide cmdKonversie,
// and both exist only once BouwTabellen has run.
frmSetup::frmSetup(MDIKnikkaarten* hoofdvenster, QWidget* ouder) : QWidget(ouder), hoofd(hoofdvenster)
{
    setObjectName(QStringLiteral("frmSetup"));
    setWindowTitle(QStringLiteral("Installatie knikkaarten"));
    // Title bar with a system menu and a close button but no minimise or maximise; the window's
    // size is fixed below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (hoofd) setWindowIcon(hoofd->windowIcon());

    auto* hoofdlayout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(BouwTabellen(), QStringLiteral("Tabellen"));
    SSTab1->addTab(BouwTeksten(), QStringLiteral("Teksten"));
    SSTab1->addTab(BouwParameters(), QStringLiteral("Parameters"));
    hoofdlayout->addWidget(SSTab1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Five sunken panels named Paneel_1 to Paneel_5; only the first has stretch 1 and takes the
    // spare width.
    for (int i = 0; i < 5; ++i) {
        panelen[i] = new QLabel(StatusBar1);
        panelen[i]->setObjectName(QStringLiteral("Paneel_%1").arg(i + 1));
        panelen[i]->setFrameShape(QFrame::Panel);
        panelen[i]->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(panelen[i], i == 0 ? 1 : 0);
    }
    hoofdlayout->addWidget(StatusBar1);

    // Invisible: it only carries the Enter key.
    cmdDummy = new QPushButton(this);
    cmdDummy->setObjectName(QStringLiteral("cmdDummy"));
    cmdDummy->hide();
    connect(cmdDummy, &QPushButton::clicked, this, &frmSetup::EnterToets);

    Paneel(2)->setText(QStringLiteral("Knikkaarten"));
    Paneel(3)->setText(QStringLiteral("Versie : ") + modAlgemeen::VersieVoorDatabase());
    // Date and time are set once right away, so the panels are not empty during the first second,
    // and then every 1000 ms.
    auto klok = [this] {
        QDateTime nu = kk::Klok::Nu();
        Paneel(4)->setText(nu.toString(QStringLiteral("dd-MM-yyyy")));
        Paneel(5)->setText(nu.toString(QStringLiteral("HH:mm")));
    };
    klok();
    auto* tikker = new QTimer(this);
    connect(tikker, &QTimer::timeout, this, klok);
    tikker->start(1000);

    // Every non-empty table name from index 1 on starts in the list of tables not to assign; entry
    // 0 and empty names are skipped.
    for (int i = 1; i < int(Tabelnamen.size()); ++i)
        if (!Tabelnamen[i].isEmpty()) Lijst[0]->addItem(Tabelnamen[i]);

    Databaseversie = LeesDatabaseVersie();
    // The conversion button appears only when the database reports version 0.4.9 and an upgrade
    // function is set.
    cmdKonversie->setVisible(Databaseversie == QLatin1String("0.4.9") && Upgrade049);

    connect(SSTab1, &QTabWidget::currentChanged, this, &frmSetup::TabGewisseld);

    // The size is fixed to the laid-out size hint and the window is centred on its screen: a
    // 600-wide window on a 1920-wide screen at x 0 lands at x 660.
    adjustSize();
    setFixedSize(sizeHint());
    if (QScreen* scherm = screen()) {
        QRect s = scherm->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
}

frmSetup::~frmSetup() = default;

bool frmSetup::Openen()
{
    // The main window is loaded before the set-up window is made, and frmSetup takes it as hoofd,
    // which closeEvent deletes.
    auto* h = new MDIKnikkaarten;
    if (!h->Laden()) {
        // The connection's message has been shown; the program ends once its loop runs.
        delete h;
        // exit only takes effect inside a running event loop, so it is queued on a zero timer.
        // Openen returns true in both cases.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return true;
    }
    auto* f = new frmSetup(h);
    // Freed after it closes; closeEvent also quits the application.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return true;
}

// ---- building the tabs -----------------------------------------------------------------------

QWidget* frmSetup::BouwTabellen()
{
    auto* tab = new QWidget;
    auto* g = new QGridLayout(tab);
    Label1 = Label(QStringLiteral("Niet toewijzen"), QStringLiteral("Label1"), tab);
    lblImport = Label(QStringLiteral("Importen"), QStringLiteral("lblImport"), tab);
    Label2 = Label(QStringLiteral("Toewijzen"), QStringLiteral("Label2"), tab);
    lblImport->setAlignment(Qt::AlignCenter);
    // Clicks on these three labels are handled in eventFilter.
    for (QLabel* l : {Label1, lblImport, Label2}) l->installEventFilter(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(lblImport, 0, 1);
    g->addWidget(Label2, 0, 2);

    // Each list's number is its index in Lijst, so a drag payload names the Lijst entry it came
    // from.
    for (int i = 0; i < 2; ++i) {
        auto* lijst = new Naamlijst(i, tab);
        lijst->setObjectName(QStringLiteral("Lijst_%1").arg(i));
        lijst->neerzetten = [this](int bron, int doel) { Neerzetten(bron, doel); };
        Lijst[i] = lijst;
    }
    g->addWidget(Lijst[0], 1, 0);
    g->addWidget(Lijst[1], 1, 2);

    auto* knoppen = new QVBoxLayout;
    // The index codes both the source and the count: index % 10 is the source list and an index of
    // 10 or more moves everything. For example, 11 ("<<") moves all of list 1 to list 0. cmdAktie
    // is indexed by 0, 1, 10 and 11.
    const std::pair<int, const char*> aktie[] = {{10, ">>"}, {0, ">"}, {1, "<"}, {11, "<<"}};
    for (auto [index, tekst] : aktie) {
        QPushButton* k = Knop(QString::fromLatin1(tekst), QStringLiteral("cmdAktie_%1").arg(index), tab);
        cmdAktie[index] = k;
        knoppen->addWidget(k);
        connect(k, &QPushButton::clicked, this, [this, index] { Verplaats(index % 10, index >= 10); });
    }
    cmdKonversie = Knop(QStringLiteral("&OK"), QStringLiteral("cmdKonversie"), tab);
    cmdKonversie->setToolTip(QStringLiteral("Omzetting ivm cm/mm en aanpassingen ZQW"));
    // Hidden here; the constructor shows it only for a database that can be converted.
    cmdKonversie->hide();
    connect(cmdKonversie, &QPushButton::clicked, this, &frmSetup::Upgraden);
    knoppen->addWidget(cmdKonversie);
    cmdToewijzen = Knop(QStringLiteral("&OK"), QStringLiteral("cmdToewijzen"), tab);
    cmdToewijzen->setToolTip(QStringLiteral("Toewijzen van de bestanden"));
    connect(cmdToewijzen, &QPushButton::clicked, this, &frmSetup::Toewijzen);
    knoppen->addWidget(cmdToewijzen);
    knoppen->addStretch();
    g->addLayout(knoppen, 1, 1);
    return tab;
}

QWidget* frmSetup::BouwTeksten()
{
    auto* tab = new QWidget;
    auto* g = new QGridLayout(tab);
    const char* kopjes[] = {"Tekst", "Nederlands", "Engels", "Duits"};
    // The boxes are numbered 11 to 14 because those numbers double as HuidigVeld values, which
    // EnterToets steps through.
    for (int i = 11; i <= 14; ++i) {
        TekstLabel[i] = Label(QString::fromLatin1(kopjes[i - 11]), QStringLiteral("Label%1").arg(i - 6), tab);
        Tekst[i] = Veld(QStringLiteral("Tekst_%1").arg(i), 50, tab);
        Tekst[i]->setMinimumWidth(360);
        Tekst[i]->setEnabled(false);
        // textChanged also fires when ToonTekst fills a box, so HuidigVeld ends at the last box
        // whose text actually changed.
        connect(Tekst[i], &QLineEdit::textChanged, this, [this, i] { HuidigVeld = i; });
        g->addWidget(TekstLabel[i], i - 11, 0);
        g->addWidget(Tekst[i], i - 11, 1, 1, 3);
    }
    // Only the key box and the search box force capitals; the translations keep their case.
    HoofdlettersAZ(Tekst[11]);

    tekstframe = new QFrame(tab);
    tekstframe->setObjectName(QStringLiteral("tekstframe"));
    auto* balk = new QHBoxLayout(tekstframe);
    balk->setContentsMargins(0, 0, 0, 0);
    const std::pair<kk::Knopbeeld, const char*> richting[] = {
        {kk::Knopbeeld::Eerste, "Eerste"}, {kk::Knopbeeld::Vorige, "Vorige"},
        {kk::Knopbeeld::Volgende, "Volgende"}, {kk::Knopbeeld::Laatste, "Laatste"}};
    for (int i = 0; i < 4; ++i) {
        cmdRichting[i] = Knop(QString(), QStringLiteral("cmdRichting_%1").arg(i), tekstframe);
        kk::ZetKnopbeeld(cmdRichting[i], richting[i].first, QString::fromLatin1(richting[i].second));
        connect(cmdRichting[i], &QPushButton::clicked, this, [this, i] { Navigeren(i); });
        balk->addWidget(cmdRichting[i]);
    }
    cmdNieuwT = Knop(QString(), QStringLiteral("cmdNieuwT"), tekstframe);
    kk::ZetKnopbeeld(cmdNieuwT, kk::Knopbeeld::Nieuw, QStringLiteral("Nieuw"));
    connect(cmdNieuwT, &QPushButton::clicked, this, &frmSetup::NieuweTekst);
    balk->addWidget(cmdNieuwT);
    cmdZoeken = Knop(QString(), QStringLiteral("cmdZoeken"), tekstframe);
    kk::ZetKnopbeeld(cmdZoeken, kk::Knopbeeld::Zoeken, QStringLiteral("Zoeken"));
    // Value 98 makes EnterToets swap the navigation bar for the search box.
    connect(cmdZoeken, &QPushButton::clicked, this, [this] {
        HuidigVeld = 98;
        EnterToets();
    });
    balk->addWidget(cmdZoeken);
    balk->addStretch();
    g->addWidget(tekstframe, 4, 1, 1, 3);

    zoekFrame = new QFrame(tab);
    zoekFrame->setObjectName(QStringLiteral("zoekFrame"));
    auto* zoek = new QHBoxLayout(zoekFrame);
    zoek->setContentsMargins(0, 0, 0, 0);
    Label9 = Label(QStringLiteral("Zoeken:"), QStringLiteral("Label9"), zoekFrame);
    Zoektekst = Veld(QStringLiteral("Zoektekst"), 50, zoekFrame);
    Zoektekst->installEventFilter(this);
    HoofdlettersAZ(Zoektekst);
    zoek->addWidget(Label9);
    zoek->addWidget(Zoektekst, 1);
    // Stays hidden until the search button is used.
    zoekFrame->hide();
    g->addWidget(zoekFrame, 5, 1, 1, 3);

    cmdLezen[0] = Knop(QStringLiteral("Uitlezen"), QStringLiteral("cmdLezen_0"), tab);
    cmdLezen[0]->setToolTip(QStringLiteral("Teksten overzetten vanuit de tabel  naar een tekstbestand"));
    cmdLezen[1] = Knop(QStringLiteral("Inlezen"), QStringLiteral("cmdLezen_1"), tab);
    cmdLezen[1]->setToolTip(QStringLiteral("Teksten overzetten vanuit een  tekstbestand naar tabel"));
    connect(cmdLezen[0], &QPushButton::clicked, this, &frmSetup::Uitlezen);
    connect(cmdLezen[1], &QPushButton::clicked, this, &frmSetup::Inlezen);
    cmdTekst = Knop(QStringLiteral("&OK"), QStringLiteral("cmdTekst"), tab);
    connect(cmdTekst, &QPushButton::clicked, this, &frmSetup::BewaarTekst);
    g->addWidget(cmdLezen[0], 6, 1);
    g->addWidget(cmdLezen[1], 6, 2);
    g->addWidget(cmdTekst, 6, 3);
    g->setRowStretch(7, 1);
    return tab;
}

QWidget* frmSetup::BouwParameters()
{
    auto* tab = new QWidget;
    auto* g = new QGridLayout(tab);
    const char* kopjes[] = {"Lengte projectnummer", "Lengte onderdeelnummer", "Lengte tekeningnummer",
                            "Lengte knikkaart.nr", "Lengte posten nr", "Max # posten per knikkaart",
                            "Doornummer knikk.nr /proj", "Met prelas J/N (1/0)", "Maten in mm/cm (1/10)",
                            "Voorraad J/N (1/0)", "Planning J/N (1/0)", "Uitvoerdersbon J/N (1/0)",
                            "Vrachtief J/N (1/0)", "BTW Percentage", "Gebruiker vrd"};
    for (int i = 0; i < 15; ++i)
        Label11[i] = Label(QString::fromLatin1(kopjes[i]), QStringLiteral("Label11_%1").arg(i), tab);

    // A box takes no more than its 16-bit entry holds.
    auto* geheel = new Zestienbits(this);
    // P1[8] gets no place in the grid. Boxes 0 to 7 fill the left columns, and boxes 9 to 13 fill
    // rows 0 to 4 on the right with labels 8 to 12: box 9 shows label 8 in row 0, column 2. All 14
    // boxes share one validator owned by the window.
    for (int n = 0; n < 14; ++n) {
        P1[n] = Getalveld(QStringLiteral("P1_%1").arg(n), 5, tab);
        P1[n]->setValidator(geheel);
        P1[n]->setMaximumWidth(70);
        P1[n]->installEventFilter(this);
        if (n < 8) {
            g->addWidget(Label11[n], n, 0);
            g->addWidget(P1[n], n, 1);
        } else if (n > 8) {
            g->addWidget(Label11[n - 1], n - 9, 2);
            g->addWidget(P1[n], n - 9, 3);
        }
    }
    P1[8]->hide();
    P2[1] = Getalveld(QStringLiteral("P2_1"), 5, tab);
    // Digits with an optional comma or point and at most two decimals, in five characters: "21,5"
    // is accepted and "21,555" is refused as it is typed.
    P2[1]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d*([.,]\\d{0,2})?$")), this));
    P2[1]->setMaximumWidth(70);
    P2[1]->installEventFilter(this);
    g->addWidget(Label11[13], 5, 2);
    g->addWidget(P2[1], 5, 3);
    PS[0] = Veld(QStringLiteral("PS_0"), 50, tab);
    PS[0]->installEventFilter(this);
    g->addWidget(Label11[14], 6, 2);
    g->addWidget(PS[0], 6, 3);

    auto* firma = new QGroupBox(QStringLiteral("Firmagegevens"), tab);
    firma->setObjectName(QStringLiteral("Firma"));
    auto* fg = new QGridLayout(firma);
    const char* firmakopjes[] = {"Naam", "Adres", "Plaats", "Telefoon", "Fax", "Nummer"};
    for (int i = 0; i < 6; ++i) {
        FirmaLabel[i] = Label(QString::fromLatin1(firmakopjes[i]), QStringLiteral("FirmaLabel_%1").arg(i), firma);
        // Each company box is limited to its own width from Bedrijfsbreedtes.
        Firmaveld[i] = Veld(QStringLiteral("Firmaveld_%1").arg(i), modParameters::Bedrijfsbreedtes[i], firma);
        Firmaveld[i]->installEventFilter(this);
        fg->addWidget(FirmaLabel[i], i, 0);
        fg->addWidget(Firmaveld[i], i, 1);
    }
    g->addWidget(firma, 8, 0, 1, 4);

    cmdParameters = Knop(QStringLiteral("&OK"), QStringLiteral("cmdParameters"), tab);
    connect(cmdParameters, &QPushButton::clicked, this, &frmSetup::BewaarParameters);
    g->addWidget(cmdParameters, 9, 3);
    return tab;
}

// ---- the window ----------------------------------------------------------------------------

void frmSetup::TabGewisseld(int tab)
{
    // Panel 1 is cleared on every switch. The texts tab reloads from its first row and the
    // parameters tab reloads from the database each time it is shown, which drops unsaved edits.
    Paneel(1)->clear();
    if (tab == Teksten) {
        HuidigeTabel = QStringLiteral("TALEN");
        Sleutelkolom = QStringLiteral("BASIS");
        AantalVelden = 4;
        Navigeren(modTeksten::Eerste);
    } else if (tab == Parameters) {
        LaadParameters();
    }
}

// Enter with any modifier, once no box has used it; not kk::EnterEnEscape, whose shortcuts
// answer Enter without modifiers only.
void frmSetup::keyPressEvent(QKeyEvent* e)
{
    // The hidden button's click still emits clicked, so Enter reaches EnterToets whatever the
    // focus is, as long as no box took the key first.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdDummy->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmSetup::EnterToets()
{
    // A box of a tab that is not shown takes no focus: Enter then does nothing.
    auto naar = [](QWidget* w) {
        if (w && w->isVisible() && w->isEnabled()) w->setFocus();
    };
    // HuidigVeld 11 to 13 goes to the next text box, 14 goes to OK, 98 opens the search box, 99
    // runs the search, and company boxes go to the next one or to OK. 0, set for the parameter
    // boxes, does nothing.
    if (HuidigVeld >= 11 && HuidigVeld <= 13) {
        naar(Tekst[HuidigVeld + 1]);
    } else if (HuidigVeld == 14) {
        naar(cmdTekst);
    } else if (HuidigVeld == 98) {
        if (SSTab1->currentIndex() != Teksten) return;
        tekstframe->hide();
        zoekFrame->show();
        Zoektekst->setFocus();
    } else if (HuidigVeld == 99) {
        if (SSTab1->currentIndex() == Teksten && zoekFrame->isVisible()) Zoeken();
    } else if (HuidigVeld >= Firmaveldwaarde(0) && HuidigVeld < Firmaveldwaarde(5)) {
        naar(Firmaveld[HuidigVeld - Firmaveldwaarde(0) + 1]);
    } else if (HuidigVeld == Firmaveldwaarde(5)) {
        naar(cmdParameters);
    }
}

namespace {
// Whether workbooks can be made here: the program's own workbook in its folder gets a text in G2
// and is saved beside it under the name with a 1.
void Werkboektest()
{
    const QString naam = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    const QDir map(modAlgemeen::ProgrammaMap());
    kk::Werkboek boek;
    QString fout;
    // When the workbook cannot be opened, Open's message is shown and nothing is saved.
    if (!boek.Open(map.filePath(naam + QStringLiteral(".xlsx")), &fout)) {
        kk::MsgBox(fout);
        return;
    }
    boek.ZetTekst(2, 7, QStringLiteral("vandaag wel"));
    if (!boek.BewaarAls(map.filePath(naam + QStringLiteral("1.xlsx")), &fout)) kk::MsgBox(fout);
}
} // namespace

bool frmSetup::eventFilter(QObject* o, QEvent* e)
{
    // Handled presses return true, so the label gets nothing. Left on "Toewijzen" makes the
    // tables, left on "Niet toewijzen" runs the workbook test, and right on "Importen" imports
    // when an import function is set.
    if (e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (o == Label2 && m->button() == Qt::LeftButton) {
            Toewijzen();
            return true;
        }
        if (o == Label1 && m->button() == Qt::LeftButton) {
            Werkboektest();
            return true;
        }
        if (o == lblImport && m->button() == Qt::RightButton && Import) {
            if (kk::MsgBox(kk::schema::Importvraag(), kk::Knoppen::JaNee, kk::Pictogram::Vraag) == kk::vbJa) {
                Importeren();
                // After an import the window closes, whatever the import reported.
                close();
            }
            // A "no" answer also consumes the click.
            return true;
        }
        return QWidget::eventFilter(o, e);
    }

    // Apart from mouse presses, only line edits are looked at; any other filtered object goes
    // straight to the base class.
    auto* veld = qobject_cast<QLineEdit*>(o);
    if (!veld) return QWidget::eventFilter(o, e);
    bool parameter = std::find(P1.begin(), P1.end(), veld) != P1.end() || veld == P2[1];
    auto firma = std::find(Firmaveld.begin(), Firmaveld.end(), veld);
    bool isFirma = firma != Firmaveld.end();

    // On entering the search box, HuidigVeld is set to 99 and the box is emptied. Parameter boxes
    // and the user box set 0, so Enter does nothing there, and company boxes set their own value;
    // eerste.Binnen runs for all of these except the search box.
    if (e->type() == QEvent::FocusIn) {
        if (veld == Zoektekst) {
            HuidigVeld = 99;
            tekstframe->hide();
            Zoektekst->clear();
        } else if (parameter || veld == PS[0]) {
            eerste.Binnen();
            HuidigVeld = 0;
        } else if (isFirma) {
            eerste.Binnen();
            HuidigVeld = Firmaveldwaarde(int(firma - Firmaveld.begin()));
        }
    } else if (e->type() == QEvent::FocusOut) {
        // On leaving, the VAT text is parsed and shown again in the form ToonW2 gives.
        if (veld == P2[1]) P2[1]->setText(modParameters::ToonW2(modParameters::WaardeW2(P2[1]->text())));
    } else if (e->type() == QEvent::KeyPress && veld == Zoektekst
               && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        SleutelOpzoeken();
        return true;
    } else if (e->type() == QEvent::KeyPress && (parameter || isFirma)) {
        // A selection in a company box is replaced by the key itself.
        if (IsGetypt(static_cast<QKeyEvent*>(e))) eerste.Typt(veld, parameter || !veld->hasSelectedText());
    }
    // Focus changes and keys still reach the boxes; only the handled mouse presses and F4 were
    // consumed.
    return QWidget::eventFilter(o, e);
}

void frmSetup::ToonVoortgang(const QString& tekst)
{
    Paneel(1)->setText(tekst);
    // Panel 1 is repainted during long runs, while user input is held back so no click can act in
    // the middle of them.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSetup::Upgraden()
{
    if (!Upgrade049) return;
    // The upgrade reports progress in panel 1 and returns the new version, or nothing when it did
    // not finish.
    const std::optional<QString> versie = Upgrade049([this](const QString& t) { ToonVoortgang(t); });
    Paneel(1)->clear();
    // Only a complete run takes the button away; a refused or failed one can be run again.
    if (!versie) return;
    Databaseversie = *versie;
    cmdKonversie->hide();
}

void frmSetup::Importeren()
{
    if (!Import) return;
    const bool gelukt = Import([this](const QString& t) { ToonVoortgang(t); });
    Paneel(1)->clear();
    // After an import that succeeded the label is hidden, so a right-click cannot start it again.
    if (gelukt) lblImport->hide();
}

void frmSetup::closeEvent(QCloseEvent* e)
{
    // Verbinden(false) runs before hoofd is deleted.
    Verbinden(false);
    // The hidden main window goes without its own closing: it stores no placement.
    delete hoofd;
    // Nulled so that nothing later can delete it twice; quit then ends the event loop.
    hoofd = nullptr;
    e->accept();
    QCoreApplication::quit();
}

// ---- Tabellen ------------------------------------------------------------------------------

void frmSetup::Verplaats(int van, bool alles)
{
    // van is 0 or 1; the other list is 1 - van.
    QListWidget* bron = Lijst[van];
    QListWidget* doel = Lijst[1 - van];
    if (alles) {
        while (bron->count() > 0) doel->addItem(bron->takeItem(0));
        doel->clearSelection();
        return;
    }
    // The lists allow a single selection, so only the first selected item is moved. The drag path
    // checks the selection before calling, so the message below comes only from the buttons.
    const QList<QListWidgetItem*> gekozen = bron->selectedItems();
    if (gekozen.isEmpty()) {
        kk::MsgBox(QStringLiteral("Er is niets geselecteerd"));
        return;
    }
    doel->addItem(bron->takeItem(bron->row(gekozen.first())));
    doel->clearSelection();
    bron->clearSelection();
}

void frmSetup::Neerzetten(int bron, int doel)
{
    // A drop on its own list, an invalid source number or a source without a selection moves
    // nothing and shows no message.
    if (bron == doel || bron < 0 || bron > 1 || Lijst[bron]->selectedItems().isEmpty()) return;
    Verplaats(bron, false);
}

void frmSetup::Toewijzen()
{
    Paneel(1)->setText(QStringLiteral("Tabellen toewijzen"));
    // The work below runs without the event loop, so the panel is painted now.
    Paneel(1)->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each error path goes through here, so the wait cursor is restored exactly once on every
    // exit.
    auto mislukt = [this](const kk::DbFout& f) {
        QApplication::restoreOverrideCursor();
        Paneel(1)->clear();
        MeldFout(f);
    };
    bool talen = false, gemaakt = false;
    // The list is sorted, so its order is the alphabetical one.
    while (Lijst[1]->count() > 0) {
        QString naam = Lijst[1]->item(0)->text();
        try {
            MaakTabel(naam);
        } catch (const kk::DbFout& f) {
            // The tables not made stay chosen, so the operator sees which they are.
            mislukt(f);
            return;
        }
        talen |= naam == QLatin1String("TALEN");
        gemaakt = true;
        Lijst[0]->addItem(Lijst[1]->takeItem(0));
    }
    Lijst[0]->clearSelection();
    // A negative count from BegintekstenLaden means the text file was not found; the message below
    // reports that once everything else has run.
    int teksten = 0;
    try {
        // A new text table gets the program's own texts, as the first-use tool gives them.
        if (talen) {
            teksten = BegintekstenLaden();
            TekstenVernieuwen();
        }
        // Tables of an earlier version get the look-up indexes that new ones are made with.
        IndexenAanvullen();
        // The saves of the set-up's tabs mark their commits, before any normal start made the
        // table the marks go in.
        if (gemaakt) Uitvoeren(kk::schema::AanvullendeAanmaakopdracht(QStringLiteral("OPSLAGMERK")));
    } catch (const kk::DbFout& f) {
        mislukt(f);
        return;
    }
    QApplication::restoreOverrideCursor();
    Paneel(1)->clear();
    if (teksten < 0)
        kk::MsgBox(QStringLiteral("De teksten van het programma zijn niet gevonden: Teksten.tsv"), kk::Knoppen::OK,
                   kk::Pictogram::Fout);
}

// ---- Teksten -------------------------------------------------------------------------------

void frmSetup::Navigeren(int richting)
{
    try {
        // Navigates from the current key and ID. An empty result clears and disables the boxes,
        // and the count is read again each time.
        ToonTekst(modTeksten::Navigeer(richting, HuidigeSleutel, HuidigID));
        ToonAantal();
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

void frmSetup::ToonTekst(const std::optional<modTeksten::Tekstrij>& rij)
{
    // Cleared whenever another row, or none, is shown, so it can only apply to the row on screen.
    tekstOnbeslist.reset();
    if (rij) {
        HuidigID = rij->id;
        const QString waarden[4] = {rij->basis, rij->ne, rij->en, rij->du};
        for (int i = 11; i <= 14; ++i) {
            Tekst[i]->setText(waarden[i - 11]);
            Tekst[i]->setEnabled(true);
        }
        HuidigeSleutel = rij->basis;
        NieuwRecord = false;
    } else {
        // Without a row every box is disabled, which makes BewaarTekst do nothing until
        // NieuweTekst.
        for (int i = 11; i <= 14; ++i) {
            Tekst[i]->clear();
            Tekst[i]->setEnabled(false);
        }
        HuidigeSleutel.clear();
    }
}

void frmSetup::ToonAantal()
{
    // The two strings joined give "Aantal teksten :  12", with two spaces before the number.
    Paneel(1)->setText(QStringLiteral("Aantal teksten : ") + " " + QString::number(modTeksten::AantalTeksten()));
}

void frmSetup::NieuweTekst()
{
    tekstOnbeslist.reset();
    for (int i = 11; i <= 14; ++i) {
        Tekst[i]->clear();
        Tekst[i]->setEnabled(true);
    }
    // With NieuwRecord set, BewaarTekst passes ID 0.
    NieuwRecord = true;
    Tekst[11]->setFocus();
}

void frmSetup::BewaarTekst()
{
    // Disabled boxes mean there is no row and no new text to save.
    if (!Tekst[11]->isEnabled()) return;
    const auto uitkomst = modTeksten::BewaarTekst(tekstOnbeslist, NieuwRecord ? 0 : HuidigID,
                                                  {Tekst[11]->text(), Tekst[12]->text(), Tekst[13]->text(), Tekst[14]->text()});
    // Texts are refreshed and the outcome reported whether or not the save stored anything.
    TekstenVernieuwen();
    MeldOpslag(uitkomst, windowTitle());
    // Not stored, or not known: the text stays on the screen as typed.
    if (!uitkomst.Bewaard()) return;
    if (uitkomst.waarde.uitkomst == modTeksten::Tekstopslag::Verdwenen) {
        // Another workstation deleted it. The texts stay; OK stores them as a new text.
        NieuwRecord = true;
        kk::MsgBox(QStringLiteral("Deze tekst bestaat niet meer; OK bewaart hem als nieuwe tekst."), kk::Knoppen::OK,
                   kk::Pictogram::Geen, windowTitle());
        return;
    }
    HuidigID = double(uitkomst.waarde.id);
    NieuwRecord = false;
    // The key written: after a break found stored by an earlier save, that save's.
    HuidigeSleutel = uitkomst.waarde.teksten[0];
    // The stored row is read back by its exact key, so the screen shows what the table holds.
    Navigeren(modTeksten::Exact);
}

void frmSetup::Zoeken()
{
    tekstframe->show();
    zoekFrame->hide();
    // An empty search box keeps the current key, so the search steps Volgende from the row on
    // screen.
    if (!Zoektekst->text().isEmpty()) HuidigeSleutel = Zoektekst->text();
    Navigeren(modTeksten::Volgende);
    // Focus goes to the key box when a row was found, otherwise to the first navigation button.
    if (Tekst[11]->isEnabled()) Tekst[11]->setFocus();
    else cmdRichting[0]->setFocus();
}

void frmSetup::SleutelOpzoeken()
{
    // Without a key picker, F4 does nothing.
    if (!kk::Register::KiesSleutel) return;
    const QString sleutel =
        kk::Register::KiesSleutel(QStringLiteral("TALEN"), modTeksten::Vertaaltaal(Taalcode), this);
    // Closed without a pick: the search box stays for a key typed by hand.
    if (sleutel.isEmpty()) {
        Zoektekst->setFocus();
        return;
    }
    tekstframe->show();
    zoekFrame->hide();
    HuidigeSleutel = sleutel;
    Navigeren(modTeksten::Exact);
    if (Tekst[11]->isEnabled()) Tekst[11]->setFocus();
    else cmdRichting[0]->setFocus();
}

void frmSetup::Uitlezen()
{
    QString pad = modTeksten::Tekstbestand();
    try {
        // false means the file could not be written; database errors are reported separately
        // through MeldFout.
        if (!modTeksten::ExporteerTeksten(pad))
            kk::MsgBox(QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet worden geschreven."),
                       kk::Knoppen::OK, kk::Pictogram::Fout);
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

void frmSetup::Inlezen()
{
    const modTeksten::Tekstimport import = modTeksten::ImporteerTeksten(modTeksten::Tekstbestand(), inleesOnbeslist);
    // An import error stops here, before any refresh or save report.
    if (!import.fout.isEmpty()) {
        kk::MsgBox(import.fout, kk::Knoppen::OK, kk::Pictogram::Fout, windowTitle());
        return;
    }
    TekstenVernieuwen();
    MeldOpslag(import.opslag, windowTitle());
}

void frmSetup::VerwijderRecord()
{
    const kk::Opslaguitkomst uitkomst = modTeksten::VerwijderTekst(HuidigID);
    TekstenVernieuwen();
    MeldOpslag(uitkomst, windowTitle());
    if (!uitkomst.Bewaard()) return;
    // After a delete that was stored, the next row from the deleted key is looked up.
    Bladeren(modTeksten::Volgende);
}

void frmSetup::Bladeren(int richting)
{
    try {
        // Passes ID 0 and true as the last argument. When no row is found, the ID and the key are
        // cleared.
        if (auto rij = modTeksten::Navigeer(richting, HuidigeSleutel, 0, true)) {
            HuidigID = rij->id;
            NieuwRecord = false;
        } else {
            HuidigID = 0;
            HuidigeSleutel.clear();
        }
        Paneel(1)->setText(QStringLiteral("Aantal gebruikers : ") + " "
                           + QString::number(modTeksten::AantalTeksten() - 1));
    } catch (const kk::DbFout& f) {
        MeldFout(f);
    }
}

// ---- Parameters ----------------------------------------------------------------------------

void frmSetup::LaadParameters()
{
    // Cleared on every load, so a save only carries what belongs to this load.
    instellingenOnbeslist.reset();
    // What could not be read cannot be saved either: the save waits for a load that worked.
    bool gelukt = true;
    try {
        LeesParameters();
        for (int n = 0; n < 14; ++n) P1[n]->setText(QString::number(ParameterW1[n]));
        P2[1]->setText(modParameters::ToonW2(ParameterW2[1]));
        PS[0]->setText(LeesWaarde(QStringLiteral("PARVOORRAADGEBRUIKER")));
    } catch (const kk::DbFout& f) {
        gelukt = false;
        MeldFout(f);
    }
    // Cleared before reading, so a failed read leaves the company boxes empty rather than showing
    // old values.
    for (QLineEdit* v : Firmaveld) v->clear();
    try {
        modParameters::Bedrijfsgegevens g = modParameters::LeesBedrijfsgegevens();
        for (int i = 0; i < 6; ++i) Firmaveld[i]->setText(g[i]);
    } catch (const kk::DbFout& f) {
        gelukt = false;
        MeldFout(f);
    }
    // OK is enabled only when both reads worked.
    cmdParameters->setEnabled(gelukt);
}

void frmSetup::BewaarParameters()
{
    Parameterinvoer invoer;
    // All 14 values are read back, including the hidden P1[8], which keeps the value
    // LaadParameters put there.
    for (int n = 0; n < 14; ++n) invoer.w1[n] = modParameters::WaardeW1(P1[n]->text());
    invoer.btw = modParameters::WaardeW2(P2[1]->text());
    ZetParameters(invoer);
    modParameters::Bedrijfsgegevens g;
    for (int i = 0; i < 6; ++i) g[i] = Firmaveld[i]->text();
    // The user box and the company details are saved together, and MeldOpslag reports the outcome
    // under the window title.
    MeldOpslag(modParameters::BewaarInstellingen(instellingenOnbeslist, PS[0]->text(), g), windowTitle());
}
